/*
 * Drives a running game from a test, one random step per call. PlayRandomMove first starts a new
 * game if the last one is over, then lets the computer finish if it is due or still running, and
 * only otherwise presses one control on the panel of the seat to move. RunComputer fires the
 * opponent window's timer by hand until its run stops.
 */
#include "random_moves.h"

#include "play/game_mode.h"
#include "ui/panel/play_panel.h"
#include "ui/windows/opponent_window.h"
#include "window_controls.h"

namespace vandrel::testing {

namespace {

// Bounds the ticks of one RunComputer call, so a run that stays Running ends the loop instead of
// hanging the test.
constexpr int kMostComputerSteps = 2000;

}  // namespace

void RunComputer(GameWindows& game) {
    for (int step = 0; step < kMostComputerSteps && game.opponent->ComputerRunNow().Running;
         ++step) {
        Tick(Controls(game.opponent).Timer1);
    }
}

void PlayRandomMove(GameWindows& game, QRandomGenerator& chooser) {
    GameSession& session = *game.session;
    const int32_t seat = session.SeatToMove();
    for (int32_t each = 0; each < SeatsInPlay(session.Settings()); ++each) {
        if (session.Turn(each).GameOver) {
            game.modes->NewGameForBoth();
            return;
        }
    }
    // A run can still be under way whichever seat is to move; it is finished before any panel is
    // clicked, and started only if none is running.
    if (session.ComputerPlays(seat) || game.opponent->ComputerRunNow().Running) {
        if (!game.opponent->ComputerRunNow().Running) {
            game.opponent->ButtonStartClick(nullptr);
        }
        RunComputer(game);
        return;
    }
    PlayPanel& panel = seat == 0 ? game.main->Panel() : game.opponent->Panel();
    // The upper bound is exclusive, so dice 1 to kMaxDice come up. The number is drawn even when
    // the chosen button needs no die.
    const int die = static_cast<int>(chooser.bounded(1, kMaxDice + 1));
    // Out of seven draws, rolling and ButtonBerechne get two each, the cup, the set-aside dice and
    // ButtonAuswertung (draw 6) one each.
    switch (chooser.bounded(7)) {
        case 0:
        case 1:
            panel.ButtonWuerfelnClick(&panel);
            break;
        case 2:
            panel.CupDieClick(die);
            break;
        case 3:
            panel.SetAsideDieClick(die);
            break;
        case 4:
        case 5:
            panel.ButtonBerechneClick(&panel);
            break;
        default:
            panel.ButtonAuswertungClick(&panel);
            break;
    }
}

}  // namespace vandrel::testing
