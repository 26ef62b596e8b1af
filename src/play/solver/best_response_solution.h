#pragma once

#include <cstdint>
#include <vector>

#include "play/solver/opponent.h"
#include "play/solver/turn_rules.h"
#include "play/solver/turn_tables.h"

namespace vandrel {

// Two seats, one of them the computer, which follows a fixed play (the move suggestion or a
// strategy kind): the chance that the other seat wins when it plays best against that known play.
// A seat is out at the end of its own turn with its points below zero, as for two seats that both
// play best.
//
// A fixed play does not look at the points, so how its turn ends has the same odds everywhere;
// its seat's chance is a plain sum over them. X(a, b) for the best seat to move with a points
// against b, Y(b, a) for the computer to move: a turn that costs and takes nothing hands over
// with the points unchanged, so each X(a, b) is the fixed point of its best turn with
// Y(b, a) = S + q (1 - X(a, b)) folded in (q the fixed play's chance of such a turn), found by
// Newton's method on a convex, piecewise linear map as for one player.
class BestResponseSolution {
public:
    // Throws std::invalid_argument for rules outside AreSolvable, negative points or an opponent
    // that is no fixed play.
    BestResponseSolution(const TurnRules& rules, int32_t mostPoints,
                         const Opponent& opponent = Opponent::Suggestion());

    const TurnRules& Rules() const { return rules_; }
    const Opponent& Against() const { return opponent_; }
    int32_t MostPoints() const { return mostPoints_; }

    // The best seat's chance when it is to move with `own` points against the computer's `other`:
    // 0 when `own` is below zero, 1 when only `other` is. Points above MostPoints():
    // std::out_of_range.
    double WinChance(int32_t own, int32_t other) const;

    // The computer's chance when it is to move with `own` points against the best seat's `other`.
    double OpponentWinChance(int32_t own, int32_t other) const;

    // The value of every decision point of the best seat's turn, in its win chance. Worked out on
    // each call (well under a millisecond). Points outside 0..MostPoints(): std::out_of_range.
    TurnTables Tables(int32_t own, int32_t other) const;

private:
    OutcomeArray Worth(int32_t own, int32_t other, double zero) const;
    size_t Cell(int32_t own, int32_t other) const;
    void CheckSolved(int32_t own, int32_t other) const;
    // One of the two tables, with the seats below zero.
    double Chance(const std::vector<double>& table, int32_t own, int32_t other) const;

    TurnRules rules_;
    Opponent opponent_;
    int32_t mostPoints_;
    std::vector<double> best_;            // X: [own * (mostPoints + 1) + other]
    std::vector<double> opponentChance_;  // Y, the same way
};

}  // namespace vandrel
