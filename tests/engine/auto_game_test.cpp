/*
 * Plays automatic games on a TAutoGame and checks points, places and statistics. Tests of single
 * turns call InitPlayers and then PlayTurn with a generator whose coming faces are known, so that
 * the results can be worked out by hand. Tests of whole games use PlayGame or PlayGames and check
 * rules that hold whatever is rolled. ClearStatistics sets the slot count back to 0, so tests that
 * loop over several cases add their slots again in each round.
 */
#include "engine/auto_game.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/strategies.h"
#include "generator_search.h"
#include "statistics_invariants.h"

namespace vandrel {
namespace {

using testing::GeneratorWhere;
using testing::NextFacesAre;

class AutoGameTest : public ::testing::Test {
protected:
    // The record is too large for the stack.
    std::unique_ptr<TAutoGame> owner = std::make_unique<TAutoGame>();
    // Bound to what owner points to, so owner must stay declared before it: members are
    // initialised in order of declaration.
    TAutoGame& game = *owner;
    RuleSettings rules;

    void AddSlots(std::initializer_list<int32_t> kinds) {
        for (int32_t kind : kinds) {
            // An index equal to SlotCount appends a slot, a smaller one changes an existing slot,
            // and a larger one is ignored.
            SetPlayerStrategy(game, game.SlotCount, kind);
        }
    }

