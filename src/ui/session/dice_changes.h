#pragma once

#include <cstdint>
#include <vector>

#include "engine/rule_settings.h"
#include "play/record/game_record.h"
#include "play/seat_turn.h"

namespace vandrel {

// The dice a move outside the record's own moves (a suggestion, the analysis's choice) moved at a
// seat, as the record's moves that have the same effect: first every die put back, then every die
// set aside, each in die order.
std::vector<RecordEvent> DiceChangeEvents(const SeatTurn& before, const SeatTurn& after,
                                          const RuleSettings& rules, int32_t seat, bool byComputer);

}  // namespace vandrel
