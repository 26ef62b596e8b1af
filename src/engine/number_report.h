#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/auto_statistics.h"
#include "engine/rule_settings.h"

namespace vandrel {

inline constexpr std::string_view kReportHeader =
    "Spieler   6  7  8  9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 "
    "33 34 35 36";

// The table of numbers of the statistics: the header, one row per slot with the per cent of its
// turns that ended with each sum 6..36, ten lines of measures with the slots side by side, and the
// number of games. Up to six slots this is exactly 18 lines (rows for absent slots stay empty);
// more slots push the measure lines down by one line each.
//
// Real numbers use decimalSeparator in place of the decimal point (the windows pass the locale's).
std::vector<std::string> NumberReport(const TAutoStatistics& stats, int32_t slotCount,
                                      const RuleSettings& rules,
                                      std::string_view decimalSeparator = ".");

// How many of the report's measures rest on a broken record: the mean sum and the mean points of
// every slot whose sum histogram does not add up to its turns (SumsMatchTurns), so that a broken
// slot is told once per measure.
int32_t BrokenMeasures(const TAutoStatistics& stats, int32_t slotCount);

// The line under the table that counts the games cut off at the cap of passes, whose places went by
// points instead of by play; empty when there were none.
std::string CutOffLine(const TAutoStatistics& stats);

}  // namespace vandrel
