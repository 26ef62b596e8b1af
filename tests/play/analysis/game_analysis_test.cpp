// The analysis of a whole game: the values of a game worked out by hand, and on whole recorded
// games that luck and decision costs account for the result.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "play/analysis/game_analysis.h"
#include "play/solver/opponent_play.h"
#include "play/solver/solver_cache.h"
#include "recorded_games.h"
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

// The graph's turn axis: the turns finished at each point (with two seats in rounds, a seat's
// turn half a round), the points of one turn spread over it in the order they came.
TEST(GameAnalysis, EveryPointStandsInItsTurn) {
    struct Case {
        const char* what;
        GameRecord record;
        std::vector<double> turns;
    };
    const Case cases[] = {
        // The start and both rolls within the first turn, the write-down after it.
        {"one player", SmallGame(), {0.0, 1.0 / 3.0, 2.0 / 3.0, 1.0}},
        // Anna's roll and write-down, then the computer's: half a round each.
        {"two seats", testing::TinyDuel(), {0.0, 0.25, 0.5, 0.75, 1.0}},
    };
    for (const Case& c : cases) {
        const GameAnalysis analysis = AnalyseGame(c.record);
        ASSERT_EQ(analysis.series.size(), c.turns.size()) << c.what;
        for (size_t i = 0; i < c.turns.size(); ++i) {
            EXPECT_DOUBLE_EQ(analysis.series[i].turn, c.turns[i]) << c.what << ", point " << i;
        }
    }
}

TEST(GameAnalysis, RecordThatDoesNotReplayIsRefusedWithItsEvent) {
    struct Case {
        const char* what;
        size_t event;
        RecordEvent replacement;
        const char* named;
    };
    const Case cases[] = {
        {"another entry than the sheet showed", 4, WriteDownEvent(0, 3), "Ereignis 5"},
        {"a roll of a seat that does not exist", 1, RollEvent(5, {6, 3, 0, 0, 0, 0}), "Ereignis 2"},
        {"a roll of a seat below zero", 1, RollEvent(-1, {6, 3, 0, 0, 0, 0}), "Ereignis 2"},
        {"a write-down of the seat out of play", 4, WriteDownEvent(1, -4), "Ereignis 5"},
        {"a die that does not take part", 2, DieEvent(RecordEventKind::TakeOut, 0, 6),
         "Ereignis 3"},
    };
    for (const Case& c : cases) {
        GameRecord record = SmallGame();
        record.Events[c.event] = c.replacement;
        const GameAnalysis analysis = AnalyseGame(record);
        EXPECT_NE(analysis.error.find(c.named), std::string::npos)
            << c.what << ": " << analysis.error;
        EXPECT_FALSE(analysis.finished) << c.what;
    }
}

TEST(GameAnalysis, RecordOfTwoGamesIsAnalysedForTheLastOne) {
    GameRecord record = SmallGame();
    const std::vector<RecordEvent> first = record.Events;
    record.Events.insert(record.Events.end(), first.begin(), first.end());
    const GameAnalysis analysis = AnalyseGame(record);
    ASSERT_TRUE(analysis.error.empty()) << analysis.error;
    ASSERT_EQ(analysis.decisions.size(), 2u);
    EXPECT_EQ(analysis.decisions[0].event, first.size() + 3);
    EXPECT_EQ(analysis.seats[0].smallMistakes, 1);
    EXPECT_NEAR(analysis.seats[0].cost, kSmallGameKeepSix - 1.0, kRounding);
    EXPECT_EQ(analysis.series.front().events, first.size() + 1);
}

