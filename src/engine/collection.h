#pragma once

#include <cstdint>

#include "engine/dice_set.h"
#include "engine/packed_dice.h"
#include "engine/random.h"
#include "engine/rule_settings.h"

namespace vandrel {

// The automatic collection phase for a pip number (the excess of a turn's sum over the limit):
// roll all dice, set aside every die showing the face, roll the rest, and so on until a roll
// brings no match or the cup is empty. A pass that sets aside every die starts a new pass with
// all dice. Returns face times the number of dice set aside over all passes; 0 for a face that
// no die can show. Faces below 1 collect nothing.
int32_t CollectPips(TDiceSet& set, int32_t face, const RuleSettings& rules, Random& rng);

// The same on the packed dice of the automatic game's turn loop.
int32_t CollectPips(PackedDice& dice, int32_t face, Random& rng);

}  // namespace vandrel
