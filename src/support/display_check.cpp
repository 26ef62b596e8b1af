#include "support/display_check.h"

#include <QDir>
#include <QFileInfo>

namespace vandrel {

std::optional<QString> MissingDisplayText(const EnvironmentLookup& environment) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (!environment("QT_QPA_PLATFORM").isEmpty() || !environment("DISPLAY").isEmpty()) {
        return std::nullopt;
    }
    // A Wayland compositor's socket: WAYLAND_DISPLAY (default "wayland-0"), relative to
    // XDG_RUNTIME_DIR unless it is a path of its own.
    QString socket = environment("WAYLAND_DISPLAY");
    if (socket.isEmpty()) {
        socket = QStringLiteral("wayland-0");
    }
    const QString runtimeFolder = environment("XDG_RUNTIME_DIR");
    if (!QDir::isAbsolutePath(socket)) {
        socket = runtimeFolder.isEmpty() ? QString() : runtimeFolder + u'/' + socket;
    }
    if (!socket.isEmpty() && QFileInfo::exists(socket)) {
        return std::nullopt;
    }
    return QStringLiteral(
        "vandrel: kein Bildschirm: weder DISPLAY (X11) ist gesetzt noch gibt es "
        "eine Wayland-Verbindung (WAYLAND_DISPLAY, XDG_RUNTIME_DIR); das Spiel "
        "braucht eine grafische Sitzung.");
#else
    (void)environment;
    return std::nullopt;
#endif
}

std::optional<QString> MissingDisplayText() {
    return MissingDisplayText([](const char* name) { return qEnvironmentVariable(name); });
}

}  // namespace vandrel
