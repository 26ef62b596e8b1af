#pragma once

#include "engine/rule_settings.h"
#include "play/seat_turn.h"

namespace vandrel {

// What the computer proposes after a roll.
enum class Proposal : uint8_t {
    Nothing,    // no roll yet in this phase
    RollAgain,  // the dice it keeps are on the table
    WriteDown,  // the dice it keeps are on the table and it stops: the phase is to be written down
};

// The computer's decision for the seat's next move. The player's free choices since the last roll
// are taken back first, so asking twice gives the same answer. Collecting: every die showing the
// number is set aside, and it rolls on while that found one, dice remain and rolls are left.
// Summing: the expected-sum maximiser of the automatic player decides which dice to keep; it stops
// when the cup is empty or the rolls are used up.
Proposal Suggest(SeatTurn& turn, const RuleSettings& rules);

}  // namespace vandrel
