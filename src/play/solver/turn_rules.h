#pragma once

#include <array>
#include <compare>
#include <cstdint>

#include "engine/rule_settings.h"

namespace vandrel {

// The rules that shape one turn at a play panel.
struct TurnRules {
    int32_t Dice = 6;    // dice in play, 1..6
    int32_t Rolls = 6;   // most rolls per phase, at least 1
    int32_t Limit = 30;  // pip sum that costs nothing, 1..36

    auto operator<=>(const TurnRules&) const = default;

    // Every roll but the last must be followed by setting a die aside, so no phase can use more
    // rolls than there are dice.
    int32_t UsableRolls() const { return Rolls < Dice ? Rolls : Dice; }
};

TurnRules TurnRulesOf(const RuleSettings& rules);

// False for dice outside 1..6, rolls below 1 or a limit outside 1..36: the solver refuses them.
bool AreSolvable(const TurnRules& rules);

// How a turn can end. A turn either costs nothing and takes nothing, or its player loses points
// at the summing write-down (a sum below the limit), or it collects points from the next seat
// (who, with one seat, is the player himself). Every way is one index into an outcome array.
inline constexpr int32_t kMostPoints = 36;  // more than any loss or collection can reach
inline constexpr int32_t kOutcomeCount = 1 + 2 * kMostPoints;
inline constexpr int32_t kZeroOutcome = 0;

constexpr int32_t LoseOutcome(int32_t points) {
    return points;
}
constexpr int32_t CollectOutcome(int32_t points) {
    return points == 0 ? kZeroOutcome : kMostPoints + points;
}

// What each outcome is worth, or how likely it is.
using OutcomeArray = std::array<double, kOutcomeCount>;

}  // namespace vandrel
