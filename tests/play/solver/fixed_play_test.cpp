#include "play/solver/fixed_play.h"

#include <gtest/gtest.h>

#include <cmath>

#include "brute_force.h"
#include "engine/strategies.h"
#include "play/solver/turn_solver.h"

namespace vandrel {
namespace {

// Distinct worths for every outcome, so that a turn ending another way shows in the value.
double WorthOf(int kind, int32_t points) {
    return kind == 0 ? 0.5 : std::sin(1.0 + points * (kind == 1 ? 0.7 : 1.3));
}

OutcomeArray Worths() {
    OutcomeArray worth{};
    worth[kZeroOutcome] = WorthOf(0, 0);
    for (int32_t points = 1; points <= kMostPoints; ++points) {
        worth[static_cast<size_t>(LoseOutcome(points))] = WorthOf(1, points);
        worth[static_cast<size_t>(CollectOutcome(points))] = WorthOf(2, points);
    }
    return worth;
}

// The solver decides a strategy's move from the faces in the cup and the sum on the table; the
// brute force plays the engine's strategy on the real dice in die order. With three dice and
// several rolls the dice on the table, and the limit, enter the decisions.
TEST(FixedPlay, TurnValuesAgreeWithRealDiceForEveryKind) {
    for (const TurnRules rules :
         {TurnRules{3, 3, 10}, TurnRules{3, 2, 12}, TurnRules{3, 3, 14}, TurnRules{3, 10, 5}}) {
        for (int32_t kind = 0; kind < kStrategyKindCount; ++kind) {
            SCOPED_TRACE(testing::Message()
                         << rules.Dice << " dice, " << rules.Rolls << " rolls, limit "
                         << rules.Limit << ", kind " << kind);
            const double solved =
                FixedPlayTables(rules, Opponent::Strategy(kind), Worths()).Start(rules);
            const double brute = brute::Turn(rules, brute::Play::kStrategy, WorthOf, kind).Value();
            EXPECT_NEAR(solved, brute, 1e-12);
        }
        const double suggested =
            FixedPlayTables(rules, Opponent::Suggestion(), Worths()).Start(rules);
        EXPECT_NEAR(suggested, brute::Turn(rules, brute::Play::kSuggestion, WorthOf).Value(),
                    1e-12);
    }
}

TurnPosition Summing(int32_t rolls, std::array<int32_t, 6> faces, uint32_t locked) {
    return {false, 0, rolls, faces, locked};
}

// The panel ends a phase where the automatic game would roll on or stop.
TEST(FixedPlay, ChoicesAtThePanel) {
    const TurnRules rules{6, 6, 30};
    const struct {
        const char* what;
        Opponent play;
        TurnPosition position;
        uint32_t expected;
    } cases[] = {
        {"kind 0 takes the sixes", Opponent::Strategy(0), Summing(1, {6, 3, 6, 2, 5, 1}, 0),
         0b000101},
        {"kind 4 content with its sum writes down", Opponent::Strategy(4),
         Summing(6, {6, 6, 6, 6, 6, 1}, 0b011111), 0},
        {"kind 4 at a sum of 31 keeps the one in the cup: writes down", Opponent::Strategy(4),
         Summing(2, {6, 6, 6, 6, 6, 1}, 0b011111), 0},
        {"kind 1 above the limit keeps only the one", Opponent::Strategy(1),
         Summing(3, {6, 6, 6, 6, 5, 1}, 0b001111), 0b010000},
        {"no roll left: writing down", Opponent::Strategy(0), Summing(6, {6, 3, 6, 2, 5, 1}, 0), 0},
        {"kind 5 keeps both fives", Opponent::Strategy(5), Summing(3, {1, 1, 6, 5, 5, 2}, 0b000011),
         0b011100},
        {"the suggestion likewise", Opponent::Suggestion(),
         Summing(3, {1, 1, 6, 5, 5, 2}, 0b000011), 0b011100},
        {"collecting: every die showing N",
         Opponent::Strategy(3),
         {true, 4, 1, {4, 2, 4, 6, 1, 3}, 0},
         0b000101},
        {"collecting: every die showing N leaves nothing to roll",
         Opponent::Strategy(3),
         {true, 4, 2, {4, 4, 4, 4, 4, 4}, 0b000101},
         0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FixedPlayChoice(rules, c.play, c.position), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace vandrel
