#pragma once

#include <array>
#include <cstdint>

#include "play/solver/cup_outcomes.h"
#include "play/solver/turn_recursion.h"
#include "play/solver/turn_tables.h"

namespace vandrel {

// The decisions after a roll, in both phases: best play by a table of values, and the move
// suggestion.

inline double ValueOf(double value) {
    return value;
}

// The best decision by the values in `tables`, for every pip count of a row at once. Writing down
// comes first and a later candidate replaces the best only when strictly better, so ties keep the
// earlier one. The pip counts are the inner loop: each keeps its own best, so the comparisons do
// not wait on each other.
template <typename Value>
void BestSumming(const TurnRules& rules, const TurnTablesOf<Value>& tables, int32_t rollsMade,
                 int32_t cup, const CupOutcome& roll, PipRange pips, SummingDecisions& decisions) {
    const auto first = static_cast<size_t>(pips.First);
    const auto last = static_cast<size_t>(pips.Last);
    for (size_t p = first; p <= last; ++p) {
        decisions[p] = KeepOption{};
    }
    if (!MayRollAgain(rules, rollsMade)) {
        return;
    }
    std::array<double, kMostPoints + 1> bestValue;
    const auto rollPips = static_cast<size_t>(roll.Pips);
    for (size_t p = first; p <= last; ++p) {
        bestValue[p] = ValueOf(tables.WriteDown[p + rollPips]);
    }
    const auto& next = tables.Summing[static_cast<size_t>(rollsMade)];
    for (const KeepOption& keep : CupOutcomes::Get().KeepsOf(roll)) {
        const auto& row = next[static_cast<size_t>(cup - keep.Count)];
        const auto keepPips = static_cast<size_t>(keep.Pips);
        for (size_t p = first; p <= last; ++p) {
            const double value = ValueOf(row[p + keepPips]);
            if (value > bestValue[p]) {
                bestValue[p] = value;
                decisions[p] = keep;
            }
        }
    }
}
template <typename Value>
int32_t BestCollecting(const TurnRules& rules, const TurnTablesOf<Value>& tables, int32_t n,
                       int32_t rollsMade, int32_t locked, int32_t showing) {
    int32_t best = 0;
    if (!MayRollAgain(rules, rollsMade)) {
        return best;
    }
    double bestValue = ValueOf(CollectingEntry(tables, n, rollsMade, locked, showing, 0));
    // At least one die must stay in the cup to roll.
    for (int32_t k = 1; k <= showing && locked + k < rules.Dice; ++k) {
        const double value = ValueOf(CollectingEntry(tables, n, rollsMade, locked, showing, k));
        if (value > bestValue) {
            bestValue = value;
            best = k;
        }
    }
    return best;
}

// The move suggestion of the play panel: in the summing phase the sum-maximising dice, writing
// down when the cup is empty or no roll is left; when collecting every die showing N, writing
// down when none shows N, the cup is empty or no roll is left.
inline KeepOption SuggestedSumming(const TurnRules& rules, int32_t rollsMade, int32_t cup,
                                   const CupOutcome& roll) {
    if (roll.Suggestion.Count >= cup || !MayRollAgain(rules, rollsMade)) {
        return {};
    }
    return roll.Suggestion;
}

inline int32_t SuggestedCollecting(const TurnRules& rules, int32_t rollsMade, int32_t locked,
                                   int32_t showing) {
    const bool rollAgain =
        showing > 0 && locked + showing < rules.Dice && MayRollAgain(rules, rollsMade);
    return rollAgain ? showing : 0;
}

// Deciders for WorkTurnBackwards.

// Best play, judged by the values being worked out.
struct DecideBest {
    const TurnRules& Rules;

    template <typename Value>
    void Summing(const TurnTablesOf<Value>& tables, int32_t r, int32_t cup, const CupOutcome& roll,
                 PipRange pips, SummingDecisions& decisions) const {
        BestSumming(Rules, tables, r, cup, roll, pips, decisions);
    }
    template <typename Value>
    int32_t Collecting(const TurnTablesOf<Value>& tables, int32_t n, int32_t r, int32_t locked,
                       int32_t showing) const {
        return BestCollecting(Rules, tables, n, r, locked, showing);
    }
};

// Best play by finished tables, while the consequences are counted in another Value.
struct DecideByGuide {
    const TurnRules& Rules;
    const TurnTables& Guide;

    template <typename Value>
    void Summing(const TurnTablesOf<Value>&, int32_t r, int32_t cup, const CupOutcome& roll,
                 PipRange pips, SummingDecisions& decisions) const {
        BestSumming(Rules, Guide, r, cup, roll, pips, decisions);
    }
    template <typename Value>
    int32_t Collecting(const TurnTablesOf<Value>&, int32_t n, int32_t r, int32_t locked,
                       int32_t showing) const {
        return BestCollecting(Rules, Guide, n, r, locked, showing);
    }
};

struct DecideAsSuggested {
    const TurnRules& Rules;

    template <typename Value>
    void Summing(const TurnTablesOf<Value>&, int32_t r, int32_t cup, const CupOutcome& roll,
                 PipRange pips, SummingDecisions& decisions) const {
        const KeepOption decision = SuggestedSumming(Rules, r, cup, roll);
        for (int32_t p = pips.First; p <= pips.Last; ++p) {
            decisions[static_cast<size_t>(p)] = decision;
        }
    }
    template <typename Value>
    int32_t Collecting(const TurnTablesOf<Value>&, int32_t, int32_t r, int32_t locked,
                       int32_t showing) const {
        return SuggestedCollecting(Rules, r, locked, showing);
    }
};

}  // namespace vandrel
