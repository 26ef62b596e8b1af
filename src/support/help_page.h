#pragma once

#include <QStringList>

namespace vandrel {

// The name of the game as the help page shows it.
inline constexpr char kHelpGameName[] = "Vandrel";

// The help page, an HTML 4.0 page in Windows-1252, one entry per line of the file: the rules of
// the game, how to play it here, and links to outside pages about it.
QStringList HelpPageLines();

}  // namespace vandrel
