#pragma once

#include <Qt>

namespace vandrel {

enum class CloseButton : bool { Without, With };

// The frame of the game's dialogs and of the opponent window: a title bar with the caption and,
// unless a dialog must be answered, a close button; no help, minimise or maximise buttons.
inline Qt::WindowFlags DialogFrame(CloseButton close = CloseButton::With) {
    const Qt::WindowFlags frame = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    return close == CloseButton::With ? frame | Qt::WindowCloseButtonHint : frame;
}

}  // namespace vandrel
