#pragma once

#include <QString>
#include <memory>

#include "ui/app/mode_controller.h"
#include "ui/session/game_session.h"
#include "ui/windows/main_window.h"

namespace vandrel {

class AboutBox;
class GameKeeper;
class DemoDialog;
class GameAnalysisWindow;
class GameContext;
class HighscoreWindow;
class MoveAnalysis;
class NameEntryDialog;
class OpponentWindow;
class OptionsDialog;
class StatisticsWindow;

// The game's session and windows, each made once and kept for the whole run. The main window
// owns the other windows; closing it ends the program. The session outlives them all.
struct GameWindows {
    std::unique_ptr<GameSession> session;
    std::unique_ptr<MainWindow> main;
    DemoDialog* demo = nullptr;
    AboutBox* about = nullptr;
    OptionsDialog* options = nullptr;
    HighscoreWindow* highscores = nullptr;
    NameEntryDialog* nameEntry = nullptr;
    OpponentWindow* opponent = nullptr;
    StatisticsWindow* statistics = nullptr;
    std::unique_ptr<ModeController> modes;
    MoveAnalysis* analysis = nullptr;  // the session's
    GameAnalysisWindow* gameAnalysis = nullptr;
    GameKeeper* keeper = nullptr;  // the session's, once keeping is attached
};

// Where the opponent's panel stands: in a window of its own that the game places right beside the
// main window, or inside the main window, right of its client area, where the platform does not
// let a program place its windows (Wayland compositors ignore a window's position), so that the
// opponent can never end up over the main window.
enum class OpponentPlace { OwnWindow, InsideMainWindow };
OpponentPlace OpponentPlaceForPlatform();

// Makes the session and the windows in their fixed order, the main window first (it opens the
// names file and sets up seat 0), the opponent window next to last (its panel becomes seat 1),
// the statistics window last, and makes every connection between them: the windows only know
// the session and their own controls. The highscore list is read from the data folder.
GameWindows CreateGameWindows(GameContext& context, const QString& dataFolder,
                              OpponentPlace opponentPlace = OpponentPlaceForPlatform());

// Keeps the game in the data folder from now on and takes up the kept one at the first
// activation (see GameKeeper). The windows must stay where they are while it lives.
GameKeeper& KeepGames(GameWindows& windows, GameContext& context, const QString& dataFolder);

}  // namespace vandrel
