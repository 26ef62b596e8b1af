#pragma once

#include <cstdint>
#include <memory>

#include "play/solver/one_player_solution.h"
#include "play/solver/turn_rules.h"

namespace vandrel {

// The one-player solution for these rules, solved at least up to `points`. Each rule setting is
// solved once per run and kept (a setting asked for with more points is solved again, further);
// safe to call from any thread, and a caller may keep the result as long as it likes.
std::shared_ptr<const OnePlayerSolution> SolvedForOnePlayer(const TurnRules& rules, int32_t points);

}  // namespace vandrel
