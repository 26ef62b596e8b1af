/*
 * Checks the text report line by line against statistics small enough to work out by hand, then
 * against those of a seeded series of games. The fixture fills two slots directly, and
 * NumberReport turns the counters into a header, one row per slot padded with empty lines to six,
 * ten measure lines and the total, 18 lines in all. Tests address lines by index, so more than six
 * slots move the measures down. BrokenMeasures is checked separately, on turn counts that disagree
 * with the histograms.
 */
#include "engine/number_report.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/auto_game.h"

namespace vandrel {
namespace {

// A slot's row of per-cent cells for the sums 6..36, all "  0" but the given ones.
std::string Row(int32_t slot, std::initializer_list<std::pair<int32_t, const char*>> cells) {
    // The prefix is eight characters, as wide as the header's first column, but only for a slot of
    // one digit.
    std::string row = "      " + std::to_string(slot) + " ";
    for (int32_t sum = 6; sum <= 36; ++sum) {
        const char* cell = "  0";
        for (const auto& [at, text] : cells) {
            cell = at == sum ? text : cell;
        }
        row += cell;
    }
    return row;
}

class NumberReportTest : public ::testing::Test {
protected:
    // The owner must be declared before the reference that is bound to it. make_unique zeroes the
    // counters, so SetUp writes only the entries that differ from 0.
    std::unique_ptr<TAutoStatistics> owner = std::make_unique<TAutoStatistics>();
    TAutoStatistics& stats = *owner;
    RuleSettings rules;

    // Slot 0: 100 turns, one with sum 17, 99 with 30; ten collected 5 each. Four games,
    // three won. Slot 1: 300 turns, one with sum 18, 299 with 31; one collected 72.
    void SetUp() override {
        stats.SumHistogram[0][17] = 1;
        stats.SumHistogram[0][30] = 99;
        stats.TurnCounts[0] = 100;
        // Both histograms of a slot have to add up to its turn count, here 90 + 10 = 100 and 1 +
        // 99 = 100.
        stats.CollectHistogram[0][0] = 90;
        stats.CollectHistogram[0][5] = 10;
        stats.SumHistogram[1][18] = 1;
        stats.SumHistogram[1][31] = 299;
        stats.TurnCounts[1] = 300;
        stats.CollectHistogram[1][0] = 299;
        stats.CollectHistogram[1][72] = 1;
        // The second index is the place itself, starting at 1. With two players, places 1 and 2
        // are each held once per game, four times in all.
        stats.PlaceCounts[0][1] = 3;
        stats.PlaceCounts[0][2] = 1;
        stats.PlaceCounts[1][1] = 1;
        stats.PlaceCounts[1][2] = 3;
        stats.GamesPlayed[0] = stats.GamesPlayed[1] = 4;
        stats.GameCount = 4;
    }
};

TEST_F(NumberReportTest, PrintsTheTableOfNumbers) {
    // Percentages are cut, not rounded: 299 of 300 turns are 99.67 and print as 99. One turn of
    // 300 is 0.33, which prints as +0 to set it apart from a sum that never came up.
    const std::vector<std::string> expected = {
        "Spieler   6  7  8  9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 "
        "32 33 34 35 36",
        Row(0, {{17, "  1"}, {30, " 99"}}),
        Row(1, {{18, " +0"}, {31, " 99"}}),
        "",
        "",
        "",
        "",
        "Erwartungswert Augensumme:    29.870   30.957",
        "Erwartungswert Punkte:        -0.130   -0.040",
        "Erwartungswert Gegenspiel:     0.500    0.240",
        "Anzahl Züge:                     100      300",
        "Anzahl Spiele:                     4        4",
        "Siege:                        75.00%   25.00%",
        "Platz 2:                      25.00%   75.00%",
        "Platz 3:                       0.00%    0.00%",
        "Verluste:                     25.00%   75.00%",
        "Erwartungswert Platz:          1.250    1.750",
        "Anzahl Spiele insgesamt: 4",
    };
    // Slot 0 by hand: mean sum (17 + 99 * 30) / 100 = 29.87, points (17 - 30) / 100 = -0.13,
    // collected 10 * 5 / 100 = 0.5, mean place (3 * 1 + 1 * 2) / 4 = 1.25. Slot 1 loses (18 - 30)
    // / 300 = -0.04 points, as its sums of 31 cost nothing. Losses are last places, so with two
    // players that line repeats place 2.
    const std::vector<std::string> lines = NumberReport(stats, 2, rules);
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i], expected[i]) << "line " << i;
    }
}

TEST_F(NumberReportTest, UsesTheGivenDecimalSeparator) {
    const std::vector<std::string> lines = NumberReport(stats, 2, rules, ",");
    EXPECT_EQ(lines[7], "Erwartungswert Augensumme:    29,870   30,957");
    EXPECT_EQ(lines[12], "Siege:                        75,00%   25,00%");
    EXPECT_EQ(lines[17], "Anzahl Spiele insgesamt: 4");
}

