#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/rule_settings.h"

namespace vandrel {

inline constexpr int32_t kMaxSlots = 256;        // slots of an automatic game
inline constexpr int32_t kMaxPlayingSlots = 64;  // slots with sum and collection histograms
inline constexpr int32_t kMaxSum = 36;           // six dice showing six
inline constexpr int32_t kCollectCap = 72;       // collections of 72 or more share one entry

// What the automatic games have observed since the last clear, per player slot. Every count is
// 64 bits wide: a few hundred million games, or a few million long ones, would overflow 32.
struct TAutoStatistics {
    // Turns of the slot that ended with that pip sum.
    std::array<std::array<int64_t, kMaxSum + 1>, kMaxPlayingSlots> SumHistogram;
    // Turns of the slot that collected that many points from the next slot (72 = 72 or more).
    std::array<std::array<int64_t, kCollectCap + 1>, kMaxPlayingSlots> CollectHistogram;
    // Games in which the slot went out, which is every game it took part in.
    std::array<int64_t, kMaxSlots> GamesPlayed;
    // Games the slot finished on place 1..256 (1 = winner); column 0 is unused.
    std::array<std::array<int64_t, kMaxSlots + 1>, kMaxSlots> PlaceCounts;
    int64_t GameCount;
    std::array<int64_t, kMaxSlots> TurnCounts;
    // Games still running after the cap of passes, whose remaining places went by points.
    int64_t CutOffGames;

    bool operator==(const TAutoStatistics&) const = default;
};

// Recording rules.
void RecordTurn(TAutoStatistics& stats, int32_t slot, int32_t sum, int32_t collected);
void RecordDeparture(TAutoStatistics& stats, int32_t slot, int32_t place);
inline void RecordGameEnd(TAutoStatistics& stats) {
    ++stats.GameCount;
}
inline void RecordCutOff(TAutoStatistics& stats) {
    ++stats.CutOffGames;
}
void ClearAll(TAutoStatistics& stats);
// Adds every count of `from` to `into`: the record of two runs taken together.
void AddAll(TAutoStatistics& into, const TAutoStatistics& from);

// Measures. MeanSum and MeanPoints rest on the slot's sum histogram adding up to its turns;
// SumsMatchTurns tells whether it does, and a broken record is still measured.
double MeanSum(const TAutoStatistics& stats, int32_t slot);
double MeanPoints(const TAutoStatistics& stats, int32_t slot, const RuleSettings& rules);
double MeanCollected(const TAutoStatistics& stats, int32_t slot);
double MeanPlace(const TAutoStatistics& stats, int32_t slot);
double PlacePercent(const TAutoStatistics& stats, int32_t slot, int32_t place);

// Whether the slot's sum histogram adds up to its turn count, which the record always keeps so.
// Where it does not, the statistics are broken: the reports tell it with this message.
bool SumsMatchTurns(const TAutoStatistics& stats, int32_t slot);
inline constexpr std::string_view kInconsistencyMessage = "Hier stimmt was nicht!!!";

}  // namespace vandrel
