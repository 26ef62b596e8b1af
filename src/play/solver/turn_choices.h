#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include "play/solver/cup_outcomes.h"
#include "play/solver/fixed_play.h"
#include "play/solver/opponent.h"
#include "play/solver/turn_recursion.h"
#include "play/solver/turn_tables.h"

namespace vandrel {

// The decisions after a roll, in both phases: best play by a table of values, and the move
// suggestion.

inline double ValueOf(double value) {
    return value;
}

// The number a Value is compared by: double, or long double for values that need its precision.
template <typename Value>
using ComparedBy = decltype(ValueOf(std::declval<const Value&>()));

// The best decisions after every roll of a row, by the values in `tables`: calls
// then(roll, decisions) for each roll of the cup in turn. Writing down comes first and a later
// candidate replaces the best only when strictly better, so ties keep the earlier one.
//
// What a keep is worth does not depend on the roll, only on its count and pips: so the options
// of the row are ranked once per pip count on the table, and each roll takes the first it allows.
// A roll looks at a few options, not at all it allows.
template <typename Value, typename Then>
void BestSumming(const TurnRules& rules, const TurnTablesOf<Value>& tables, int32_t rollsMade,
                 int32_t cup, PipRange pips, Then then) {
    const CupOutcomes& outcomes = CupOutcomes::Get();
    const auto first = static_cast<size_t>(pips.First);
    const auto last = static_cast<size_t>(pips.Last);
    SummingDecisions decisions{};
    const std::span<const KeepOption> options = outcomes.OptionsOf(cup);
    if (!MayRollAgain(rules, rollsMade) || options.empty()) {
        for (const CupOutcome& roll : outcomes.Of(cup)) {
            then(roll, decisions);
        }
        return;
    }

    // [pips][rank]: the options by falling value, equal values in their own order.
    std::array<std::array<uint8_t, kMostKeepOptions>, kMostPoints + 1> ranked;
    std::array<std::array<ComparedBy<Value>, kMostKeepOptions>, kMostPoints + 1> worth;
    const auto& next = tables.Summing[static_cast<size_t>(rollsMade)];
    for (size_t p = first; p <= last; ++p) {
        auto& value = worth[p];
        auto& order = ranked[p];
        for (size_t i = 0; i < options.size(); ++i) {
            const KeepOption& keep = options[i];
            value[i] = ValueOf(
                next[static_cast<size_t>(cup - keep.Count)][p + static_cast<size_t>(keep.Pips)]);
            order[i] = static_cast<uint8_t>(i);
        }
        std::sort(order.begin(), order.begin() + static_cast<ptrdiff_t>(options.size()),
                  [&value](uint8_t x, uint8_t y) {
                      return value[x] > value[y] || (value[x] == value[y] && x < y);
                  });
    }

    for (const CupOutcome& roll : outcomes.Of(cup)) {
        const auto rollPips = static_cast<size_t>(roll.Pips);
        for (size_t p = first; p <= last; ++p) {
            decisions[p] = KeepOption{};
            if (roll.KeepCount == 0) {
                continue;
            }
            const auto& order = ranked[p];
            size_t rank = 0;
            while (!roll.AllowsOption(order[rank])) {
                ++rank;
            }
            const uint8_t best = order[rank];
            if (worth[p][best] > ValueOf(tables.WriteDown[p + rollPips])) {
                decisions[p] = options[best];
            }
        }
        then(roll, decisions);
    }
}

template <typename Value>
int32_t BestCollecting(const TurnRules& rules, const TurnTablesOf<Value>& tables, int32_t n,
                       int32_t rollsMade, int32_t locked, int32_t showing) {
    int32_t best = 0;
    if (!MayRollAgain(rules, rollsMade)) {
        return best;
    }
    ComparedBy<Value> bestValue =
        ValueOf(CollectingEntry(tables, n, rollsMade, locked, showing, 0));
    // At least one die must stay in the cup to roll.
    for (int32_t k = 1; k <= showing && locked + k < rules.Dice; ++k) {
        const ComparedBy<Value> value =
            ValueOf(CollectingEntry(tables, n, rollsMade, locked, showing, k));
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

    template <typename Value, typename Then>
    void Summing(const TurnTablesOf<Value>& tables, int32_t r, int32_t cup, PipRange pips,
                 Then then) const {
        BestSumming(Rules, tables, r, cup, pips, then);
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

    template <typename Value, typename Then>
    void Summing(const TurnTablesOf<Value>&, int32_t r, int32_t cup, PipRange pips,
                 Then then) const {
        BestSumming(Rules, Guide, r, cup, pips, then);
    }
    template <typename Value>
    int32_t Collecting(const TurnTablesOf<Value>&, int32_t n, int32_t r, int32_t locked,
                       int32_t showing) const {
        return BestCollecting(Rules, Guide, n, r, locked, showing);
    }
};

// A fixed play (the move suggestion or a strategy kind), which never looks at the values.
struct DecideAsFixedPlay {
    const TurnRules& Rules;
    Opponent Play;

    template <typename Value, typename Then>
    void Summing(const TurnTablesOf<Value>&, int32_t r, int32_t cup, PipRange pips,
                 Then then) const {
        SummingDecisions decisions{};
        for (const CupOutcome& roll : CupOutcomes::Get().Of(cup)) {
            for (int32_t p = pips.First; p <= pips.Last; ++p) {
                decisions[static_cast<size_t>(p)] = FixedPlaySumming(Rules, Play, r, cup, p, roll);
            }
            then(roll, decisions);
        }
    }
    template <typename Value>
    int32_t Collecting(const TurnTablesOf<Value>&, int32_t, int32_t r, int32_t locked,
                       int32_t showing) const {
        return SuggestedCollecting(Rules, r, locked, showing);
    }
};

}  // namespace vandrel
