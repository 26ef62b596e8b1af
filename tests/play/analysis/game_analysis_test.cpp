// The analysis of a whole game: the values of a game worked out by hand, and on whole recorded
// games that luck and decision costs account for the result.

#include <gtest/gtest.h>

#include <cmath>

#include "play/analysis/game_analysis.h"
#include "small_game.h"

namespace vandrel {
namespace {

using testing::kSmallGameExpectedTurns;
using testing::kSmallGameKeepSix;
using testing::SmallGame;

constexpr double kRounding = 1e-9;

TEST(GameAnalysis, SmallGameHasTheValuesWorkedOutByHand) {
    const GameAnalysis analysis = AnalyseGame(SmallGame());
    ASSERT_TRUE(analysis.error.empty()) << analysis.error;
    EXPECT_EQ(analysis.mode, GameMode::OnePlayer);
    EXPECT_EQ(analysis.unit, ValueUnit::Turns);
    EXPECT_TRUE(analysis.finished);
    EXPECT_EQ(analysis.winner, -1);

    ASSERT_EQ(analysis.decisions.size(), 2u);
    const AnalysedDecision& keep = analysis.decisions[0];
    EXPECT_EQ(keep.event, 3u);  // carried out by the second roll
    EXPECT_EQ(keep.turn, 1);
    EXPECT_EQ(keep.grade.chosen.SetAside, 0b10u);
    EXPECT_EQ(keep.grade.best.SetAside, 0b01u);
    EXPECT_NEAR(keep.grade.best.Value, kSmallGameKeepSix, kRounding);
    EXPECT_NEAR(keep.grade.chosen.Value, 1.0, kRounding);
    EXPECT_NEAR(keep.grade.cost, kSmallGameKeepSix - 1.0, kRounding);
    EXPECT_EQ(keep.grade.verdict, Verdict::SmallMistake);
    // Writing the 8 down was all that was left: no choice, nothing lost.
    const AnalysedDecision& write = analysis.decisions[1];
    EXPECT_EQ(write.event, 4u);
    EXPECT_EQ(write.grade.chosen.SetAside, 0u);
    EXPECT_NEAR(write.grade.cost, 0.0, kRounding);
    EXPECT_EQ(write.grade.verdict, Verdict::Best);

    ASSERT_EQ(analysis.luck.size(), 2u);
    EXPECT_NEAR(analysis.luck[0].before, kSmallGameExpectedTurns, kRounding);
    EXPECT_NEAR(analysis.luck[0].after, kSmallGameKeepSix, kRounding);
    EXPECT_NEAR(analysis.luck[0].luck, kSmallGameKeepSix - kSmallGameExpectedTurns, kRounding);
    EXPECT_NEAR(analysis.luck[1].before, 1.0, kRounding);
    EXPECT_NEAR(analysis.luck[1].luck, 0.0, kRounding);

    ASSERT_EQ(analysis.seats.size(), 1u);
    const SeatSummary& anna = analysis.seats[0];
    EXPECT_EQ(anna.name, "Anna");
    EXPECT_FALSE(anna.computer);
    EXPECT_EQ(anna.decisions, 2);
    EXPECT_EQ(anna.smallMistakes, 1);
    EXPECT_EQ(anna.largeMistakes, 0);
    EXPECT_EQ(anna.turns, 1);
    EXPECT_NEAR(anna.start, kSmallGameExpectedTurns, kRounding);
    EXPECT_NEAR(anna.end, 1.0, kRounding);
    EXPECT_NEAR(anna.cost, kSmallGameKeepSix - 1.0, kRounding);

    // The graph: expected turns still to come at the start, after each roll and the write-down.
    ASSERT_EQ(analysis.series.size(), 4u);
    const double expected[] = {kSmallGameExpectedTurns, kSmallGameKeepSix, 1.0, 0.0};
    for (size_t i = 0; i < analysis.series.size(); ++i) {
        ASSERT_EQ(analysis.series[i].values.size(), 1u);
        EXPECT_NEAR(analysis.series[i].values[0], expected[i], kRounding) << "point " << i;
    }
}

TEST(GameAnalysis, RecordThatDoesNotReplayIsRefusedWithItsEvent) {
    GameRecord record = SmallGame();
    record.Events[4].Entry = 3;  // the sheet showed -4
    const GameAnalysis analysis = AnalyseGame(record);
    EXPECT_NE(analysis.error.find("Ereignis 5"), std::string::npos) << analysis.error;
    EXPECT_FALSE(analysis.finished);
}

TEST(GameAnalysis, GameWithoutARollStandsAtItsStart) {
    GameRecord record = SmallGame();
    record.Events.resize(1);
    const GameAnalysis analysis = AnalyseGame(record);
    ASSERT_TRUE(analysis.error.empty()) << analysis.error;
    EXPECT_TRUE(analysis.decisions.empty());
    ASSERT_EQ(analysis.seats.size(), 1u);
    EXPECT_NEAR(analysis.seats[0].start, kSmallGameExpectedTurns, kRounding);
    EXPECT_NEAR(analysis.seats[0].end, kSmallGameExpectedTurns, kRounding);
    ASSERT_EQ(analysis.series.size(), 1u);
}

}  // namespace
}  // namespace vandrel
