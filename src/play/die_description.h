#pragma once

#include <string>

#include "play/seat_turn.h"

namespace vandrel {

// How a screen reader names a die: its number, its pips in words and where it lies ("Würfel 3:
// fünf Augen, im Becher", "… herausgenommen", "… liegt fest"); empty for a die out of play.
std::string DieName(int dieNumber, const PlayDie& die);

// What a click or the die's digit key does with it now.
std::string DieDescription(int dieNumber, const PlayDie& die);

}  // namespace vandrel
