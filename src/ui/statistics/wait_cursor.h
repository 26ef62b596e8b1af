#pragma once

#include <QGuiApplication>

namespace vandrel {

// The hourglass for as long as the object lives; the cursor before it comes back afterwards, also
// when the work in between ends with an exception.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }

    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    // Hourglass beside the arrow: still busy, but the user may click (for instance to cancel).
    void ShowBusy() { QGuiApplication::changeOverrideCursor(Qt::BusyCursor); }
};

}  // namespace vandrel
