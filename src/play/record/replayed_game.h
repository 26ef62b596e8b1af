#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/rule_settings.h"
#include "play/score_book.h"
#include "play/seat_turn.h"

namespace vandrel {

// A game as far as its events have been applied: what the play panels and the score sheet show.
struct ReplayedGame {
    RuleSettings Rules;
    std::vector<std::string> Names;
    std::vector<SeatTurn> Turns;  // one per seat
    ScoreBook Book;
    int32_t SeatToMove = 0;  // the one that rolled last, the next one when a turn is finished
};

}  // namespace vandrel
