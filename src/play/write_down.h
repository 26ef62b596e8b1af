#pragma once

#include <cstdint>

#include "engine/rule_settings.h"
#include "play/refusal.h"
#include "play/score_book.h"
#include "play/seat_turn.h"

namespace vandrel {

// What a write-down did.
struct WriteDownResult {
    Refusal refusal = Refusal::None;
    // The entry the panel shows: the excess over the limit after summing, minus the collected pips
    // after collecting.
    int32_t entry = 0;
    // The turn is finished and counted; false when collecting follows in the same turn.
    bool turnEnded = false;
};

// The seat that pays what a seat collects: the other one of two seats, the seat itself alone.
int32_t NextSeat(int32_t seat, const RuleSettings& rules);

// Scores the phase just played into the book. Summing: a sum at or below the limit costs the
// difference and ends the turn with an unchanged row for the next seat; a sum above it goes on to
// collect the excess. Collecting: the next seat loses the collected pips and the turn ends. At
// the end of a turn the seat's game is over when its total is below zero, and the turn is
// counted; the phase stays until EndTurn, so that what happens at the end of a turn (the
// highscore offer) still sees the phase that was played. A computer leaves its dice lying so
// that its result stays visible; a person's dice go back into the cup.
WriteDownResult WriteDown(SeatTurn& turn, const RuleSettings& rules, int32_t seat, ScoreBook& book,
                          bool computerPlays);

// The turn is over: the seat waits for its next first roll.
void EndTurn(SeatTurn& turn);

}  // namespace vandrel
