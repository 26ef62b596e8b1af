#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "play/solver/one_player_solution.h"

namespace vandrel {

// The most start points --analyse solves for: a second or two and some 16 MB.
inline constexpr int32_t kMostAnalysedPoints = 1000;

// What best play and the move suggestion make of a one-player game from `start` points, as the
// lines that vandrel-stats --analyse prints, or as one JSON object.
// Why the analysis from `start` points cannot be printed: a game that never ends, or values not
// even certain to a whole turn (where a loss is so unlikely that a game lasts trillions of turns).
// Nothing when it can. The text prints each value with the decimals it holds, at most four; the
// JSON gives the bound on each value's error beside it.
std::optional<std::string> AnalysisRefusal(const OnePlayerSolution& solution, int32_t start);

std::string AnalysisText(const OnePlayerSolution& solution, int32_t start);
std::string AnalysisJson(const OnePlayerSolution& solution, int32_t start);

}  // namespace vandrel
