#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "play/solver/best_response_solution.h"
#include "play/solver/opponent_play.h"
#include "play/solver/two_seat_solution.h"

namespace vandrel {

// The most start points --analyse --seats 2 solves for: every pair of points up to it, both seats
// playing best and best play against the computer, in about two seconds.
inline constexpr int32_t kMostAnalysedSeatPoints = 100;

// The computer opponent chosen with --opponent and its strength against best play.
struct ChosenOpponent {
    Opponent opponent;
    OpponentStrength strength;
};

// Why the solutions cannot be printed: a chance up to `start` points (every cell of the table)
// that is no probability, outside [0, 1] or not a number. The solvers compute them in a form that
// stays inside; this is the check that nothing else is printed. No refusal: std::nullopt.
std::optional<std::string> TwoSeatAnalysisRefusal(const TwoSeatSolution& both,
                                                  const BestResponseSolution& computer,
                                                  int32_t start,
                                                  const std::optional<ChosenOpponent>& chosen);

// What two seats make of a game from `start` points each: both playing best, and best play against
// the move suggestion either way round, as the lines vandrel-stats --analyse --seats 2 prints or
// as one JSON object; `table` adds the win chance of the seat to move at every pair of points,
// `chosen` the chosen opponent against best play either way round. Both solutions must reach
// `start`.
std::string TwoSeatAnalysisText(const TwoSeatSolution& both, const BestResponseSolution& computer,
                                int32_t start, bool table,
                                const std::optional<ChosenOpponent>& chosen);
std::string TwoSeatAnalysisJson(const TwoSeatSolution& both, const BestResponseSolution& computer,
                                int32_t start, bool table,
                                const std::optional<ChosenOpponent>& chosen);

}  // namespace vandrel
