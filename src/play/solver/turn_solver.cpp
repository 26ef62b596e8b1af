/*
 * Runs the same backward recursion over a turn with three kinds of table entry: a value with its
 * slope for best play, a plain double for a fixed play, and a chance per outcome for the odds. The
 * recursion only adds entries and scales them by roll chances, so an entry type needs no more than
 * += and a product with a double on its left. TurnSolver keeps its work tables between calls,
 * while the other functions build theirs anew.
 */
#include "turn_solver.h"

#include "play/solver/turn_choices.h"
#include "play/solver/turn_recursion.h"

namespace vandrel {

namespace {

// A value together with its slope against the value of the zero outcome, and what the other
// outcomes add to it and leave short of one (TurnSolve).
struct SlopedValue {
    double Value = 0.0;
    double Slope = 0.0;
    double Won = 0.0;
    double Lost = 0.0;

    SlopedValue& operator+=(const SlopedValue& other) {
        Value += other.Value;
        Slope += other.Slope;
        Won += other.Won;
        Lost += other.Lost;
        return *this;
    }
    friend SlopedValue operator*(double weight, const SlopedValue& v) {
        return {weight * v.Value, weight * v.Slope, weight * v.Won, weight * v.Lost};
    }
};

double ValueOf(const SlopedValue& v) {
    return v.Value;
}

// The chance of every outcome from a decision point on, summed in long double: the odds of a
// rare loss enter expected numbers of turns divided by that rarity, and their error only comes
// from the rounded chances of single rolls then.
struct Odds {
    std::array<long double, kOutcomeCount> P{};

    Odds& operator+=(const Odds& other) {
        for (size_t i = 0; i < P.size(); ++i) {
            P[i] += other.P[i];
        }
        return *this;
    }
    friend Odds operator*(double weight, const Odds& odds) {
        Odds scaled;
        for (size_t i = 0; i < odds.P.size(); ++i) {
            scaled.P[i] = static_cast<long double>(weight) * odds.P[i];
        }
        return scaled;
    }
};

// A turn that has already ended: the whole chance sits on one outcome, and the recursion mixes
// such arrays into the odds of earlier points.
Odds Certain(int32_t outcome) {
    Odds odds;
    odds.P[static_cast<size_t>(outcome)] = 1.0L;
    return odds;
}

template <typename Decide>
OutcomeArray OutcomeOdds(const TurnRules& rules, const Decide& decide) {
    // On the heap because of its size: the summing table alone has 6 * 7 * 37 entries of 73 long
    // doubles each.
    auto tables = std::make_unique<TurnTablesOf<Odds>>();
    WorkTurnBackwards(rules, Certain, decide, *tables);
    OutcomeArray odds{};
    for (size_t i = 0; i < odds.size(); ++i) {
        // Rounding to double waits until here, after all the sums are done.
        odds[i] = static_cast<double>(tables->Start(rules).P[i]);
    }
    return odds;
}

}  // namespace

struct TurnSolver::Scratch {
    TurnTablesOf<SlopedValue> Tables;
};

TurnSolver::TurnSolver(const TurnRules& rules)
    : rules_(rules), scratch_(std::make_unique<Scratch>()) {}

TurnSolver::~TurnSolver() = default;

TurnSolve TurnSolver::Solve(const OutcomeArray& worth, TurnTables* tables) {
    // The zero outcome alone carries slope 1, so weighting by roll chances turns the slope at the
    // start into the chance of ending there. Another outcome worth 0.75 begins as Won 0.75 and
    // Lost 0.25; reached with chance 0.2 it adds 0.15 and 0.05, which together give back the 0.2.
    const auto outcomeValue = [&worth](int32_t outcome) {
        const double value = worth[static_cast<size_t>(outcome)];
        return outcome == kZeroOutcome ? SlopedValue{value, 1.0, 0.0, 0.0}
                                       : SlopedValue{value, 0.0, value, 1.0 - value};
    };
    // Each call overwrites these tables, so one solver must not run two calls at the same time.
    TurnTablesOf<SlopedValue>& work = scratch_->Tables;
    WorkTurnBackwards(rules_, outcomeValue, DecideBest{rules_}, work);
    if (tables != nullptr) {
        // Walks both nested arrays in step down to the entries, recognised by their Value member,
        // and keeps that number only. The lambda receives itself as an argument because it has no
        // name to call itself by.
        const auto copy = [](const auto& from, auto& to, const auto& self) -> void {
            if constexpr (requires { from.Value; }) {
                to = from.Value;
            } else {
                for (size_t i = 0; i < from.size(); ++i) {
                    self(from[i], to[i], self);
                }
            }
        };
        copy(work.Unchanged, tables->Unchanged, copy);
        copy(work.WriteDown, tables->WriteDown, copy);
        copy(work.CollectWriteDown, tables->CollectWriteDown, copy);
        copy(work.Summing, tables->Summing, copy);
        copy(work.Collecting, tables->Collecting, copy);
    }
    const SlopedValue& start = work.Start(rules_);
    return {start.Value, start.Slope, start.Won, start.Lost};
}

TurnTables FixedPlayTables(const TurnRules& rules, const Opponent& play,
                           const OutcomeArray& worth) {
    TurnTables tables;
    WorkTurnBackwards(
        rules, [&worth](int32_t outcome) { return worth[static_cast<size_t>(outcome)]; },
        DecideAsFixedPlay{rules, play}, tables);
    return tables;
}

OutcomeArray FixedPlayOutcomeOdds(const TurnRules& rules, const Opponent& play) {
    return OutcomeOdds(rules, DecideAsFixedPlay{rules, play});
}

// Odds over outcomes have no order to choose by, so the finished values in `guide` settle the
// decisions.
OutcomeArray GuidedOutcomeOdds(const TurnRules& rules, const TurnTables& guide) {
    return OutcomeOdds(rules, DecideByGuide{rules, guide});
}

}  // namespace vandrel
