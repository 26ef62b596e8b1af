#pragma once

#include <QString>
#include <cstdint>

#include "play/computer_steps.h"

namespace vandrel {

class GameSession;

// The computer playing one seat of the session step by step, one step per tick of its window's
// timer: the opponent window plays seat 1 with it, the demo seat 0. What the panel shows after
// each step is part of how each of them plays.
class ComputerTurn {
public:
    struct Labels {
        bool clearBeforeRoll = false;  // the demo rolls as a control would: the label is cleared
        QString afterRoll;
        QString beforeTakeOut;
    };

    // startsNewGame: a finished game is followed at once by a new one (the demo).
    ComputerTurn(GameSession& session, int32_t seat, bool startsNewGame, Labels labels);

    int32_t Seat() const { return seat_; }
    ComputerSteps& Steps() { return steps_; }

    // Runs the tick unless one is still running: a tick that arrives while a message or dialog
    // opened by a step is open must wait, as a second step inside the first would roll or write
    // down in the middle of a move.
    template <typename Tick>
    void RunTick(Tick tick) {
        if (tickRunning_) {
            return;
        }
        tickRunning_ = true;
        tick();
        tickRunning_ = false;
    }

    // One step of the turn: gather, roll, or take out (writing down when the suggestion stops).
    void PlayStep();

private:
    GameSession& session_;
    int32_t seat_;
    ComputerSteps steps_;
    Labels labels_;
    bool tickRunning_ = false;
};

}  // namespace vandrel
