/*
 * Pins down how rolling, taking out and summing treat a die's two flags, in the cup and locked,
 * and how the dice count bounds them. The tests write their starting dice with DiceFrom and read
 * pips and flags back afterwards. A roll locks what is out of the cup and draws one face for each
 * die inside it, while the sums look at the pips whatever the flags say.
 */
#include "engine/dice_set.h"

#include <gtest/gtest.h>

#include "dice_fixture.h"

namespace vandrel {
namespace {

using testing::DiceFrom;

TEST(DiceSet, ResetThenRollRollsEveryDieInPlayAndLocksNone) {
    RuleSettings rules;
    // No roll gives a 0, so at least 1 pip afterwards proves that the die was rolled.
    TDiceSet set = DiceFrom("0o 0o 0n 0 0o 0n");
    ResetAll(set, rules);
    Random rng(3);
    RollCup(set, rules, rng);
    for (const TDie& die : set.Dice) {
        EXPECT_TRUE(die.InCup);
        EXPECT_FALSE(die.Locked);
        EXPECT_GE(die.Pips, 1);
        EXPECT_LE(die.Pips, 6);
    }
}

TEST(DiceSet, RollingAnEmptyCupRollsNothingAndLocksEveryDie) {
    RuleSettings rules;
    // The faces equal the die numbers, so the loop can check them against n; dice 1, 2, 4 and 6
    // are the ones this roll has to lock.
    TDiceSet set = DiceFrom("1n 2n 3o 4n 5o 6n");
    Random rng(3);
    const Random before = rng;
    RollCup(set, rules, rng);
    for (int32_t n = 1; n <= 6; ++n) {
        EXPECT_EQ(set.Die(n).Pips, n);
        EXPECT_TRUE(set.Die(n).Locked);
        EXPECT_FALSE(set.Die(n).InCup);
    }
    EXPECT_EQ(rng, before) << "no draw may be consumed";
}

TEST(DiceSet, RollDrawsInAscendingDieNumberForTheDiceInTheCupOnly) {
    RuleSettings rules;
    TDiceSet set = DiceFrom("1 1o 1 1n 1 1");
    Random rng(11);
    // The copy replays the same faces. A draw spent on die 2 would shift the later ones, and die 3
    // would be compared with the wrong face.
    Random expected = rng;
    RollCup(set, rules, rng);
    for (int32_t n : {1, 3, 5, 6}) {
        EXPECT_EQ(set.Die(n).Pips, expected.Face()) << "die " << n;
    }
    EXPECT_EQ(set.Die(2).Pips, 1);
    EXPECT_EQ(set.Die(4).Pips, 1);
    EXPECT_TRUE(set.Die(4).Locked);
}

TEST(DiceSet, TakeOutMatchingTakesOnlyDiceInTheCup) {
    RuleSettings rules;
    TDiceSet set = DiceFrom("4 2 4n 6 4o 3");
    EXPECT_FALSE(TakeOutMatching(set, 5, rules));
    // Dice 1, 2, 4 and 6 are in the cup, and a search without a match leaves them there.
    EXPECT_EQ(CountInCup(set, rules), 4);

    EXPECT_TRUE(TakeOutMatching(set, 4, rules));
    EXPECT_FALSE(set.Die(1).InCup);
    EXPECT_TRUE(set.Die(2).InCup);
    EXPECT_FALSE(set.Die(5).InCup);
    EXPECT_TRUE(set.Die(5).Locked) << "a die out of the cup keeps its lock";
    EXPECT_EQ(CountInCup(set, rules), 3);
    // SumOfPip counts matching dice in and out of the cup.
    EXPECT_EQ(SumOfPip(set, 4, rules), 12);
    EXPECT_EQ(SumOfPip(DiceFrom("4 4o 1 1 1 1"), 4, rules), 8);
}

TEST(DiceSet, DiceAboveTheDiceCountAreNeverTouched) {
    RuleSettings rules;
    rules.DiceCount = 3;
    TDiceSet set = DiceFrom("2 2 2 6 6n 6o");
    const TDiceSet before = set;
    Random rng(5);
    ResetAll(set, rules);
    RollCup(set, rules, rng);
    // Die 4 lies in the cup with a 6, so a search running past three dice would take it out.
    TakeOutMatching(set, 6, rules);
    for (int32_t n = 4; n <= 6; ++n) {
        EXPECT_EQ(set.Die(n).Pips, before.Die(n).Pips);
        EXPECT_EQ(set.Die(n).InCup, before.Die(n).InCup);
        EXPECT_EQ(set.Die(n).Locked, before.Die(n).Locked);
    }
    TDiceSet fixed = DiceFrom("1 2 3 6 6 6");
    EXPECT_EQ(CountInCup(fixed, rules), 3);
    // Counting the three sixes beyond the dice count would give 18 here and a sum of 24 below.
    EXPECT_EQ(SumOfPip(fixed, 6, rules), 0);
    int32_t sum = 0;
    int32_t excess = 0;
    SumAndExcess(fixed, rules, sum, excess);
    EXPECT_EQ(sum, 6);
}

TEST(DiceSet, SumAndExcessAgainstTheLimit) {
    struct Case {
        const char* dice;
        int32_t limit;
        int32_t sum;
        int32_t excess;
    };
    const Case cases[] = {
        {"6 6 6 6 5 1", 30, 30, 0}, {"6 6 6 6 6 1", 30, 31, 1}, {"6 6 6 6 6 6", 30, 36, 6},
        {"6 6 6 6 3 1", 25, 28, 3}, {"1 1 1 1 1 1", 30, 6, 0},  {"1o 2n 3 4 5 6", 20, 21, 1},
    };
    for (const Case& c : cases) {
        RuleSettings rules;
        rules.Limit = c.limit;
        // No case expects -1, so both results must be written even when the excess is 0.
        int32_t sum = -1;
        int32_t excess = -1;
        SumAndExcess(DiceFrom(c.dice), rules, sum, excess);
        EXPECT_EQ(sum, c.sum) << c.dice;
        EXPECT_EQ(excess, c.excess) << c.dice << " limit " << c.limit;
    }
}

}  // namespace
}  // namespace vandrel
