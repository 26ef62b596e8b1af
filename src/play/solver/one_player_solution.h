#pragma once

#include <cstdint>
#include <vector>

#include "play/solver/turn_rules.h"
#include "play/solver/turn_tables.h"

namespace vandrel {

// One player alone: every point he loses or collects comes off his own total, and a game lasts
// as many turns as he finishes (the last one included). Solves, for every total from 0 up to a
// given one, the expected number of finished turns under best play and under the move
// suggestion, with the value of every decision point of a turn at each total.
//
// V(p) = 1 + E[V(p - loss)] with V below zero = 0. A turn that loses nothing leads back to p, so
// V(p) is the fixed point of x = 1 + max over plays of (a + b x): a convex, piecewise linear map
// with slopes below 1. Newton's method on it (policy iteration) climbs from below and stops at
// the exact fixed point after a few plays.
//
// Where a loss is very unlikely (six dice and a limit of 5: nearly every sum is far above it and
// collects nothing), V(p) runs into the billions and 1 - P(no loss) keeps no digit. The chances
// of loss are therefore always summed directly, never taken from 1; the turn is solved as its
// difference from the guess at V(p), in long double, where the choices' differences keep their
// digits; and every value comes with a bound on its error (rounding, and how far the play found
// may fall short of the best): callers that print a value check it against the digits they
// print. Where long double is no wider than double, the bounds widen with it.
class OnePlayerSolution {
public:
    // Throws std::invalid_argument for rules outside AreSolvable or negative points.
    OnePlayerSolution(const TurnRules& rules, int32_t mostPoints);

    const TurnRules& Rules() const { return rules_; }
    int32_t MostPoints() const { return static_cast<int32_t>(best_.size()) - 1; }

    // Expected finished turns from the start of a turn with these points; 0 below zero. Points
    // above MostPoints() are not solved: std::out_of_range.
    double ExpectedTurns(int32_t points) const;
    double ExpectedTurnsFollowingSuggestion(int32_t points) const;

    // Bounds on the error of the two values above: the exact value lies within this distance.
    // Infinite where the value is.
    double ExpectedTurnsError(int32_t points) const;
    double ExpectedTurnsFollowingSuggestionError(int32_t points) const;

    // Whether best play's values from these points on are known at least to a whole turn: false
    // where a game can last for ever or a loss is so rare that rounding leaves not even the whole
    // turns certain (a limit of 1 to 3 with six dice). Every analysis refuses such rules alike.
    bool ValuesHold(int32_t points) const { return ExpectedTurnsError(points) < 0.5; }

    // The value of every decision point of a turn at these points, in expected finished turns
    // counting this one.
    const TurnTables& Tables(int32_t points) const;

    // The chance of each loss 0..36 in one turn: best play at these points, and the suggestion
    // (which does not look at the points).
    std::vector<double> BestLossOdds(int32_t points) const;
    const std::vector<double>& SuggestionLossOdds() const { return suggestionLosses_; }

private:
    // Outcome values at p, in finished turns, when `zero` is V(p).
    OutcomeArray Worth(const std::vector<double>& values, int32_t points, double zero) const;

    TurnRules rules_;
    std::vector<double> best_;
    std::vector<double> suggestion_;
    std::vector<double> bestError_;
    std::vector<double> suggestionError_;
    std::vector<TurnTables> tables_;
    std::vector<double> suggestionLosses_;
};

// Mean of a distribution over losses 0, 1, 2, ...
double MeanLoss(const std::vector<double>& odds);

}  // namespace vandrel
