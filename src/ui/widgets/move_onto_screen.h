#pragma once

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace vandrel {

// Leaves a window at its designed place where it fits there, and otherwise moves it only as far
// as it takes to stand whole on the screen it opens on (a small screen, or a large scale).
inline void MoveOntoScreen(QWidget& window) {
    const QScreen* current = window.screen();
    if (current == nullptr) {
        return;
    }
    const QRect available = current->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QPoint place(
        std::clamp(frame.left(), available.left(),
                   std::max(available.left(), available.right() + 1 - frame.width())),
        std::clamp(frame.top(), available.top(),
                   std::max(available.top(), available.bottom() + 1 - frame.height())));
    if (place != frame.topLeft()) {
        window.move(place);
    }
}

}  // namespace vandrel
