#pragma once

#include <cstdint>
#include <vector>

#include "engine/rule_settings.h"
#include "play/record/game_record.h"
#include "play/seat_turn.h"

namespace vandrel {

// The moves that carry a seat's dice from `before` to a proposal made on a copy of them (the move
// suggestion's, the analysis's choice): first every die put back, then every die set aside, each
// in die order.
std::vector<RecordEvent> DiceChangeEvents(const SeatTurn& before, const SeatTurn& after,
                                          const RuleSettings& rules, int32_t seat);

}  // namespace vandrel
