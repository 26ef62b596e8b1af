#pragma once

#include <QApplication>
#include <QWidget>

namespace vandrel {

// Moves the keyboard focus into a part of a window, as activating a window of its own would: to
// the control inside it that had the focus last, else to its first control. Focus already
// inside stays where it is.
inline void FocusInside(QWidget& part) {
    if (part.isAncestorOf(QApplication::focusWidget())) {
        return;
    }
    QWidget* last = part.focusWidget();
    (last != nullptr ? last : part.nextInFocusChain())->setFocus(Qt::OtherFocusReason);
}

}  // namespace vandrel
