/*
 * Fills the statistics of an automatic game with counts beyond 32 bits and checks that the JSON
 * text shows them undamaged.
 */
#include "stats_json.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vandrel {
namespace {

class StatsJsonTest : public ::testing::Test {
protected:
    // Must stay declared before game, which refers to the object it holds: members are initialised
    // in the order of declaration.
    std::unique_ptr<TAutoGame> owner = std::make_unique<TAutoGame>();
    TAutoGame& game = *owner;
    RuleSettings rules;

    void SetUp() override { SetPlayerStrategy(game, 0, 5); }

    bool Has(const std::string& json, const std::string& part) {
        return json.find(part) != std::string::npos;
    }
};

TEST_F(StatsJsonTest, CountsBeyondThirtyTwoBitsAreWrittenWhole) {
    // 2^31 + 7 = 2147483655 is too large for int32_t. Its double, 4294967310, is too large for
    // uint32_t as well and would shrink to 14 if cut to 32 bits.
    constexpr int64_t kBig = (int64_t{1} << 31) + 7;
    TAutoStatistics& stats = game.Statistics;
    stats.GameCount = stats.GamesPlayed[0] = stats.PlaceCounts[0][1] = kBig;
    // All turns are booked under sum 30, so the mean must be exactly 30.
    stats.TurnCounts[0] = stats.SumHistogram[0][30] = stats.CollectHistogram[0][0] = 2 * kBig;
    const std::string json = StatisticsJson(game, rules, 1, 3);
    EXPECT_TRUE(Has(json, "{\"games\": 2147483655, ")) << json;
    EXPECT_TRUE(Has(json, "\"seed\": 1, \"threads\": 3, \"block_games\": 4096, ")) << json;
    EXPECT_TRUE(Has(json, "\"turns\": 4294967310, \"games\": 2147483655, ")) << json;
    EXPECT_TRUE(Has(json, ", 4294967310, 0, 0, 0, 0, 0, 0]")) << json;  // sum 30 of 0..36
    EXPECT_TRUE(Has(json, "\"places\": [2147483655]")) << json;
    EXPECT_TRUE(Has(json, "\"mean_sum\": 30, ")) << json;
}

}  // namespace
}  // namespace vandrel
