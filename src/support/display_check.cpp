/*
 * Judges from environment variables and one socket file whether a graphical session is on offer,
 * and words the line for when there is none. The check contacts no display server, so a session
 * that is named but dead passes it; the second text covers that case. Both take their variables
 * through the lookup handed in.
 */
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
    // Without a runtime folder a relative name is emptied, as "wayland-0" would otherwise be
    // looked up in the working folder.
    if (!QDir::isAbsolutePath(socket)) {
        socket = runtimeFolder.isEmpty() ? QString() : runtimeFolder + u'/' + socket;
    }
    // Existence is enough here; whether a compositor listens stays open.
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

QString UnreachableDisplayText(const EnvironmentLookup& environment) {
    // What the variable holds goes into one short line: no control characters, no endless text.
    constexpr qsizetype kLongest = 60;
    QString display = environment("DISPLAY");
    // Works per UTF-16 unit: a character outside the basic plane becomes two question marks, so
    // the cut below cannot split a pair.
    for (QChar& c : display) {
        c = c.isPrint() ? c : QChar(u'?');
    }
    // 75 units become the first 60 plus the ellipsis, 61 in all.
    if (display.size() > kLongest) {
        display = display.left(kLongest) + QStringLiteral("…");
    }
    if (!display.isEmpty()) {
        return QStringLiteral(
                   "vandrel: kein Bildschirm: DISPLAY \u201E%1\u201C nennt keinen X-Server, "
                   "der sich erreichen lässt; das Spiel braucht eine grafische Sitzung.")
            .arg(display);
    }
    return QStringLiteral(
        "vandrel: kein Bildschirm: die grafische Sitzung (WAYLAND_DISPLAY, QT_QPA_PLATFORM) "
        "lässt sich nicht öffnen; das Spiel braucht eine grafische Sitzung.");
}

}  // namespace vandrel
