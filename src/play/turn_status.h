#pragma once

#include <cstdint>
#include <string>

#include "engine/rule_settings.h"
#include "play/seat_turn.h"

namespace vandrel {

// Who moves, for the status line: the seat's name, and the name of the seat that pays what it
// collects (the seat itself when it plays alone).
struct SeatNames {
    std::string own;
    std::string next;
};

// What the seat to move may do now, in German, for the status bar: "Anna ist am Zug: würfeln",
// "Anna ist am Zug: mindestens einen Würfel herausnehmen oder aufschreiben", and in the
// collection phase whose points the collected dice cost ("Augenzahl 3 sammeln: jede 3 wird HAL
// abgezogen"). A seat the computer plays only says that the computer is playing it; a seat whose
// game is over says so and names the key for a new game. Names are UTF-8.
std::string TurnStatusText(const SeatTurn& turn, const RuleSettings& rules, const SeatNames& names,
                           bool computerPlays);

}  // namespace vandrel
