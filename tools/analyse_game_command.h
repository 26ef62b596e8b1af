#pragma once

#include <string>
#include <string_view>

#include "stats_options.h"

namespace vandrel {

// What --analyse-game made of its file: the analysis as text or JSON, or why there is none (one
// line in German, for standard error).
struct GameFileAnalysis {
    std::string output;
    std::string error;
};

// Reads the record in the file at `path` as the game reads its own (a plain file only, never
// through a link, a FIFO or a device; a size limit) and analyses the game it holds, the computer
// opponent valued as `opponent`.
GameFileAnalysis AnalyseGameFile(std::string_view path, StatsFormat format,
                                 const Opponent& opponent);

}  // namespace vandrel
