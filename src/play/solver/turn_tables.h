#pragma once

#include <array>
#include <cstdint>

#include "play/solver/cup_outcomes.h"
#include "play/solver/turn_rules.h"

namespace vandrel {

// The value of every decision point of one turn, for one set of outcome values (what ending the
// turn each way is worth to the player). Value is a double, or something richer while solving
// (a value with its slope, odds per outcome) that adds and scales like one.
//
// Summing phase: before roll r + 1 (r rolls made), with `cup` dice in the cup and `pips` on the
// table. Collecting N: before roll r + 1 with `locked` dice showing N on the table. A value at a
// point the rules cannot reach is left empty.
template <typename Value>
struct TurnTablesOf {
    static constexpr int32_t kMostRolls = 6;  // usable rolls per phase, at most one per die

    // A turn that costs and takes nothing.
    Value Unchanged{};
    // Writing the summing phase down with this pip sum of all dice in play.
    std::array<Value, kMostPoints + 1> WriteDown{};
    // Writing collection N down with this many dice showing N: [N][count], N = 1..6.
    std::array<std::array<Value, 7>, 7> CollectWriteDown{};
    // [r][cup][pips]
    std::array<std::array<std::array<Value, kMostPoints + 1>, 7>, kMostRolls> Summing{};
    // [N][r][locked]
    std::array<std::array<std::array<Value, 7>, kMostRolls>, 7> Collecting{};

    // The turn from its first roll.
    const Value& Start(const TurnRules& rules) const {
        return Summing[0][static_cast<size_t>(rules.Dice)][0];
    }
};

using TurnTables = TurnTablesOf<double>;

// A summing decision is a KeepOption; Count 0 means writing the phase down. A collecting decision
// is the number of dice showing N to set aside; 0 means writing down. What a decision after roll
// r leads to:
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

}  // namespace vandrel
