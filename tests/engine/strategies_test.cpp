#include "engine/strategies.h"

#include <gtest/gtest.h>

#include <vector>

#include "dice_fixture.h"
#include "engine/keep_decision.h"

namespace vandrel {
namespace {

using testing::DiceFrom;
using testing::SetAsideNow;

struct StrategyCase {
    int32_t kind;
    const char* dice;  // after the roll; see DiceFrom
    std::vector<int32_t> setAside;
    int32_t limit = 30;
};

// Cases that tell the strategies apart: what each sets aside right after a roll.
TEST(ApplyStrategy, SetsAsideWhatEachStrategyChooses) {
    const StrategyCase cases[] = {
        // Sixes collector: every six, else the first highest die.
        {0, "6 3 6 2 5 1", {1, 3}},
        {0, "1o 1o 4 5 2 5", {4}},
        {0, "1o 1o 1o 1o 1o 2", {6}},
        // ... and over the limit keeps only the ones in the cup.
        {1, "6o 6o 6o 6o 5 1", {5}},
        {1, "6o 6o 6o 6o 4 2", {5, 6}},
        {1, "6o 6o 6o 5o 4 2", {5}, 32},
        // ... and over the limit rolls again only low dice that cannot pull it below.
        {2, "6o 6o 6o 5o 4 3", {5, 6}},
        {2, "6o 6o 6o 6o 5 3", {5}},
        {2, "6o 6o 6o 6o 5 2 ", {5}},
        // Maximiser of the last two dice.
        {3, "6o 6o 6o 6 5 2", {4, 5}},
        {3, "3o 3o 3o 5 4 3", {4}},
        {3, "6o 6o 6o 6o 5 2", {5}},
        {3, "6o 6o 6o 6o 5 4", {5, 6}},
        {3, "6o 6o 6o 6o 6o 4", {6}},
        {3, "6o 6o 6o 6o 6o 3", {6}},
        {3, "6o 6o 6o 6o 4 4", {5, 6}},
        {3, "3o 3o 6 6 5 4", {3, 4, 5, 6}},
        {3, "3o 3o 6 6 5 3", {3, 4, 5}},
        {3, "3o 3o 3o 2 5 4", {5}},
        {3, "6o 6o 6o 6o 3 3", {5}},
        // ... kept at the limit, else as kind 3.
        {4, "6o 6o 6o 6o 6o 1", {}},
        {4, "3o 3o 3o 6 5 2", {4, 5}},
        {4, "6o 6o 6o 6o 4 1", {5}},
        {4, "6o 6o 6o 6o 3 1", {5}},
        {4, "6o 6o 6o 6o 3 3", {5, 6}},
        {4, "6o 6o 6o 6o 5 1", {5}},
        {4, "6o 6o 6o 5o 3 2", {5}, 29},
        // Expected-sum maximiser.
        {5, "1o 1o 6 5 5 2", {3, 4, 5}},
        {5, "4 4 4 4 4 4", {1}},
        {5, "5 5 4 3 2 1", {1}},
        {5, "6 6 6 6 6 1", {1, 2, 3, 4, 5}},
        {5, "3o 3o 3o 3o 5 4", {5, 6}},
        {5, "3o 3o 3o 3o 3o 4", {6}},
        {5, "3o 3o 3o 3o 3o 3", {6}},
        // Any other kind plays as kind 0.
        {7, "6 3 6 2 5 1", {1, 3}},
        {-1, "1o 1o 4 5 2 5", {4}},
    };
    for (const StrategyCase& c : cases) {
        RuleSettings rules;
        rules.Limit = c.limit;
        TDiceSet set = DiceFrom(c.dice);
        ApplyStrategy(set, c.kind, rules);
        EXPECT_EQ(SetAsideNow(set, 6), c.setAside) << "kind " << c.kind << ": " << c.dice;
    }
}

TEST(ApplyStrategy, TakesBackTheChoiceMadeSinceTheRollBeforeDeciding) {
    RuleSettings rules;
    TDiceSet set = DiceFrom("6n 3n 6 2 5n 1");
    ApplyStrategy(set, 0, rules);
    EXPECT_EQ(SetAsideNow(set, 6), (std::vector<int32_t>{1, 3}));
    EXPECT_TRUE(set.Die(2).InCup);
    EXPECT_TRUE(set.Die(5).InCup);
}

TEST(ApplyStrategy, NeverTouchesDiceBeyondTheDiceCount) {
    RuleSettings rules;
    rules.DiceCount = 3;
    for (int32_t kind = 0; kind < kStrategyKindCount; ++kind) {
        TDiceSet set = DiceFrom("2 3 1 6 6 6");
        ApplyStrategy(set, kind, rules);
        EXPECT_TRUE(set.Die(4).InCup && set.Die(5).InCup && set.Die(6).InCup) << kind;
        EXPECT_FALSE(set.Die(2).InCup) << "the highest die of three, kind " << kind;
    }
}

TEST(ApplyStrategy, OnAnEmptyCupSetsNothingAside) {
    RuleSettings rules;
    for (int32_t kind = 0; kind < kStrategyKindCount; ++kind) {
        TDiceSet set = DiceFrom("6o 6o 6o 6o 6o 6o");
        ApplyStrategy(set, kind, rules);
        EXPECT_TRUE(SetAsideNow(set, 6).empty()) << kind;
    }
}

// The shared decision: bit i of the result sets aside the i-th die in the cup.
TEST(ChooseDiceToSetAside, KeepsTheDiceThatMaximiseTheExpectedSum) {
    struct Case {
        std::vector<int32_t> faces;
        uint32_t chosen;
    };
    const Case cases[] = {
        {{5, 5, 4, 3, 2, 1}, 0b000001},  // E(5) beats every keep of the other five
        {{4}, 0b1},
        {{3}, 0b1},  // no six: the highest die is always set aside
        {{5, 4}, 0b11},
        {{4, 5}, 0b11},
        {{4, 3}, 0b01},  // 4 + E(1) = 7.5 beats 4 + 3
        {{2, 6, 5, 5}, 0b1110},
        {{6, 6, 2, 1}, 0b0011},
        {{1, 2, 3, 4, 5}, 0b10000},
        {{3, 5, 5, 1}, 0b0010},  // rolling 3, 5, 1 again (E(3)) beats keeping the other 5
        {{}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseDiceToSetAside(c.faces), c.chosen) << ::testing::PrintToString(c.faces);
    }
}

}  // namespace
}  // namespace vandrel
