#pragma once

#include <cstdint>

#include "play/solver/opponent.h"
#include "play/solver/position_values.h"
#include "play/solver/turn_rules.h"
#include "play/solver/two_seat_solution.h"

namespace vandrel {

// What the computer opponent does at a position of its turn: the dice to set aside (bit n - 1 for
// die n), 0 to write down. Best play needs the two-seat solution, solved at least up to both
// seats' points (`own`, the computer's at its turn's start, and `other`); a fixed play needs
// none. Once solved, a best-play choice takes well under a millisecond.
uint32_t OpponentChoice(const TurnRules& rules, const Opponent& opponent,
                        const TwoSeatSolution* bothBest, int32_t own, int32_t other,
                        const TurnPosition& position);

// How strong the opponent is: the win chances of a game with `start` points each between it and
// best play, each seat moving first once. Blocking (SolvedForTwoSeats, SolvedAgainstComputer).
struct OpponentStrength {
    double bestFirst = 0.0;      // best play's chance, moving first against the opponent
    double opponentFirst = 0.0;  // the opponent's chance, moving first against best play
};
OpponentStrength StrengthOf(const TurnRules& rules, const Opponent& opponent, int32_t start);

}  // namespace vandrel
