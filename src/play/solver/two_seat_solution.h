#pragma once

#include <cstdint>
#include <vector>

#include "play/solver/turn_rules.h"
#include "play/solver/turn_tables.h"

namespace vandrel {

// Two seats, both playing best: the chance that the seat to move wins, that is, that the other
// seat is out first. A seat is out at the end of its own turn with its points below zero; a
// collection that pushes the other seat below zero therefore wins at once (the other seat is out
// at the end of its next turn, whatever it scores, and the collecting seat is safe until then).
//
// W(a, b) for the seat to move with a points against b. A turn that costs and takes nothing
// hands over with the points unchanged, so W(a, b) and W(b, a) are solved together: each seat's
// best play against the other's current play (a linear pair for fixed plays), until neither
// play changes.
class TwoSeatSolution {
public:
    // Throws std::invalid_argument for rules outside AreSolvable or negative points.
    TwoSeatSolution(const TurnRules& rules, int32_t mostPoints);

    const TurnRules& Rules() const { return rules_; }
    int32_t MostPoints() const { return mostPoints_; }

    // 0 when `own` is below zero (the seat is out at the end of this turn), 1 when only `other`
    // is. Points above MostPoints(): std::out_of_range.
    double WinChance(int32_t own, int32_t other) const;

    // The value of every decision point of a turn, in win chance of the seat to move. Worked out
    // on each call (well under a millisecond). Points outside 0..MostPoints(): std::out_of_range.
    TurnTables Tables(int32_t own, int32_t other) const;

private:
    OutcomeArray Worth(int32_t own, int32_t other, double zero) const;
    size_t Cell(int32_t own, int32_t other) const;
    double& At(int32_t own, int32_t other) { return win_[Cell(own, other)]; }

    TurnRules rules_;
    int32_t mostPoints_;
    std::vector<double> win_;  // [own * (mostPoints + 1) + other]
};

}  // namespace vandrel
