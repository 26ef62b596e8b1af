#pragma once

#include <QMargins>
#include <QWidget>
#include <QWindow>

namespace vandrel {

// The frame the window manager has put round a window: none before it framed the window, and
// none while the platform reports a frame no window manager draws (under X11, for a moment while
// the window is being reparented, the margins come out negative; a window minimum worked out from
// them made the window wider than the screen).
inline QMargins KnownFrameMargins(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    if (handle == nullptr) {
        return {};
    }
    const QMargins frame = handle->frameMargins();
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0) {
        return {};
    }
    return frame;
}

}  // namespace vandrel
