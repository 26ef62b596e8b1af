#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "play/solver/turn_rules.h"
#include "play/solver/turn_tables.h"

namespace vandrel {

// A decision point of a turn at the play panel: right after a roll, before the seat sets dice
// aside or writes down. Dice set aside since the roll are open choices, not part of the position:
// they count as in the cup.
struct TurnPosition {
    bool Collecting = false;         // false: the summing phase
    int32_t CollectNumber = 0;       // N while collecting
    int32_t RollCount = 0;           // rolls made in this phase, the latest included
    std::array<int32_t, 6> Faces{};  // die n shows Faces[n - 1]
    uint32_t Locked = 0;             // bit n - 1: die n was set aside before the latest roll
};

// One thing the seat can do: set these dice aside and roll again, or (no dice) write down.
struct ChoiceValue {
    uint32_t SetAside = 0;  // bit n - 1: die n
    double Value = 0.0;
};

// Every legal choice at the position with its value from `tables`: writing down first, then the
// sets of dice to set aside in increasing order of their bits. Setting every free die aside is
// not listed (it leaves nothing to roll; writing down is the same). Empty when no turn under
// these rules can reach the position (no roll yet, a face outside 1..6, fewer dice set aside than
// rolls need, a locked die not showing N while collecting).
std::vector<ChoiceValue> ValueChoices(const TurnRules& rules, const TurnTables& tables,
                                      const TurnPosition& position);

// Values that differ by less than this share of their size are equal: the odds of a roll add up to
// one only up to rounding, so two choices that lead to the same thing can differ in the last bits.
inline constexpr double kValueRounding = 1e-12;

// The first choice of highest value, equal values counted as above; choices must not be empty.
const ChoiceValue& BestChoice(std::span<const ChoiceValue> choices);

}  // namespace vandrel
