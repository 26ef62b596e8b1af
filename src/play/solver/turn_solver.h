#pragma once

#include <memory>

#include "play/solver/opponent.h"
#include "play/solver/turn_rules.h"
#include "play/solver/turn_tables.h"

namespace vandrel {

// The best play of one turn, for given values of its outcomes. The value of the zero outcome
// (a turn that costs and takes nothing) is usually the very thing being solved for, since such
// a turn leads back to the same points; the slope says how much the turn's value moves with it.
struct TurnSolve {
    double Value = 0.0;  // the turn from its first roll
    double Slope = 0.0;  // the chance of the zero outcome under this play
    // The turns that end with another outcome, summed apart so that a chance built from them
    // needs no difference of nearly equal numbers: the chance of each such outcome times its worth
    // (Won) and times one less its worth (Lost). For worths in [0, 1] both are at least zero, and
    // Won + Lost + Slope is one up to rounding.
    double Won = 0.0;
    double Lost = 0.0;
};

class TurnSolver {
public:
    explicit TurnSolver(const TurnRules& rules);
    ~TurnSolver();
    TurnSolver(const TurnSolver&) = delete;
    TurnSolver& operator=(const TurnSolver&) = delete;

    // Best play for outcome values `worth`; fills `tables` when given.
    TurnSolve Solve(const OutcomeArray& worth, TurnTables* tables = nullptr);

    const TurnRules& Rules() const { return rules_; }

private:
    struct Scratch;
    TurnRules rules_;
    std::unique_ptr<Scratch> scratch_;
};

// The value of every decision point when the player follows a fixed play (the move suggestion or
// a strategy kind).
TurnTables FixedPlayTables(const TurnRules& rules, const Opponent& play, const OutcomeArray& worth);

// How likely each outcome of a turn is when the player follows a fixed play, and when he plays
// best by `guide` (tables of TurnSolver::Solve).
OutcomeArray FixedPlayOutcomeOdds(const TurnRules& rules, const Opponent& play);
OutcomeArray GuidedOutcomeOdds(const TurnRules& rules, const TurnTables& guide);

}  // namespace vandrel
