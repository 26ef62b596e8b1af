#pragma once

#include <QRandomGenerator>

#include "ui/app/game_windows.h"

namespace vandrel::testing {

// The computer plays the turns it was given to the end, one tick after the other.
void RunComputer(GameWindows& game);

// One move of a person at the seat whose turn it is, chosen at random, as the panel's controls
// make it, refused moves included. The computer's turn (or the rest of it) is played to its end; a
// game that is over starts anew for both seats.
void PlayRandomMove(GameWindows& game, QRandomGenerator& chooser);

}  // namespace vandrel::testing
