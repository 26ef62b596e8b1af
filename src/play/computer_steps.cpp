#include "play/computer_steps.h"

#include <limits>

namespace vandrel {

namespace {

// The next step: counts on and, past the largest count, starts again at 0. Only whether it is
// odd matters, and the largest count is odd: a roll step is followed by a take-out step still.
void CountOn(int32_t& steps) {
    steps = steps < std::numeric_limits<int32_t>::max() ? steps + 1 : 0;
}

}  // namespace

ComputerStep ComputerSteps::Next(SeatTurn& turn, const RuleSettings& rules) {
    if (StepCount % 2 == 0) {
        CountOn(StepCount);
        return turn.RollCount > 0 ? ComputerStep::TakeOut : ComputerStep::Idle;
    }
    // The dice the last write-down left lying go back into the cup one step before the roll, so
    // that the person sees them gathered.
    if (turn.RollCount == 0 && GatherDice(turn, rules)) {
        return ComputerStep::Gathered;
    }
    if (turn.RollCount >= rules.MaxRolls || (turn.GameOver && !startsNewGame_)) {
        return ComputerStep::Idle;
    }
    CountOn(StepCount);
    return turn.GameOver ? ComputerStep::NewGameThenRoll : ComputerStep::Roll;
}

}  // namespace vandrel