// Another seating is another kind of game, measured otherwise: the analysis ends where it
// changed. Other rules go on with their own values, and the analysis says so.
TEST(GameAnalysis, ChangedRulesAreToldAndAnotherSeatingEndsTheAnalysis) {
    GameRecord record = SmallGame();
    RuleSettings twoSeats = record.Rules;
    WriteMode(twoSeats, GameMode::TwoPlayers);
    record.Events.insert(record.Events.begin() + 3, RulesEvent(twoSeats));
    GameAnalysis analysis = AnalyseGame(record);
    ASSERT_TRUE(analysis.error.empty()) << analysis.error;
    EXPECT_TRUE(analysis.rulesChanged);
    EXPECT_TRUE(analysis.decisions.empty());
    EXPECT_FALSE(analysis.finished);
    EXPECT_EQ(analysis.mode, GameMode::OnePlayer);

    record = SmallGame();
    RuleSettings morePoints = record.Rules;
    morePoints.StartPoints = 10;
    record.Events.insert(record.Events.begin() + 3, RulesEvent(morePoints));
    analysis = AnalyseGame(record);
    ASSERT_TRUE(analysis.error.empty()) << analysis.error;
    EXPECT_TRUE(analysis.rulesChanged);
    EXPECT_EQ(analysis.decisions.size(), 2u);
    EXPECT_TRUE(analysis.finished);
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

struct WholeGame {
    GameMode mode;
    int32_t dice;
    int32_t limit;
    int32_t startPoints;
    int32_t writeDownEvery;
    Opponent opponent = Opponent::Suggestion();  // how the analysis takes the computer to play
};

std::string WholeGameName(const ::testing::TestParamInfo<WholeGame>& info) {
    static constexpr std::array<const char*, 4> kModes = {"OnePlayer", "TwoPlayers",
                                                          "AgainstComputer", "Demo"};
    const WholeGame& game = info.param;
    return std::string(kModes[static_cast<size_t>(game.mode)]) + "_Dice" +
           std::to_string(game.dice) + "_Limit" + std::to_string(game.limit) + "_Start" +
           std::to_string(game.startPoints) + "_Mistakes" + std::to_string(game.writeDownEvery) +
           (game.opponent == Opponent::Suggestion() ? ""
                                                    : "_Opponent" + OpponentName(game.opponent));
}

class GameAnalysisOfWholeGames : public ::testing::TestWithParam<WholeGame> {};

// Alone, the turns lasted less the turns expected at the start; with two seats, each seat's
// result (1 won, 0 lost) less its chance at the start: what luck and decisions add up to.
TEST_P(GameAnalysisOfWholeGames, LuckAndDecisionsAddUpToTheResult) {
    const WholeGame& whole = GetParam();
    RuleSettings rules;
    rules.DiceCount = whole.dice;
    rules.Limit = whole.limit;
    rules.StartPoints = whole.startPoints;
    int32_t costly = 0;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const testing::RecordedGame played = testing::PlayRecordedGame(
            rules, {.mode = whole.mode, .seed = seed, .writeDownEvery = whole.writeDownEvery});
        const GameAnalysis analysis = AnalyseGame(played.record, whole.opponent);
        ASSERT_TRUE(analysis.error.empty()) << analysis.error;
        ASSERT_EQ(analysis.finished, played.record.Finished);
        const TurnRules turnRules = TurnRulesOf(played.record.Rules);
        const int32_t start = rules.StartPoints;
        if (whole.mode == GameMode::OnePlayer || whole.mode == GameMode::Demo) {
            ASSERT_EQ(analysis.seats.size(), 1u);
            const SeatSummary& seat = analysis.seats[0];
            EXPECT_NEAR(seat.start, SolvedForOnePlayer(turnRules, start)->ExpectedTurns(start),
                        1e-9);
            EXPECT_EQ(seat.turns, played.game.Turns[0].TurnCount);
            if (analysis.finished) {
                EXPECT_DOUBLE_EQ(seat.end, seat.turns);
            }
            // Where a game lasts billions of turns the values hold no more than their last digit.
            const double digits = 64 * std::numeric_limits<double>::epsilon() * seat.start;
            EXPECT_NEAR(seat.end - seat.start, seat.luck - seat.cost, 1e-9 + digits);
            costly += seat.cost > 0.0 ? 1 : 0;
            continue;
        }
        ASSERT_EQ(analysis.seats.size(), 2u);
        const double firstChance =
            whole.mode == GameMode::TwoPlayers
                ? SolvedForTwoSeats(turnRules, start)->WinChance(start, start)
                : StrengthOf(turnRules, whole.opponent, start).bestFirst;
        EXPECT_NEAR(analysis.seats[0].start, firstChance, 1e-9);
        EXPECT_NEAR(analysis.seats[1].start, 1.0 - firstChance, 1e-9);
        if (analysis.finished) {
            ASSERT_GE(analysis.winner, 0);
            const int32_t loser = 1 - analysis.winner;
            EXPECT_TRUE(played.game.Turns[static_cast<size_t>(loser)].GameOver);
            EXPECT_EQ(analysis.seats[static_cast<size_t>(analysis.winner)].end, 1.0);
            EXPECT_EQ(analysis.seats[static_cast<size_t>(loser)].end, 0.0);
        }
        for (size_t s = 0; s < 2; ++s) {
            const SeatSummary& own = analysis.seats[s];
            const SeatSummary& other = analysis.seats[1 - s];
            EXPECT_NEAR(own.end - own.start, own.luck - own.cost - other.luck + other.cost, 1e-9)
                << "seat " << s;
            costly += own.cost > 0.0 ? 1 : 0;
        }
        if (whole.mode == GameMode::AgainstComputer) {
            EXPECT_EQ(analysis.seats[1].decisions, 0);
            EXPECT_TRUE(analysis.seats[1].computer);
        }
    }
    // The games are long enough to hold mistakes: the sums are not trivially zero.
    EXPECT_GT(costly, 0);
}

