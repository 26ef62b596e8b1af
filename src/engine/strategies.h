#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/dice_set.h"
#include "engine/packed_dice.h"
#include "engine/rule_settings.h"

namespace vandrel {

// The computer strategies, numbered 0..5; any other number plays as 0.
enum StrategyKind : int32_t {
    kSixesCollector = 0,          // "Sechsensammler"
    kSixesCollectorOnes = 1,      // "... und über 30 Einsenverwerfer"
    kSixesCollectorLow = 2,       // "... und über 30 1-2-3-Verwerfer"
    kMaximiserLastTwo = 3,        // "Erwartungswertmaximierer (ab 3 Würfel)"
    kMaximiserLastTwoKeeper = 4,  // "Erwartungswertmaximierer3 & 30 Behalter"
    kMaximiser = 5,               // "Erwartungswertmaximierer"
};
inline constexpr int32_t kStrategyKindCount = 6;

// The strategies' German names (UTF-8), kind 0 first, as the statistics window and the
// automatic-game tool show them.
inline constexpr std::array<std::string_view, kStrategyKindCount> kStrategyNames = {
    "Sechsensammler",
    "Sechsensammler und über 30 Einsenverwerfer",
    "Sechsensammler und über 30 1-2-3-Verwerfer",
    "Erwartungswertmaximierer (ab 3 Würfel)",
    "Erwartungswertmaximierer3 & 30 Behalter",
    "Erwartungswertmaximierer",
};

// After a roll: puts back what was set aside since the roll, then lets the strategy of the given
// kind set dice aside.
void ApplyStrategy(TDiceSet& set, int32_t kind, const RuleSettings& rules);

// The same on the packed dice of the automatic game's turn loop.
void ApplyStrategy(PackedDice& dice, int32_t kind, int32_t limit);

}  // namespace vandrel
