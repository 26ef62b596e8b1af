#pragma once

#include <cstdint>
#include <optional>

#include "play/seat_turn.h"
#include "play/suggestion.h"

namespace vandrel {

// A decision of a seat after a roll: roll again with the dice set aside, or write the phase down.
enum class Decision : uint8_t {
    RollAgain,
    WriteDown,
};

// What the session asks about a person's moves, when something wants a say in them (the exact
// analysis of the game). The computer's moves are never asked about.
class MoveAdvisor {
public:
    // Makes the move of "Vorschlag" on `dice`, a copy of the seat's, which the session then plays;
    // nothing, with `dice` untouched, leaves it to the move suggestion.
    virtual std::optional<Proposal> Propose(int32_t seat, SeatTurn& dice) = 0;
    // Before the seat's decision is carried out; false takes it back before anything changed.
    virtual bool ApproveDecision(int32_t seat, Decision decision) = 0;

protected:
    ~MoveAdvisor() = default;
};

}  // namespace vandrel