// Rules the options do not offer, where a loss is so rare that not even the whole expected turns
// are certain (six dice, limit 1): the analysis refuses, saying why, as --analyse does.
TEST(GameAnalysis, RulesWhoseTurnsAreNotCertainAreRefused) {
    RuleSettings rules;
    rules.Limit = 1;
    const testing::RecordedGame played =
        testing::PlayRecordedGame(rules, {.mode = GameMode::OnePlayer, .seed = 3, .mostTurns = 5});
    const GameAnalysis analysis = AnalyseGame(played.record);
    EXPECT_NE(analysis.error.find("nicht einmal auf einen ganzen Zug"), std::string::npos)
        << analysis.error;
    EXPECT_TRUE(analysis.decisions.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, GameAnalysisOfWholeGames,
    ::testing::Values(
        WholeGame{GameMode::OnePlayer, 6, 30, 30, 0}, WholeGame{GameMode::OnePlayer, 6, 5, 30, 3},
        WholeGame{GameMode::OnePlayer, 6, 9, 30, 3}, WholeGame{GameMode::OnePlayer, 6, 16, 30, 3},
        WholeGame{GameMode::AgainstComputer, 6, 5, 30, 3},
        WholeGame{GameMode::OnePlayer, 4, 16, 12, 3}, WholeGame{GameMode::Demo, 6, 30, 30, 0},
        WholeGame{GameMode::TwoPlayers, 6, 30, 30, 4}, WholeGame{GameMode::TwoPlayers, 3, 10, 8, 0},
        WholeGame{GameMode::AgainstComputer, 6, 30, 30, 4},
        WholeGame{GameMode::AgainstComputer, 3, 10, 8, 2},
        WholeGame{GameMode::AgainstComputer, 3, 10, 8, 2, Opponent::Strategy(4)},
        WholeGame{GameMode::AgainstComputer, 6, 30, 30, 3, Opponent::Strategy(0)},
        WholeGame{GameMode::AgainstComputer, 3, 10, 8, 2, Opponent::Best()}),
    WholeGameName);

}  // namespace
}  // namespace vandrel
