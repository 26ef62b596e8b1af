#pragma once

#include <QStringList>

namespace vandrel {

// The game that the program Vandrel plays is called Brisel; the help page is about the game.
inline constexpr char kHelpGameName[] = "Brisel";

// The help page, an HTML 4.0 page in Windows-1252, one entry per line of the file: the rules of
// the game, how to play it here, and links to outside pages about it.
QStringList HelpPageLines();

}  // namespace vandrel
