#pragma once

#include <QFont>

namespace vandrel {

// The font of the game's windows and dialogs; where the family is missing, Qt's fallback serves.
inline QFont WindowFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

}  // namespace vandrel
