#pragma once

#include <cstdint>
#include <memory>

#include "play/solver/best_response_solution.h"
#include "play/solver/one_player_solution.h"
#include "play/solver/turn_rules.h"
#include "play/solver/two_seat_solution.h"

namespace vandrel {

// The one-player solution for these rules, solved at least up to `points`. Each rule setting is
// solved once per run and kept (a setting asked for with more points is solved again, further);
// safe to call from any thread, and a caller may keep the result as long as it likes.
std::shared_ptr<const OnePlayerSolution> SolvedForOnePlayer(const TurnRules& rules, int32_t points);

// The same for two seats, both seats' points up to `points`, both playing best, and for a seat
// playing best against a computer that follows a fixed play. Each takes a tenth of a second for
// the default rules and up to a second for a hundred points: call them away from the window
// thread.
std::shared_ptr<const TwoSeatSolution> SolvedForTwoSeats(const TurnRules& rules, int32_t points);
std::shared_ptr<const BestResponseSolution> SolvedAgainstComputer(
    const TurnRules& rules, int32_t points, const Opponent& opponent = Opponent::Suggestion());

}  // namespace vandrel
