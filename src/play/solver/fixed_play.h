#pragma once

#include <cstdint>

#include "play/solver/cup_outcomes.h"
#include "play/solver/opponent.h"
#include "play/solver/position_values.h"
#include "play/solver/turn_rules.h"

namespace vandrel {

// The decisions of a fixed play (the move suggestion or a strategy kind) at the play panel.
//
// Summing, a strategy decides as in the automatic game, from the faces in the cup and the sum of
// all dice; the panel's rules then end the phase where the automatic game would roll on: when it
// sets every die in the cup aside, when it sets none aside (kind 4 content with its sum), or when
// no roll is left. Collecting, every fixed play sets aside every die showing N, as the
// suggestion does.

// The dice to set aside at the position (bit n - 1 for die n); 0 means writing down. The
// position must be one the rules can reach (ValueChoices lists its choices).
uint32_t FixedPlayChoice(const TurnRules& rules, const Opponent& play,
                         const TurnPosition& position);

// The same for a roll of the solver's: after roll `rollsMade` with `cup` dice rolled showing
// `roll` and `pipsAside` pips on the table from earlier rolls. Count 0 means writing down.
KeepOption FixedPlaySumming(const TurnRules& rules, const Opponent& play, int32_t rollsMade,
                            int32_t cup, int32_t pipsAside, const CupOutcome& roll);

}  // namespace vandrel
