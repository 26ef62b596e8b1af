// Long-run behaviour of each strategy over many turns with six dice and the limit 30.

#include <gtest/gtest.h>

#include <memory>

#include "engine/auto_game.h"
#include "engine/expected_sum.h"

namespace vandrel {
namespace {

// The last three numbers are shares of turns whose sum lies below, at or above the limit, so they
// add up to 1 apart from rounding.
struct Odds {
    int32_t kind;
    double meanSum;
    double below;
    double at;
    double above;
};

TEST(StrategyOdds, EachKindMatchesItsKnownDistribution) {
    const Odds table[] = {
        {0, 29.815, 0.443, 0.129, 0.428}, {1, 29.843, 0.326, 0.234, 0.440},
        {2, 29.904, 0.326, 0.242, 0.432}, {3, 30.132, 0.385, 0.128, 0.487},
        {4, 29.959, 0.334, 0.235, 0.431}, {5, ExpectedSum(6), 0.378, 0.130, 0.491},
    };
    auto game = std::make_unique<TAutoGame>();
    RuleSettings rules;
    // The fixed seed makes the run repeatable. The generator carries on from one kind to the next,
    // so reordering the table changes the draws each kind gets.
    Random rng(20261216);
    constexpr int32_t kTurns = 1000000;
    for (const Odds& odds : table) {
        // Without this the histogram would still hold the turns of the kinds before.
        ClearStatistics(*game);
        SetPlayerStrategy(*game, 0, odds.kind);
        InitPlayers(*game, rules);
        for (int32_t i = 0; i < kTurns; ++i) {
            PlayTurn(*game, 0, rules, rng);
        }
        const auto& sums = game->Statistics.SumHistogram[0];
        int64_t below = 0;
        int64_t above = 0;
        // Six sixes make 36, the highest sum. A sum of exactly 30 goes into neither total and is
        // read straight from its own entry below.
        for (int32_t sum = 0; sum <= 36; ++sum) {
            below += sum < 30 ? sums[static_cast<size_t>(sum)] : 0;
            above += sum > 30 ? sums[static_cast<size_t>(sum)] : 0;
        }
        const auto share = [](int64_t count) { return static_cast<double>(count) / kTurns; };
        EXPECT_NEAR(MeanSum(game->Statistics, 0), odds.meanSum, 0.012) << "kind " << odds.kind;
        // For a share near one half, a million turns give a standard error of about 0.0005, so
        // 0.002 allows roughly four of them.
        EXPECT_NEAR(share(below), odds.below, 0.002) << "kind " << odds.kind;
        EXPECT_NEAR(share(sums[30]), odds.at, 0.002) << "kind " << odds.kind;
        EXPECT_NEAR(share(above), odds.above, 0.002) << "kind " << odds.kind;
    }
}

}  // namespace
}  // namespace vandrel
