#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "play/solver/turn_rules.h"

namespace vandrel {

// Two seats' chances are solved pair of points by pair of points, each by an iteration that
// stops where the plays no longer move the chances by more than this: closer than that, a change
// of play is a tie broken by rounding, not a better play.
inline constexpr double kSettledChance = 1e-13;

// A first guess at a pair's chance from the pairs with a point less, which are solved already:
// carried on in a straight line. `chance(own, other)` reads a solved chance.
template <typename Chance>
double GuessFromNeighbours(const Chance& chance, int32_t own, int32_t other) {
    if (own > 0 && other > 0) {
        return std::clamp(
            chance(own - 1, other) + chance(own, other - 1) - chance(own - 1, other - 1), 0.0, 1.0);
    }
    if (own > 0) {
        return chance(own - 1, other);
    }
    return other > 0 ? chance(own, other - 1) : 0.5;
}

// The chance that the seat to move wins, when each seat's turn (under fixed plays) hands over with
// the points unchanged with chance `stays`, and otherwise ends worth `won` to the seat that played
// it and `lost` short of that (TurnSolve: the chance of each other outcome times its worth and
// times one less it). With x for the mover, y for the other when it is to move:
//
//   x = won + stays (1 - y),   1 - y = otherLost + otherStays x,
//   x = (won + stays otherLost) / (won + stays otherLost + lost + stays otherWon),
//
// since the denominator is 1 - stays otherStays. In this form every term is a sum of products of
// numbers at least zero: the chance stays in [0, 1] however near one both seats' `stays` come,
// and the mover's and the other's chances add up to one. When neither seat's play can ever end
// the game (the denominator is zero) neither wins: one half, as a tie.
inline double MoverWinChance(double won, double lost, double stays, double otherWon,
                             double otherLost) {
    const double wins = won + stays * otherLost;
    const double loses = lost + stays * otherWon;
    const double all = wins + loses;
    return all > 0.0 ? std::clamp(wins / all, 0.0, 1.0) : 0.5;
}

// What each outcome of a turn is worth to the seat that plays it, with `own` and `other` points
// before the turn and `zero` the worth of losing nothing. `nextMoves(own, other)` is the win
// chance of the seat that moves next, with `own` points against `other`. Losing puts the seat
// out when its points fall below zero; collecting puts the other seat out the same way.
template <typename NextMoves>
OutcomeArray WorthOfOutcomes(const NextMoves& nextMoves, int32_t own, int32_t other, double zero) {
    OutcomeArray worth{};
    worth[kZeroOutcome] = zero;
    for (int32_t points = 1; points <= kMostPoints; ++points) {
        worth[static_cast<size_t>(LoseOutcome(points))] =
            own - points < 0 ? 0.0 : 1.0 - nextMoves(other, own - points);
        worth[static_cast<size_t>(CollectOutcome(points))] =
            other - points < 0 ? 1.0 : 1.0 - nextMoves(other - points, own);
    }
    return worth;
}

}  // namespace vandrel
