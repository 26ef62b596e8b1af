#pragma once

#include <cstdint>

#include "play/solver/cup_outcomes.h"
#include "play/solver/turn_recursion.h"
#include "play/solver/turn_tables.h"

namespace vandrel {

// The decisions after a roll, in both phases, and what they lead to in a table. A summing
// decision is a KeepOption; Count 0 means writing the phase down. A collecting decision is the
// number of dice showing N to set aside; 0 means writing down.

inline double ValueOf(double value) {
    return value;
}

template <typename Value>
const Value& SummingEntry(const TurnTablesOf<Value>& tables, int32_t rollsMade, int32_t cup,
                          int32_t pips, const CupOutcome& roll, KeepOption decision) {
    if (decision.Count == 0) {
        return tables.WriteDown[static_cast<size_t>(pips + roll.Pips)];
    }
    return tables.Summing[static_cast<size_t>(rollsMade)][static_cast<size_t>(cup - decision.Count)]
                         [static_cast<size_t>(pips + decision.Pips)];
}

template <typename Value>
const Value& CollectingEntry(const TurnTablesOf<Value>& tables, int32_t n, int32_t rollsMade,
                             int32_t locked, int32_t showing, int32_t decision) {
    if (decision == 0) {
        return tables
            .CollectWriteDown[static_cast<size_t>(n)][static_cast<size_t>(locked + showing)];
    }
    return tables.Collecting[static_cast<size_t>(n)][static_cast<size_t>(rollsMade)]
                            [static_cast<size_t>(locked + decision)];
}

// The best decision by the values in `tables`. Writing down comes first and a later candidate
// replaces the best only when strictly better, so ties keep the earlier one.
template <typename Value>
KeepOption BestSumming(const TurnRules& rules, const TurnTablesOf<Value>& tables, int32_t rollsMade,
                       int32_t cup, int32_t pips, const CupOutcome& roll) {
    KeepOption best;
    if (!MayRollAgain(rules, rollsMade)) {
        return best;
    }
    double bestValue = ValueOf(tables.WriteDown[static_cast<size_t>(pips + roll.Pips)]);
    const auto& next = tables.Summing[static_cast<size_t>(rollsMade)];
    for (const KeepOption& keep : CupOutcomes::Get().KeepsOf(roll)) {
        const double value = ValueOf(
            next[static_cast<size_t>(cup - keep.Count)][static_cast<size_t>(pips + keep.Pips)]);
        if (value > bestValue) {
            bestValue = value;
            best = keep;
        }
    }
    return best;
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

// Choosers for WorkTurnBackwards.

// Best play, judged by the values being worked out.
template <typename Value>
struct ChooseBest {
    const TurnRules& Rules;

    Value Summing(const TurnTablesOf<Value>& tables, int32_t r, int32_t cup, int32_t pips,
                  const CupOutcome& roll) {
        return SummingEntry(tables, r, cup, pips, roll,
                            BestSumming(Rules, tables, r, cup, pips, roll));
    }
    Value Collecting(const TurnTablesOf<Value>& tables, int32_t n, int32_t r, int32_t locked,
                     int32_t showing) {
        return CollectingEntry(tables, n, r, locked, showing,
                               BestCollecting(Rules, tables, n, r, locked, showing));
    }
};

// The decisions that are best by `Guide`, with their consequences counted in another Value.
template <typename Value>
struct ChooseAsGuide {
    const TurnRules& Rules;
    const TurnTables& Guide;

    Value Summing(const TurnTablesOf<Value>& tables, int32_t r, int32_t cup, int32_t pips,
                  const CupOutcome& roll) {
        return SummingEntry(tables, r, cup, pips, roll,
                            BestSumming(Rules, Guide, r, cup, pips, roll));
    }
    Value Collecting(const TurnTablesOf<Value>& tables, int32_t n, int32_t r, int32_t locked,
                     int32_t showing) {
        return CollectingEntry(tables, n, r, locked, showing,
                               BestCollecting(Rules, Guide, n, r, locked, showing));
    }
};

template <typename Value>
struct ChooseSuggestion {
    const TurnRules& Rules;

    Value Summing(const TurnTablesOf<Value>& tables, int32_t r, int32_t cup, int32_t pips,
                  const CupOutcome& roll) {
        return SummingEntry(tables, r, cup, pips, roll, SuggestedSumming(Rules, r, cup, roll));
    }
    Value Collecting(const TurnTablesOf<Value>& tables, int32_t n, int32_t r, int32_t locked,
                     int32_t showing) {
        return CollectingEntry(tables, n, r, locked, showing,
                               SuggestedCollecting(Rules, r, locked, showing));
    }
};

}  // namespace vandrel
