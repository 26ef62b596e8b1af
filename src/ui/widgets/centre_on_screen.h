#pragma once

#include <QScreen>
#include <QWidget>

namespace vandrel {

// Puts a dialog's frame in the middle of the screen it opens on, rather than over its parent.
inline void CentreOnScreen(QWidget& window) {
    if (const QScreen* current = window.screen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(current->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

}  // namespace vandrel