TEST_F(NumberReportTest, CountsBeyondThirtyTwoBitsArePrintedWhole) {
    constexpr int64_t kTurns = int64_t{4400000} * 1000;  // the turns of 4.4 million long games
    stats.TurnCounts[0] = kTurns;
    // The fixture's entries are cleared first so that both histograms again add up to the turn
    // count.
    stats.SumHistogram[0] = {};
    stats.SumHistogram[0][30] = kTurns;
    stats.CollectHistogram[0] = {};
    stats.CollectHistogram[0][0] = kTurns;
    stats.GameCount = stats.GamesPlayed[0] = stats.PlaceCounts[0][1] = int64_t{3} << 31;
    stats.PlaceCounts[0][2] = 0;
    const std::vector<std::string> lines = NumberReport(stats, 1, rules);
    EXPECT_EQ(lines[1], Row(0, {{30, "100"}}));
    // Ten digits do not fit the usual nine-character column, so the line grows by two characters
    // instead of losing digits.
    EXPECT_EQ(lines[10], "Anzahl Züge:                4400000000");
    EXPECT_EQ(lines[11], "Anzahl Spiele:              6442450944");
    EXPECT_EQ(lines[12], "Siege:                       100.00%");
    EXPECT_EQ(lines[17], "Anzahl Spiele insgesamt: 6442450944");
}

TEST_F(NumberReportTest, CutOffGamesGetALineOfTheirOwnWhenThereAreAny) {
    EXPECT_EQ(CutOffLine(stats), "");
    stats.CutOffGames = 3;
    EXPECT_EQ(CutOffLine(stats), "Davon nach 500 Runden abgebrochen: 3");
    EXPECT_EQ(NumberReport(stats, 2, rules).size(), 18u) << "the table itself keeps its lines";
}

TEST(NumberReport, SlotRowsOfTwoDigitsStayUnderTheirSums) {
    auto owned = std::make_unique<TAutoStatistics>();
    TAutoStatistics& stats = *owned;
    for (size_t slot = 0; slot < 64; ++slot) {
        stats.TurnCounts[slot] = stats.SumHistogram[slot][36] = 1;
    }
    const std::vector<std::string> lines = NumberReport(stats, 64, RuleSettings{});
    // The first and last slots with one digit and with two; the longer number takes one of the
    // leading spaces, which keeps the cells in place.
    for (size_t slot : {0u, 9u, 10u, 63u}) {
        const std::string& row = lines[1 + slot];
        EXPECT_EQ(row.size(), kReportHeader.size()) << "slot " << slot;
        EXPECT_EQ(row.substr(0, 8), (slot < 10 ? "      " : "     ") + std::to_string(slot) + " ");
        EXPECT_EQ(row.substr(row.size() - 3), "100") << "slot " << slot;
    }
}

TEST_F(NumberReportTest, WithoutSlotsOnlyTheLabelsAndTheTotal) {
    const std::vector<std::string> lines = NumberReport(stats, 0, rules);
    ASSERT_EQ(lines.size(), 18u);
    for (size_t i = 1; i <= 6; ++i) {
        EXPECT_EQ(lines[i], "");
    }
    // Labels are padded to 27 characters, where the first slot's column would begin.
    EXPECT_EQ(lines[7], "Erwartungswert Augensumme: ");
    EXPECT_EQ(lines[16], "Erwartungswert Platz:      ");
    EXPECT_EQ(lines[17], "Anzahl Spiele insgesamt: 4");
}

TEST(NumberReport, ASeededRunReportsWhatTheStatisticsHold) {
    auto game = std::make_unique<TAutoGame>();
    RuleSettings rules;
    for (int32_t slot = 0; slot < 8; ++slot) {
        SetPlayerStrategy(*game, slot, slot % 6);
    }
    Random rng(12);
    PlayGames(*game, 50, rules, rng);
    const std::vector<std::string> lines = NumberReport(game->Statistics, 8, rules);
    // Eight slots push the ten measure lines down by two.
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[8].substr(0, 8), "      7 ");
    // The label takes 27 characters and each slot 9, so slot 7 starts at 27 + 7 * 9 = 90.
    EXPECT_EQ(lines[9].size(), 27u + 8 * 9);
    EXPECT_EQ(lines[19], "Anzahl Spiele insgesamt: 50");
    // Slot 7's column in "Anzahl Spiele" and "Verluste" (place 8).
    EXPECT_EQ(lines[13].substr(27 + 7 * 9), "       50");
    char lost[16];
    // With eight players the last place is 8, so the loss column must equal that place's
    // percentage.
    std::snprintf(lost, sizeof lost, " %7.2f%%", PlacePercent(game->Statistics, 7, 8));
    EXPECT_EQ(lines[17].substr(27 + 7 * 9), lost);
    EXPECT_EQ(BrokenMeasures(game->Statistics, 8), 0) << "the games keep the record whole";
}

TEST(NumberReport, EveryMeasureOnABrokenSlotIsCounted) {
    auto owned = std::make_unique<TAutoStatistics>();
    TAutoStatistics& stats = *owned;
    for (int32_t slot = 0; slot < 6; ++slot) {
        RecordTurn(stats, slot, 20, 0);
    }
    EXPECT_EQ(BrokenMeasures(stats, 6), 0);
    // One recorded turn per slot makes turn count and histograms agree. Slots 1 and 5 now claim a
    // turn too many and slot 3 one too few, so a mismatch in either direction must be noticed.
    ++stats.TurnCounts[1];
    --stats.TurnCounts[3];
    ++stats.TurnCounts[5];
    // Mean sum and mean points of slots 1 and 3; slot 5 is not in the report.
    EXPECT_EQ(BrokenMeasures(stats, 5), 4);
    // Slot 5 adds its own two means, 3 slots * 2 = 6.
    EXPECT_EQ(BrokenMeasures(stats, 6), 6);
    EXPECT_EQ(BrokenMeasures(stats, 0), 0);
}

}  // namespace
}  // namespace vandrel
