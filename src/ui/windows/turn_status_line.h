#pragma once

class QStatusBar;

namespace vandrel {

class GameSession;

// Puts a line into the status bar that always says whose turn it is and what that seat may do
// now. A hint of the menu or the toolbar covers it while it is shown.
void ShowTurnStatus(QStatusBar& statusBar, GameSession& session);

}  // namespace vandrel
