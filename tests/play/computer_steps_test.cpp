// The computer's turn, step by step: gather, roll, take out, ..., and what a step that cannot roll
// does.
#include "play/computer_steps.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "turn_fixture.h"

namespace vandrel {
namespace {

using testing::DiceOf;
using testing::TurnWith;

struct StepCase {
    const char* name;
    SeatTurn turn;
    bool startsNewGame;
    int32_t stepCount;
    ComputerStep step;
    int32_t stepCountAfter;
    const char* diceAfter;
};

TEST(ComputerSteps, EachTickDecidesOneStep) {
    SeatTurn over = TurnWith("1c 1c 1c 1c 1c 1c", TurnPhase::tpBeforeRoll, 0);
    over.GameOver = true;
    const StepCase cases[] = {
        {"roll step with the cup full", TurnWith("1c 2c 3c 4c 5c 6c", TurnPhase::tpBeforeRoll, 0),
         false, 1, ComputerStep::Roll, 2, "1c 2c 3c 4c 5c 6c"},
        {"roll step gathers the last turn's dice first",
         TurnWith("1L 2t 3c 4c 5c 6c", TurnPhase::tpBeforeRoll, 0), false, 1,
         ComputerStep::Gathered, 1, "1C 2c 3c 4c 5c 6c"},
        {"roll step in the middle of a phase rolls",
         TurnWith("6L 2c 3c 4c 5c 6t", TurnPhase::tpSumming, 2), false, 3, ComputerStep::Roll, 4,
         "6L 2c 3c 4c 5c 6t"},
        {"rolls used up: the step waits", TurnWith("6L 2c 3c 4c 5c 6t", TurnPhase::tpSumming, 6),
         false, 3, ComputerStep::Idle, 3, "6L 2c 3c 4c 5c 6t"},
        {"game over: the opponent waits", over, false, 1, ComputerStep::Idle, 1,
         "1c 1c 1c 1c 1c 1c"},
        {"game over: the demo starts anew", over, true, 1, ComputerStep::NewGameThenRoll, 2,
         "1c 1c 1c 1c 1c 1c"},
        {"take-out step after a roll", TurnWith("1c 2c 3c 4c 5c 6c"), false, 2,
         ComputerStep::TakeOut, 3, "1c 2c 3c 4c 5c 6c"},
        // A kept run may stand at the largest count (step=2147483647 in a record): the next step
        // starts the count again, still alternating, instead of overflowing.
        {"roll step at the largest count",
         TurnWith("1c 2c 3c 4c 5c 6c", TurnPhase::tpBeforeRoll, 0), false,
         std::numeric_limits<int32_t>::max(), ComputerStep::Roll, 0, "1c 2c 3c 4c 5c 6c"},
        {"take-out step without a roll passes",
         TurnWith("1c 2c 3c 4c 5c 6c", TurnPhase::tpBeforeRoll, 0), false, 0, ComputerStep::Idle, 1,
         "1c 2c 3c 4c 5c 6c"},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        RuleSettings rules;
        SeatTurn turn = c.turn;
        ComputerSteps steps(c.startsNewGame);
        steps.StepCount = c.stepCount;
        EXPECT_EQ(steps.Next(turn, rules), c.step);
        EXPECT_EQ(steps.StepCount, c.stepCountAfter);
        EXPECT_EQ(DiceOf(turn), c.diceAfter);
    }
}

TEST(ComputerSteps, AWholePhaseAlternatesRollAndTakeOut) {
    RuleSettings rules;
    SeatTurn turn = TurnWith("1L 2t 3c 4c 5c 6c", TurnPhase::tpBeforeRoll, 0);
    ComputerSteps steps(false);
    steps.StartWithRoll();
    std::vector<ComputerStep> seen;
    for (int tick = 0; tick < 5; ++tick) {
        const ComputerStep step = steps.Next(turn, rules);
        seen.push_back(step);
        if (step == ComputerStep::Roll) {
            ++turn.RollCount;
        }
    }
    EXPECT_EQ(seen, (std::vector<ComputerStep>{ComputerStep::Gathered, ComputerStep::Roll,
                                               ComputerStep::TakeOut, ComputerStep::Roll,
                                               ComputerStep::TakeOut}));
}

}  // namespace
}  // namespace vandrel
