#pragma once

#include <string>

#include "play/analysis/game_analysis.h"

namespace vandrel {

// The analysis as text for a reader, in German (UTF-8, lines ending in "\n"). Numbers are written
// the same way whatever the locale (a decimal comma, "−" for minus), so the window's export and
// vandrel-stats give the same bytes for the same record.
std::string GameAnalysisText(const GameAnalysis& analysis);

// The analysis as one JSON object (UTF-8, ending in "\n"): numbers with a decimal point, written
// the same way whatever the locale.
std::string GameAnalysisJson(const GameAnalysis& analysis);

}  // namespace vandrel
