/*
 * Keeps the counts of automatic games and derives means and percentages from them. The Record
 * functions raise counters as turns and departures happen, ClearAll and AddAll let separate runs
 * be counted apart and merged, and the measures read the histograms without changing them. Slots
 * and columns index fixed arrays unchecked, so callers must stay within the row and column bounds.
 */
#include "auto_statistics.h"

namespace vandrel {

namespace {

size_t Index(int32_t i) {
    return static_cast<size_t>(i);
}

// The sum of the slot's sum histogram: the turns it holds.
int64_t SumTotal(const TAutoStatistics& stats, int32_t slot) {
    int64_t total = 0;
    for (int64_t count : stats.SumHistogram[Index(slot)]) {
        total += count;
    }
    return total;
}

// The sum over the indices first..last of count / denominator * (index - offset), in ascending
// order; 0.0 for a zero denominator. Every mean of the statistics is one of these.
template <typename Row>
double WeightedMean(const Row& row, int32_t first, int32_t last, int64_t denominator,
                    int32_t offset = 0) {
    if (denominator == 0) {
        return 0.0;
    }
    // Each count becomes a share before it is weighted: one turn of 20 and three of 30 give 0.25 *
    // 20 + 0.75 * 30 = 27.5.
    double mean = 0.0;
    for (int32_t i = first; i <= last; ++i) {
        mean +=
            static_cast<double>(row[Index(i)]) / static_cast<double>(denominator) * (i - offset);
    }
    return mean;
}

}  // namespace

bool SumsMatchTurns(const TAutoStatistics& stats, int32_t slot) {
    // RecordTurn raises both sides together, so they differ only if the record was changed some
    // other way.
    return SumTotal(stats, slot) == stats.TurnCounts[Index(slot)];
}

void RecordTurn(TAutoStatistics& stats, int32_t slot, int32_t sum, int32_t collected) {
    // Needs a slot below kMaxPlayingSlots and a sum of 0 to kMaxSum; a negative value would turn
    // into a huge index.
    ++stats.SumHistogram[Index(slot)][Index(sum)];
    ++stats.TurnCounts[Index(slot)];
    // A collection of 100 lands in column 72, one of 0 in column 0.
    ++stats.CollectHistogram[Index(slot)][Index(collected < kCollectCap ? collected : kCollectCap)];
}

void RecordDeparture(TAutoStatistics& stats, int32_t slot, int32_t place) {
    ++stats.GamesPlayed[Index(slot)];
    // The place is the number of slots still in, the leaving one included: the first of four to go
    // out gets place 4.
    ++stats.PlaceCounts[Index(slot)][Index(place)];
}

// PlayGamesInBlocks clears copies of a game and later adds them back to it. A field left out here
// would have its old counts added again with each copy.
void ClearAll(TAutoStatistics& stats) {
    for (auto& row : stats.SumHistogram)
        row.fill(0);
    for (auto& row : stats.CollectHistogram)
        row.fill(0);
    stats.GamesPlayed.fill(0);
    for (auto& row : stats.PlaceCounts)
        row.fill(0);
    stats.GameCount = 0;
    stats.TurnCounts.fill(0);
    stats.CutOffGames = 0;
}

// A new field needs its line here too, or the counts of the helper copies are lost in the merge.
void AddAll(TAutoStatistics& into, const TAutoStatistics& from) {
    auto addRows = [](auto& to, const auto& rows) {
        for (size_t r = 0; r < rows.size(); ++r) {
            for (size_t c = 0; c < rows[r].size(); ++c) {
                to[r][c] += rows[r][c];
            }
        }
    };
    auto addRow = [](auto& to, const auto& row) {
        for (size_t c = 0; c < row.size(); ++c) {
            to[c] += row[c];
        }
    };
    addRows(into.SumHistogram, from.SumHistogram);
    addRows(into.CollectHistogram, from.CollectHistogram);
    addRow(into.GamesPlayed, from.GamesPlayed);
    addRows(into.PlaceCounts, from.PlaceCounts);
    into.GameCount += from.GameCount;
    addRow(into.TurnCounts, from.TurnCounts);
    into.CutOffGames += from.CutOffGames;
}

double MeanSum(const TAutoStatistics& stats, int32_t slot) {
    // The histogram's own total is the denominator, so the shares add up to 1 even where the turn
    // count disagrees.
    const int64_t total = SumTotal(stats, slot);
    return WeightedMean(stats.SumHistogram[Index(slot)], 0, kMaxSum, total);
}

double MeanPoints(const TAutoStatistics& stats, int32_t slot, const RuleSettings& rules) {
    const int64_t total = SumTotal(stats, slot);
    // Only sums below the limit cost points; the limit never exceeds the highest sum.
    const int32_t lastCosting = (rules.Limit <= kMaxSum ? rules.Limit : kMaxSum + 1) - 1;
    // Sums at or above the limit add nothing but still count as turns. With limit 30, one turn of
    // 28 and one of 31 give 0.5 * (28 - 30) = -1; the result is never positive.
    return WeightedMean(stats.SumHistogram[Index(slot)], 0, lastCosting, total, rules.Limit);
}

double MeanCollected(const TAutoStatistics& stats, int32_t slot) {
    // Turns without a collection lower the mean, and capped ones enter as 72, so the true mean may
    // be higher.
    return WeightedMean(stats.CollectHistogram[Index(slot)], 0, kCollectCap,
                        stats.TurnCounts[Index(slot)]);
}

double MeanPlace(const TAutoStatistics& stats, int32_t slot) {
    return WeightedMean(stats.PlaceCounts[Index(slot)], 1, kMaxSlots,
                        stats.GamesPlayed[Index(slot)]);
}

double PlacePercent(const TAutoStatistics& stats, int32_t slot, int32_t place) {
    const int64_t games = stats.GamesPlayed[Index(slot)];
    // Guards the division and keeps the unused column 0 from being read as a place.
    if (games == 0 || place < 1 || place > kMaxSlots) {
        return 0.0;
    }
    return static_cast<double>(stats.PlaceCounts[Index(slot)][Index(place)]) * 100 /
           static_cast<double>(games);
}

}  // namespace vandrel
