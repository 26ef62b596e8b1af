#include "play/computer_steps.h"

namespace vandrel {

ComputerStep ComputerSteps::Next(SeatTurn& turn, const RuleSettings& rules) {
    if (StepCount % 2 == 0) {
        ++StepCount;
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
    ++StepCount;
    return turn.GameOver ? ComputerStep::NewGameThenRoll : ComputerStep::Roll;
}

}  // namespace vandrel
