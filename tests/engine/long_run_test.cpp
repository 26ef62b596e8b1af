// Long series of automatic games under several rule settings, played in blocks on every core as
// the tool and the window play them; afterwards every promise of the statistics record must hold.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/auto_game.h"
#include "engine/block_run.h"
#include "statistics_invariants.h"

namespace vandrel {
namespace {

struct LongRun {
    const char* name;
    RuleSettings rules;
    int32_t games;
    bool cutOff;  // whether (nearly) every game runs into the cap of passes
};

// Test names and logs show the setting's name, not its bytes.
void PrintTo(const LongRun& run, std::ostream* out) {
    *out << run.name;
}

class LongRunTest : public ::testing::TestWithParam<LongRun> {};

TEST_P(LongRunTest, ManyGamesKeepTheStatisticsConsistent) {
    const RuleSettings& rules = GetParam().rules;
    const int32_t kGames = GetParam().games;
    TAutoGame& game = AutoGame();
    ClearStatistics(game);
    for (int32_t kind = 0; kind < 6; ++kind) {
        SetPlayerStrategy(game, kind, kind);
    }
    ASSERT_EQ(PlayGamesInBlocks(game, kGames, rules, 0x5eed, AllCores()), kGames);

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
    if (GetParam().cutOff) {
        EXPECT_GE(stats.CutOffGames, kGames * 9 / 10);
        EXPECT_LE(stats.CutOffGames, kGames);
    } else {
        EXPECT_LT(stats.CutOffGames, kGames / 100);
    }
}

// A million games where games are short; where every game runs into the cap of passes (3,000
// turns each), a few thousand games already run the cap far more often than any other rule.
const LongRun kRuns[] = {
    {"Default", RuleSettings{}, 1000000, false},
    {"FiveDiceNoCollection", RuleSettings{.DiceCount = 5}, 1000000, false},
    {"LimitThirtySix", RuleSettings{.Limit = 36}, 1000000, false},
    {"OneDieNoStartPoints", RuleSettings{.Limit = 5, .StartPoints = 0, .DiceCount = 1}, 1000000,
     false},
    // Every sum of six dice is above 5, and an excess of more than 6 collects nothing: points
    // hardly ever fall, and games end at the cap of passes.
    {"NobodyLoses", RuleSettings{.Limit = 5}, 5000, true},
};

INSTANTIATE_TEST_SUITE_P(Settings, LongRunTest, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<LongRun>& run) {
                             return std::string(run.param.name);
                         });

}  // namespace
}  // namespace vandrel
