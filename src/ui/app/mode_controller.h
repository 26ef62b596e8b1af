#pragma once

#include <cstdint>

namespace vandrel {

class DemoDialog;
class GameContext;
class GameSession;
class MainWindow;
class OpponentWindow;
class OptionsDialog;

// The four game modes, the new game for both seats, the options command and the main window's
// first activation: which seats play, who plays them, which windows and sheet columns show, and
// which names the seats carry. The main window's commands come here.
class ModeController {
public:
    ModeController(GameContext& context, GameSession& session, MainWindow& main,
                   OpponentWindow& opponent, DemoDialog& demo, OptionsDialog& options);

    void FileNewAlleExecute();
    void ToolButtonSpieler1Click();
    void ToolButtonSpieler2Click();
    void ToolButtonDemoClick();
    void ToolButtonSpielerComputerClick();
    void Options1Execute();
    void FormActivate();

private:
    // A name that cannot be stored has been reported by the names file; the mode is switched
    // all the same, so the result is not needed.
    void SetPlayerName(int32_t seat, const char* key, const char* defaultName);

    GameContext& context_;
    GameSession& session_;
    MainWindow& main_;
    OpponentWindow& opponent_;
    DemoDialog& demo_;
    OptionsDialog& options_;
};

}  // namespace vandrel
