#pragma once

#include <cstdint>

#include "engine/packed_dice.h"

namespace vandrel {

// ChooseDiceToSetAside for the dice in the cup, looked up in a table of every possible cup that is
// worked out on first use (about 56,000 cups, a few milliseconds; safe from any thread). The
// automatic player decides after each of its rolls, and a lookup costs far less than sorting the
// dice each time. Returns the dice to set aside as bits of dice.InCup; faces outside 1..6 count as
// the nearest face.
uint32_t LookUpDiceToSetAside(const PackedDice& dice);

}  // namespace vandrel
