// A million automatic games under several rule settings; afterwards every promise of the
// statistics record must hold.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/auto_game.h"
#include "statistics_invariants.h"

namespace vandrel {
namespace {

struct LongRun {
    const char* name;
    RuleSettings rules;
};

// Test names and logs show the setting's name, not its bytes.
void PrintTo(const LongRun& run, std::ostream* out) {
    *out << run.name;
}

class LongRunTest : public ::testing::TestWithParam<LongRun> {};

TEST_P(LongRunTest, AMillionGamesKeepTheStatisticsConsistent) {
    const RuleSettings& rules = GetParam().rules;
    TAutoGame& game = AutoGame();
    ClearStatistics(game);
    for (int32_t kind = 0; kind < 6; ++kind) {
        SetPlayerStrategy(game, kind, kind);
    }
    Random rng(0x5eed);
    constexpr int32_t kGames = 1000000;
    PlayGames(game, kGames, rules, rng);

    const TAutoStatistics& stats = game.Statistics;
    ASSERT_EQ(stats.GameCount, kGames);
    testing::ExpectEachPlaceHeldOncePerGame(game, kGames);
    testing::ExpectConsistentStatistics(game);
    for (size_t s = 0; s < 6; ++s) {
        const auto& sums = stats.SumHistogram[s];
        EXPECT_EQ(stats.GamesPlayed[s], kGames);
        EXPECT_EQ(stats.PlaceCounts[s][0], 0) << "there is no place 0";
        for (int32_t sum = 0; sum < rules.DiceCount; ++sum) {
            EXPECT_EQ(sums[static_cast<size_t>(sum)], 0) << "sum " << sum << " is impossible";
        }
        for (int32_t sum = 6 * rules.DiceCount + 1; sum <= kMaxSum; ++sum) {
            EXPECT_EQ(sums[static_cast<size_t>(sum)], 0) << "sum " << sum << " is impossible";
        }
        // A game lasts at most the cap of passes, one turn per pass.
        EXPECT_LE(stats.TurnCounts[s], int64_t{kGames} * kMaxPasses);
        EXPECT_GE(stats.TurnCounts[s], kGames);
    }
}

const LongRun kRuns[] = {
    {"Default", RuleSettings{}},
    {"FiveDiceNoCollection", RuleSettings{.DiceCount = 5}},
    {"LimitThirtySix", RuleSettings{.Limit = 36}},
    {"OneDieNoStartPoints", RuleSettings{.Limit = 5, .StartPoints = 0, .DiceCount = 1}},
    // Every sum of six dice is above 5, and an excess of more than 6 collects nothing: points
    // hardly ever fall, and games end at the cap of passes.
    {"NobodyLoses", RuleSettings{.Limit = 5}},
};

INSTANTIATE_TEST_SUITE_P(Settings, LongRunTest, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<LongRun>& run) {
                             return std::string(run.param.name);
                         });

}  // namespace
}  // namespace vandrel
