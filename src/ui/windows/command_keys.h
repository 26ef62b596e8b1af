#pragma once

class QWidget;

namespace vandrel {

// The keys of a window's commands work wherever the player is, as on the desktop the game was
// first written for: in every window of the game that no modal dialog blocks (the opponent window
// too), and before a control's own use of the key (Ctrl+Del in a name field clears the highscore
// instead of deleting a word). Applies to the commands the window holds now.
void MakeCommandKeysGameWide(QWidget& window);

}  // namespace vandrel