    void ExpectConsistentStatistics() { testing::ExpectConsistentStatistics(game); }
};

TEST_F(AutoGameTest, SlotListGrowsOnlyByAppending) {
    AddSlots({5, 3});
    EXPECT_EQ(game.SlotCount, 2);
    SetPlayerStrategy(game, 1, 0);
    EXPECT_EQ(game.SlotCount, 2);
    EXPECT_EQ(game.Slots[1].Strategy, 0);
    SetPlayerStrategy(game, 5, 2);  // beyond the end: ignored
    EXPECT_EQ(game.SlotCount, 2);

    PlayGames(game, 3, rules, GlobalRandom());
    const int64_t turns = game.Statistics.TurnCounts[0];
    EXPECT_GT(turns, 0);
    SetPlayerStrategy(game, 0, 4);  // changing a strategy keeps the slot's counts
    EXPECT_EQ(game.Statistics.TurnCounts[0], turns);

    ClearStatistics(game);
    EXPECT_EQ(game.SlotCount, 0);
    EXPECT_EQ(game.Statistics.TurnCounts[0], 0);
    EXPECT_EQ(game.Statistics.GameCount, 0);
    EXPECT_EQ(game.Slots[0].Strategy, 4) << "strategies stay";
}

TEST_F(AutoGameTest, ASumAtTheLimitCostsNothingAndCollectsNothing) {
    rules.DiceCount = 1;  // the sixes collector sets its one die aside: the sum is the face
    AddSlots({0, 0});
    Random rng(77);
    // The temporary copy draws the face that the turn will roll first, while rng itself does not
    // advance. The limit therefore equals the coming sum exactly.
    rules.Limit = Random(rng).Face();
    InitPlayers(game, rules);
    PlayTurn(game, 0, rules, rng);
    EXPECT_EQ(game.Points[0], 30);
    EXPECT_EQ(game.Points[1], 30);
    // The second index is the amount collected: the turn is recorded, with 0.
    EXPECT_EQ(game.Statistics.CollectHistogram[0][0], 1);
    EXPECT_EQ(game.Statistics.SumHistogram[0][static_cast<size_t>(rules.Limit)], 1);
}

TEST_F(AutoGameTest, OutOnlyBelowZeroAtTheEndOfTheOwnTurn) {
    rules.DiceCount = 1;
    // With 30 start points, over = 0 costs 30 and leaves 0, which is still in the game; over = 1
    // costs 31 and leaves -1, which is out.
    for (int32_t over : {0, 1}) {
        AddSlots({0});
        Random rng(5);
        const int32_t face = Random(rng).Face();
        rules.Limit = face + rules.StartPoints + over;  // costs StartPoints + over
        InitPlayers(game, rules);
        PlayTurn(game, 0, rules, rng);
        EXPECT_EQ(game.Points[0], -over);
        EXPECT_EQ(game.Slots[0].IsOut, over == 1);
        ClearStatistics(game);
    }
}

TEST_F(AutoGameTest, ASingleSlotCollectsFromItselfAndGoesOutAtItsNextTurn) {
    rules.DiceCount = 1;
    rules.Limit = 1;
    rules.StartPoints = 1;
    AddSlots({0});
    // Sum 2 exceeds the limit by 1; the collection rolls 1, 1 (each a full pass) and then 3.
    Random rng = GeneratorWhere([](Random& r) { return NextFacesAre(r, {2, 1, 1, 3}); });
    InitPlayers(game, rules);
    PlayTurn(game, 0, rules, rng);
    // The excess of 1 makes face 1 the one to collect. Two hits bring 2 points, the 3 ends the
    // collection, and the slot falls from 1 to 1 - 2 = -1.
    EXPECT_EQ(game.Statistics.CollectHistogram[0][2], 1);
    EXPECT_EQ(game.Points[0], -1);
    EXPECT_FALSE(game.Slots[0].IsOut) << "the collection does not end the slot's turn";
    // The outcome does not depend on this roll: one die never falls below the limit of 1, and a
    // further collection could only lower the points, so the slot ends its turn below zero.
    PlayTurn(game, 0, rules, rng);
    EXPECT_TRUE(game.Slots[0].IsOut);
}

TEST_F(AutoGameTest, CollectionFromASlotThatIsOutOnlyLowersItsPoints) {
    rules.DiceCount = 1;
    rules.Limit = 1;
    AddSlots({0, 0});
    // Sum 3 is 2 above the limit, so twos are collected: two hits take 4 points, the 5 ends it,
    // and slot 1 goes from -4 to -8.
    Random rng = GeneratorWhere([](Random& r) { return NextFacesAre(r, {3, 2, 2, 5}); });
    InitPlayers(game, rules);
    // Set after InitPlayers, which deals out the start points.
    game.Slots[1].IsOut = true;
    game.Points[1] = -4;
    PlayTurn(game, 0, rules, rng);
    EXPECT_EQ(game.Points[1], -8);
    EXPECT_TRUE(game.Slots[1].IsOut);
    EXPECT_EQ(game.Points[0], 30);
}

TEST_F(AutoGameTest, WithoutSlotsGamesOnlyCount) {
    PlayGames(game, 5, rules, GlobalRandom());
    EXPECT_EQ(game.Statistics.GameCount, 5);
    EXPECT_EQ(game.Statistics.TurnCounts[0], 0);
    // A count of zero or below plays nothing and leaves the game count at 5.
    PlayGames(game, 0, rules, GlobalRandom());
    PlayGames(game, -3, rules, GlobalRandom());
    EXPECT_EQ(game.Statistics.GameCount, 5);
}

TEST_F(AutoGameTest, EveryGameGivesEachPlaceToExactlyOneSlot) {
    const RuleSettings variants[] = {
        RuleSettings{},
        RuleSettings{.Limit = 25, .StartPoints = 10, .DiceCount = 5},
        RuleSettings{.Limit = 5, .StartPoints = 0, .DiceCount = 1},
    };
    Random rng(31337);
    for (const RuleSettings& variant : variants) {
        // Without this the six slots would be appended behind those of the variant before.
        ClearStatistics(game);
        AddSlots({0, 1, 2, 3, 4, 5});
        constexpr int32_t kGames = 2000;
        PlayGames(game, kGames, variant, rng);
        const TAutoStatistics& stats = game.Statistics;
        EXPECT_EQ(stats.GameCount, kGames);
        testing::ExpectEachPlaceHeldOncePerGame(game, kGames);
        for (size_t s = 0; s < 6; ++s) {
            EXPECT_EQ(stats.GamesPlayed[s], kGames);
            EXPECT_GT(stats.TurnCounts[s], 0);
        }
        ExpectConsistentStatistics();
    }
}

TEST_F(AutoGameTest, AGameNobodyCanLoseEndsAfterFiveHundredPassesByPoints) {
    rules.Limit = -1;  // every sum is more than six above the limit: nobody ever loses a point
    // Six dice sum to at least 6, which is 7 above the limit, and no face shows a 7. With no own
    // losses and no collections, the pass limit is what ends the game.
    AddSlots({5, 5, 5});
    Random rng(1);
    PlayGame(game, rules, rng);
    const TAutoStatistics& stats = game.Statistics;
    EXPECT_EQ(stats.GameCount, 1);
    for (size_t s = 0; s < 3; ++s) {
        EXPECT_EQ(stats.TurnCounts[s], kMaxPasses);
        EXPECT_TRUE(game.Slots[s].IsOut);
    }
    // Equal points: the higher slot number goes out first and takes the higher place.
    EXPECT_EQ(stats.PlaceCounts[2][3], 1);
    EXPECT_EQ(stats.PlaceCounts[1][2], 1);
    EXPECT_EQ(stats.PlaceCounts[0][1], 1);
    ExpectConsistentStatistics();
}

TEST_F(AutoGameTest, GamesCutOffAtTheCapOfPassesAreCounted) {
    struct Case {
        const char* name;
        RuleSettings rules;
        int64_t fewest;  // of 300 games
        int64_t most;
    };
    // Equal bounds demand an exact count. With limit 5 the lowest sum, 6, is already above the
    // limit, so points are lost through collections alone; these are rare but possible, hence a
    // range.
    const Case cases[] = {
        {"default rules: every game ends by play", RuleSettings{}, 0, 0},
        {"nobody can lose a point", RuleSettings{.Limit = -1}, 300, 300},
        // Collections need an excess of at most six, that is a sum of at most 11 from six dice.
        {"limit 5: almost every game", RuleSettings{.Limit = 5}, 270, 300},
    };
    Random rng(5);
    for (const Case& c : cases) {
        ClearStatistics(game);
        AddSlots({0, 1, 2, 3, 4, 5});
        PlayGames(game, 300, c.rules, rng);
        EXPECT_GE(game.Statistics.CutOffGames, c.fewest) << c.name;
        EXPECT_LE(game.Statistics.CutOffGames, c.most) << c.name;
        ExpectConsistentStatistics();
    }
    ClearStatistics(game);
    EXPECT_EQ(game.Statistics.CutOffGames, 0);
}

TEST_F(AutoGameTest, AStalledGameRanksTheSlotsByTheirPoints) {
    rules.DiceCount = 2;  // sums 2..12: collections succeed often
    rules.Limit = 1;      // only collections cost points, and the start points outlast 500 passes
    rules.StartPoints = 1000000;
    AddSlots({0, 3, 5, 1});
    Random rng(4);
    PlayGame(game, rules, rng);
    const TAutoStatistics& stats = game.Statistics;
    // After a single game each slot has a count of 1 at its own place. Places start at 1, so a 0
    // left here would mean that no place was found.
    int64_t place[4] = {};
    for (size_t s = 0; s < 4; ++s) {
        EXPECT_EQ(stats.TurnCounts[s], kMaxPasses);
        for (int32_t p = 1; p <= 4; ++p) {
            if (stats.PlaceCounts[s][static_cast<size_t>(p)] == 1) {
                place[s] = p;
            }
        }
    }
    // A larger place number is a worse result. Slot a has the lower number in each pair, so with
    // equal points it must not stand behind b.
    for (size_t a = 0; a < 4; ++a) {
        for (size_t b = a + 1; b < 4; ++b) {
            const bool aWorse =
                game.Points[a] < game.Points[b] || (game.Points[a] == game.Points[b] && a > b);
            EXPECT_EQ(place[a] > place[b], aWorse) << "slots " << a << " and " << b;
        }
    }
    // Guards the ranking check above: if no collection had succeeded, all points would be equal
    // and only the tie rule would have been tested.
    EXPECT_LT(game.Points[0], 1000000) << "some collection should have hit slot 0";
    ExpectConsistentStatistics();
}

}  // namespace
}  // namespace vandrel
