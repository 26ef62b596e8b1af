#pragma once

#include <QString>
#include <memory>

#include "ui/main_window.h"

namespace vandrel {

class AboutBox;
class DemoDialog;
class GameContext;
class HighscoreWindow;
class NameEntryDialog;
class OpponentWindow;
class OptionsDialog;

// The game's windows, each made once and kept for the whole run. The main window owns the
// others; closing it ends the program.
struct GameWindows {
    std::unique_ptr<MainWindow> main;
    DemoDialog* demo = nullptr;
    AboutBox* about = nullptr;
    OptionsDialog* options = nullptr;
    HighscoreWindow* highscores = nullptr;
    NameEntryDialog* nameEntry = nullptr;
    OpponentWindow* opponent = nullptr;
};

// Makes the windows in their fixed order: the main window first (it seeds the dice, opens the
// names file and sets up seat 0), the opponent window last (its panel becomes seat 1). The
// highscore list is read from the data folder.
GameWindows CreateGameWindows(GameContext& context, const QString& dataFolder);

}  // namespace vandrel
