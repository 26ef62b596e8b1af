#pragma once

#include <gtest/gtest.h>

#include <numeric>

#include "engine/auto_game.h"

namespace vandrel::testing {

// Every promise of the statistics record, for every slot in use: a slot's sum histogram and its
// collection histogram each add up to its turns, its places add up to its games, and it played
// at most every game.
inline void ExpectConsistentStatistics(const TAutoGame& game) {
    const TAutoStatistics& stats = game.Statistics;
    for (int32_t s = 0; s < game.SlotCount; ++s) {
        const auto i = static_cast<size_t>(s);
        const auto& sums = stats.SumHistogram[i];
        const auto& collects = stats.CollectHistogram[i];
        const auto& places = stats.PlaceCounts[i];
        EXPECT_EQ(std::accumulate(sums.begin(), sums.end(), int64_t{0}), stats.TurnCounts[i])
            << "slot " << s;
        EXPECT_EQ(std::accumulate(collects.begin(), collects.end(), int64_t{0}),
                  stats.TurnCounts[i])
            << "slot " << s;
        EXPECT_EQ(std::accumulate(places.begin(), places.end(), int64_t{0}), stats.GamesPlayed[i])
            << "slot " << s;
        EXPECT_LE(stats.GamesPlayed[i], stats.GameCount) << "slot " << s;
    }
}

// After `games` whole games of the slots in use, each place went to exactly one slot per game.
inline void ExpectEachPlaceHeldOncePerGame(const TAutoGame& game, int32_t games) {
    for (int32_t place = 1; place <= game.SlotCount; ++place) {
        int64_t holders = 0;
        for (int32_t s = 0; s < game.SlotCount; ++s) {
            holders +=
                game.Statistics.PlaceCounts[static_cast<size_t>(s)][static_cast<size_t>(place)];
        }
        EXPECT_EQ(holders, games) << "place " << place;
    }
}

}  // namespace vandrel::testing
