/*
 * Checks the collection phase by choosing what the dice will show: GeneratorWhere searches for a
 * seed whose coming faces fit, CollectPips plays on that generator, and the pips it returns are
 * compared with a hand count. Where the number of rolls matters, a copy taken before the call is
 * replayed until it catches up. The last test compares a long seeded series with the odds instead.
 */
#include "engine/collection.h"

#include <gtest/gtest.h>

#include "generator_search.h"

namespace vandrel {
namespace {

using testing::GeneratorWhere;
using testing::NextFacesAre;
using testing::NextFacesAvoid;

// Faces drawn from the generator since `before`, up to a bound.
int32_t DrawsBetween(Random before, const Random& after) {
    // Comparing before drawing lets an untouched generator give 0; one not reached within 1000
    // faces gives -1, which no test expects.
    for (int32_t draws = 0; draws < 1000; ++draws) {
        if (before == after) {
            return draws;
        }
        before.Face();
    }
    return -1;
}

TEST(CollectPips, FirstRollWithoutTheFaceCollectsNothing) {
    RuleSettings rules;
    TDiceSet set;
    Random rng = GeneratorWhere([](Random& r) { return NextFacesAvoid(r, 6, 3); });
    const Random start = rng;
    EXPECT_EQ(CollectPips(set, 3, rules, rng), 0);
    EXPECT_EQ(DrawsBetween(start, rng), 6) << "exactly one roll of six dice";
}

TEST(CollectPips, SetsAsideMatchesUntilARollMissesThem) {
    RuleSettings rules;
    TDiceSet set;
    Random rng = GeneratorWhere([](Random& r) {
        return NextFacesAre(r, {4, 2, 4, 6, 1, 3}) && NextFacesAvoid(r, 4, 4);
    });
    // Dice 1 and 3 show the fours, 2 * 4 = 8; the other four dice then miss and stay in the cup.
    EXPECT_EQ(CollectPips(set, 4, rules, rng), 8);
    EXPECT_FALSE(set.Die(1).InCup);
    EXPECT_FALSE(set.Die(3).InCup);
    EXPECT_EQ(CountInCup(set, rules), 4);
}

TEST(CollectPips, APassThatSetsAsideEveryDieStartsAgain) {
    RuleSettings rules;
    rules.DiceCount = 2;
    TDiceSet set;
    // 5 5: both set aside, new pass; 5 2: one more; 3: no match.
    Random rng = GeneratorWhere([](Random& r) { return NextFacesAre(r, {5, 5, 5, 2, 3}); });
    EXPECT_EQ(CollectPips(set, 5, rules, rng), 15);

    rules.DiceCount = 1;
    rng = GeneratorWhere([](Random& r) { return NextFacesAre(r, {6, 6, 6, 4}); });
    const Random start = rng;
    EXPECT_EQ(CollectPips(set, 6, rules, rng), 18);
    // Three hits and the closing miss, one die each.
    EXPECT_EQ(DrawsBetween(start, rng), 4);
}

TEST(CollectPips, FacesNoDieCanShowCollectNothingAndEnd) {
    RuleSettings rules;
    TDiceSet set;
    Random rng(9);
    const Random start = rng;
    EXPECT_EQ(CollectPips(set, 7, rules, rng), 0);
    EXPECT_EQ(DrawsBetween(start, rng), 6);
    EXPECT_EQ(CollectPips(set, 0, rules, rng), 0);
    EXPECT_EQ(CollectPips(set, -2, rules, rng), 0);
    rules.DiceCount = 0;
    EXPECT_EQ(CollectPips(set, 3, rules, rng), 0);
}

TEST(CollectPips, MeanNumberOfDiceSetAsideMatchesTheOdds) {
    struct Case {
        int32_t dice;
        double meanDice;
    };
    for (const Case c : {Case{6, 1.7984}, Case{1, 0.2}}) {
        RuleSettings rules;
        rules.DiceCount = c.dice;
        TDiceSet set;
        Random rng(2024);
        constexpr int32_t kPhases = 600000;
        int64_t dice = 0;
        for (int32_t i = 0; i < kPhases; ++i) {
            const int32_t face = 1 + i % 6;
            const int32_t collected = CollectPips(set, face, rules, rng);
            ASSERT_EQ(collected % face, 0);
            dice += collected / face;
        }
        // One die hits with 1/6 and then rolls again, so its mean is (1/6) / (5/6) = 0.2. Over
        // 600000 phases its standard error is about 0.0006, well inside the 0.006 allowed.
        EXPECT_NEAR(static_cast<double>(dice) / kPhases, c.meanDice, 0.006) << c.dice << " dice";
    }
}

}  // namespace
}  // namespace vandrel
