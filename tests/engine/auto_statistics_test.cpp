/*
 * Feeds hand-made turns, departures and game ends into a TAutoStatistics and checks the means and
 * shares computed from it. No game is played, so the expected values follow from the few recorded
 * numbers. RecordTurn, RecordDeparture and RecordGameEnd raise separate counts, and the measuring
 * functions derive their results on demand. Some tests write the counts directly to reach states
 * that recording would not produce, or not soon enough.
 */
#include "engine/auto_statistics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vandrel {
namespace {

class StatisticsTest : public ::testing::Test {
protected:
    std::unique_ptr<TAutoStatistics> owner = std::make_unique<TAutoStatistics>();
    TAutoStatistics& stats = *owner;
    RuleSettings rules;
};

TEST_F(StatisticsTest, ASlotWithoutTurnsOrGamesMeasuresZeroSilently) {
    // Nothing is recorded for slot 3, so a plain mean would divide zero by zero; the result must
    // be 0.
    EXPECT_EQ(MeanSum(stats, 3), 0.0);
    EXPECT_EQ(MeanPoints(stats, 3, rules), 0.0);
    EXPECT_EQ(MeanCollected(stats, 3), 0.0);
    EXPECT_EQ(MeanPlace(stats, 3), 0.0);
    for (int32_t place : {1, 2, 256}) {
        EXPECT_EQ(PlacePercent(stats, 3, place), 0.0);
    }
    EXPECT_TRUE(SumsMatchTurns(stats, 3));
}

TEST_F(StatisticsTest, MeansOverRecordedTurns) {
    for (int i = 0; i < 5; ++i) {
        RecordTurn(stats, 1, 29, 0);
        RecordTurn(stats, 1, 31, i == 0 ? 72 : (i == 1 ? 100 : 0));
    }
    EXPECT_DOUBLE_EQ(MeanSum(stats, 1), 30.0);
    // Under the default limit of 30, each of the five 29s lacks 1 point and the 31s cost nothing:
    // -5 over 10 turns is -0.5.
    EXPECT_DOUBLE_EQ(MeanPoints(stats, 1, rules), -0.5);
    // 72 and 100 share the last entry and both count as 72.
    EXPECT_EQ(stats.CollectHistogram[1][72], 2);
    EXPECT_DOUBLE_EQ(MeanCollected(stats, 1), 144.0 / 10);

    rules.Limit = 31;  // the limit of the moment decides what cost points
    // The same turns measured again: the 29s now lack 2 each, so -10 over 10 turns.
    EXPECT_DOUBLE_EQ(MeanPoints(stats, 1, rules), -1.0);
    rules.Limit = 20;
    EXPECT_DOUBLE_EQ(MeanPoints(stats, 1, rules), 0.0);
    EXPECT_TRUE(SumsMatchTurns(stats, 1));
}

TEST_F(StatisticsTest, PlacesAndTheirShares) {
    for (int32_t place : {1, 1, 1, 2, 4}) {
        RecordDeparture(stats, 7, place);
    }
    RecordGameEnd(stats);
    // Each departure counts as a game played for its slot, while GameCount rises only with
    // RecordGameEnd; hence 5 against 1. Three first places out of five give 60 percent.
    EXPECT_EQ(stats.GamesPlayed[7], 5);
    EXPECT_EQ(stats.GameCount, 1);
    EXPECT_DOUBLE_EQ(PlacePercent(stats, 7, 1), 60.0);
    EXPECT_DOUBLE_EQ(PlacePercent(stats, 7, 2), 20.0);
    EXPECT_DOUBLE_EQ(PlacePercent(stats, 7, 3), 0.0);
    EXPECT_DOUBLE_EQ(MeanPlace(stats, 7), (1 + 1 + 1 + 2 + 4) / 5.0);
}

TEST_F(StatisticsTest, ABrokenHistogramIsToldAndStillMeasured) {
    RecordTurn(stats, 0, 20, 0);
    EXPECT_TRUE(SumsMatchTurns(stats, 0));
    for (const int64_t change : {int64_t{1}, int64_t{-2}}) {
        SCOPED_TRACE(change);
        // The turn count goes from 1 to 2 and then to 0, while the histogram still holds one turn.
        stats.TurnCounts[0] += change;  // one turn more, then one less than the histogram holds
        EXPECT_FALSE(SumsMatchTurns(stats, 0));
        // Still 20, even with a turn count of 0, so the mean must divide by the histogram's own
        // total. The points follow likewise: 20 - 30 = -10.
        EXPECT_DOUBLE_EQ(MeanSum(stats, 0), 20.0);
        EXPECT_DOUBLE_EQ(MeanPoints(stats, 0, rules), -10.0);
    }
    EXPECT_TRUE(SumsMatchTurns(stats, 1)) << "only the broken slot";
    EXPECT_EQ(kInconsistencyMessage, "Hier stimmt was nicht!!!");
}

TEST_F(StatisticsTest, CountsGoPastTwoToTheThirtyFirst) {
    constexpr int64_t kLast32 = (int64_t{1} << 31) - 1;  // the largest signed 32-bit count
    // Set directly, since recording over two billion turns would take too long; three more records
    // then carry each count past the 32-bit limit, to 2147483650.
    stats.SumHistogram[2][30] = kLast32;
    stats.CollectHistogram[2][0] = kLast32;
    stats.TurnCounts[2] = kLast32;
    stats.PlaceCounts[2][1] = kLast32;
    stats.GamesPlayed[2] = kLast32;
    stats.GameCount = kLast32;
    for (int i = 0; i < 3; ++i) {
        RecordTurn(stats, 2, 30, 0);
        RecordDeparture(stats, 2, 1);
        RecordGameEnd(stats);
    }
    for (const int64_t count :
         {stats.SumHistogram[2][30], stats.CollectHistogram[2][0], stats.TurnCounts[2],
          stats.PlaceCounts[2][1], stats.GamesPlayed[2], stats.GameCount}) {
        EXPECT_EQ(count, kLast32 + 3);
    }
    EXPECT_DOUBLE_EQ(MeanSum(stats, 2), 30.0);
    EXPECT_DOUBLE_EQ(PlacePercent(stats, 2, 1), 100.0);
    EXPECT_DOUBLE_EQ(MeanPlace(stats, 2), 1.0);
    EXPECT_TRUE(SumsMatchTurns(stats, 2));
}

TEST_F(StatisticsTest, ClearingZeroesEverything) {
    RecordTurn(stats, 63, 36, 5);
    // High slot and place numbers show whether clearing reaches far into the tables, not just
    // their first entries.
    RecordDeparture(stats, 255, 256);
    RecordGameEnd(stats);
    ClearAll(stats);
    EXPECT_EQ(MeanSum(stats, 63), 0.0);
    EXPECT_EQ(MeanCollected(stats, 63), 0.0);
    EXPECT_EQ(MeanPlace(stats, 255), 0.0);
    EXPECT_EQ(stats.TurnCounts[63], 0);
    EXPECT_EQ(stats.PlaceCounts[255][256], 0);
    EXPECT_EQ(stats.GameCount, 0);
}

}  // namespace
}  // namespace vandrel
