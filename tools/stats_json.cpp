#include "stats_json.h"

#include <array>
#include <charconv>

namespace vandrel {

namespace {

// Shortest text that reads back as the same double.
std::string Number(double value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

template <typename Row>
std::string Counts(const Row& row, size_t first, size_t last) {
    std::string out = "[";
    for (size_t i = first; i <= last; ++i) {
        if (i > first) {
            out += ", ";
        }
        out += std::to_string(row[i]);
    }
    return out + "]";
}

}  // namespace

std::string JsonNumber(double value) {
    return Number(value);
}

std::string StatisticsJson(const TAutoGame& game, const RuleSettings& rules, uint64_t seed) {
    const TAutoStatistics& stats = game.Statistics;
    std::string out = "{\"games\": " + std::to_string(stats.GameCount) +
                      ", \"seed\": " + std::to_string(seed) +
                      ", \"rules\": {\"dice\": " + std::to_string(rules.DiceCount) +
                      ", \"limit\": " + std::to_string(rules.Limit) +
                      ", \"start\": " + std::to_string(rules.StartPoints) + "}, \"slots\": [";
    for (int32_t p = 0; p < game.SlotCount; ++p) {
        const auto s = static_cast<size_t>(p);
        if (p > 0) {
            out += ", ";
        }
        out += "{\"slot\": " + std::to_string(p) +
               ", \"strategy\": " + std::to_string(game.Slots[s].Strategy) +
               ", \"turns\": " + std::to_string(stats.TurnCounts[s]) +
               ", \"games\": " + std::to_string(stats.GamesPlayed[s]) +
               ", \"sum_histogram\": " + Counts(stats.SumHistogram[s], 0, kMaxSum) +
               ", \"collect_histogram\": " + Counts(stats.CollectHistogram[s], 0, kCollectCap) +
               ", \"places\": " +
               Counts(stats.PlaceCounts[s], 1, static_cast<size_t>(game.SlotCount)) +
               ", \"mean_sum\": " + Number(MeanSum(stats, p)) +
               ", \"mean_points\": " + Number(MeanPoints(stats, p, rules)) +
               ", \"mean_collected\": " + Number(MeanCollected(stats, p)) +
               ", \"mean_place\": " + Number(MeanPlace(stats, p)) + "}";
    }
    return out + "]}\n";
}

}  // namespace vandrel
