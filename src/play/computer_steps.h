#pragma once

#include <cstdint>

#include "engine/rule_settings.h"
#include "play/seat_turn.h"

namespace vandrel {

// What the computer does at one tick of its timer.
enum class ComputerStep : uint8_t {
    Idle,             // nothing this tick (a roll step that must wait tries again next tick)
    Gathered,         // the last turn's dice went back into the cup; the roll follows next tick
    Roll,             // roll now
    NewGameThenRoll,  // the game was over: start a new one and roll
    TakeOut,          // let the move suggestion set dice aside (and write down when it stops)
};

// The computer's turn played one visible step at a time, as the opponent window and the demo
// play it: gather the dice the last write-down left lying, roll, take out, roll, take out, ...
// Roll steps and take-out steps alternate by the step counter, odd steps rolling; a roll step
// that cannot roll yet stays a roll step.
class ComputerSteps {
public:
    // startsNewGame: a finished game is followed at once by a new one (the demo) instead of
    // waiting (the opponent).
    explicit ComputerSteps(bool startsNewGame) : startsNewGame_(startsNewGame) {}

    void StartWithRoll() { StepCount = 1; }
    // A roll that waits for its decision is answered first.
    void StartWithTakeOut() { StepCount = 0; }

    // Decides this tick's step and counts it; gathering happens here.
    ComputerStep Next(SeatTurn& turn, const RuleSettings& rules);

    // Odd: a roll step; even: a take-out step.
    int32_t StepCount = 0;

private:
    bool startsNewGame_;
};

}  // namespace vandrel
