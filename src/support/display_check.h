#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace vandrel {

// Reads one environment variable; empty when it is unset.
using EnvironmentLookup = std::function<QString(const char* name)>;

// Whether the windows have a screen to open on. Where the desktop is X11 or Wayland, a game
// started without either (a text console, an ssh login without forwarding, a service) would
// otherwise end by the window toolkit's abort; this gives the one line the game says instead,
// naming what is missing. Nothing when there is a screen, or when QT_QPA_PLATFORM chose the
// platform itself (offscreen, vnc...): the toolkit then reports for itself.
std::optional<QString> MissingDisplayText(const EnvironmentLookup& environment);

// The same for the process's own environment.
std::optional<QString> MissingDisplayText();

// The line the game says when a screen is named but the window toolkit cannot open it: a DISPLAY
// that names no X server that answers (":99", "nohost:0"), a Wayland socket nobody listens on.
// Names the DISPLAY it tried, cut to one short line.
QString UnreachableDisplayText(const EnvironmentLookup& environment);

}  // namespace vandrel
