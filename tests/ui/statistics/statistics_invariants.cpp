/*
 * Checks that the counters of an automatic run's statistics fit together, for tests that cannot
 * know the exact numbers. WholeGameViolation first compares each slot's histograms and places with
 * its own turns and games, then adds up each place over all slots, and stops at the first mismatch
 * with a text for the test's message. AllZero is the check for a cleared record. Both rest on
 * Total, which adds up one row of counters.
 */
#include "statistics_invariants.h"

#include <numeric>

namespace vandrel {

namespace {

template <typename Row>
int64_t Total(const Row& row) {
    // The 64-bit start value makes the whole sum 64-bit, whatever type the row's counters have.
    return std::accumulate(row.begin(), row.end(), int64_t{0});
}

}  // namespace

QString WholeGameViolation(const TAutoStatistics& stats, int32_t slotCount) {
    for (int32_t s = 0; s < slotCount; ++s) {
        const auto slot = static_cast<size_t>(s);
        const int64_t turns = stats.TurnCounts[slot];
        // Each turn is entered once in this histogram and once in the collection histogram, so
        // either row adds up to the turns.
        if (Total(stats.SumHistogram[slot]) != turns) {
            return QStringLiteral("slot %1: sum histogram differs from its turns").arg(s);
        }
        if (Total(stats.CollectHistogram[slot]) != turns) {
            return QStringLiteral("slot %1: collection histogram differs from its turns").arg(s);
        }
        if (Total(stats.PlaceCounts[slot]) != stats.GamesPlayed[slot]) {
            return QStringLiteral("slot %1: places differ from its games").arg(s);
        }
        if (stats.GamesPlayed[slot] != stats.GameCount) {
            return QStringLiteral("slot %1: played %2 of %3 games")
                .arg(s)
                .arg(stats.GamesPlayed[slot])
                .arg(stats.GameCount);
        }
        // Playing a game takes a slot at least one turn.
        if (stats.GameCount > 0 && turns < stats.GameCount) {
            return QStringLiteral("slot %1: fewer turns than games").arg(s);
        }
    }
    // Places count from 1. Together with the row totals above this leaves nothing for other
    // entries: 6 slots in 10 games have 60 places, and 6 places taken 10 times use them all up.
    for (int32_t place = 1; place <= slotCount; ++place) {
        int64_t onPlace = 0;
        for (int32_t s = 0; s < slotCount; ++s) {
            onPlace += stats.PlaceCounts[static_cast<size_t>(s)][static_cast<size_t>(place)];
        }
        if (onPlace != stats.GameCount) {
            return QStringLiteral("place %1 taken %2 times in %3 games")
                .arg(place)
                .arg(onPlace)
                .arg(stats.GameCount);
        }
    }
    return {};
}

bool AllZero(const TAutoStatistics& stats) {
    int64_t any = stats.GameCount;
    for (const auto& row : stats.SumHistogram) {
        // A nonzero total leaves a bit set in the result for good. This relies on counters not
        // being negative, as two that cancel out would add up to 0.
        any |= Total(row);
    }
    for (const auto& row : stats.CollectHistogram) {
        any |= Total(row);
    }
    for (const auto& row : stats.PlaceCounts) {
        any |= Total(row);
    }
    any |= Total(stats.GamesPlayed) | Total(stats.TurnCounts);
    return any == 0;
}

}  // namespace vandrel
