#pragma once

#include <cstdint>
#include <functional>

#include "play/game_mode.h"

namespace vandrel {

class DemoDialog;
class GameContext;
class GameSession;
class MainWindow;
class OpponentWindow;
class OptionsDialog;

// The four game modes, the new game for both seats, the options command and the main window's
// first activation: which seats play, who plays them, which windows and sheet columns show, and
// which names the seats carry. The main window's requests come here.
class ModeController {
public:
    ModeController(GameContext& context, GameSession& session, MainWindow& main,
                   OpponentWindow& opponent, DemoDialog& demo, OptionsDialog& options);

    void NewGameForBoth();
    // Enters the mode, also when it is the current one: names, windows and columns are set anew.
    // A screen reader hears the mode and where the seats stand.
    void Enter(GameMode mode);
    // Enters the mode of a game just taken up, which tells its own news.
    void EnterResumed(GameMode mode);
    void EditOptions();
    void Activated();
    // Places the opponent's window beside the main window as it stands: at the first activation,
    // and again once the window manager has settled the main window's frame.
    void PlaceOpponent();
    // Asked at the first activation before the game against the computer opens: true when it
    // took up a kept game instead.
    void ResumeAtStartWith(std::function<bool()> resume) { resumeAtStart_ = std::move(resume); }

private:
    void Switch(GameMode mode);
    void EnterOnePlayer();
    // Two players, or a person against the computer: the second seat's window shows.
    void EnterTwoSeats(GameMode mode);
    void EnterDemo();
    // What a screen reader hears of the change: the mode and where the seats stand.
    void TellMode(GameMode mode);
    // A name that cannot be stored has been reported by the names file; the mode is switched
    // all the same, so the result is not needed.
    void SetPlayerName(int32_t seat, const char* key, const char* defaultName);

    GameContext& context_;
    GameSession& session_;
    MainWindow& main_;
    OpponentWindow& opponent_;
    DemoDialog& demo_;
    OptionsDialog& options_;
    std::function<bool()> resumeAtStart_;
};

}  // namespace vandrel
