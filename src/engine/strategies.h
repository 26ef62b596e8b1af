#pragma once

#include <cstdint>

#include "engine/dice_set.h"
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

// After a roll: puts back what was set aside since the roll, then lets the strategy of the given
// kind set dice aside.
void ApplyStrategy(TDiceSet& set, int32_t kind, const RuleSettings& rules);

// The strategies' building blocks, each working on the dice in the cup.

// Every six, or when there is none the first die with the highest face; nothing on an empty cup.
void CollectSixes(TDiceSet& set, const RuleSettings& rules);

// At or above the limit, keeps only the ones in the cup.
void DiscardOnesAboveLimit(TDiceSet& set, const RuleSettings& rules);

// At or above the limit, rolls again only the low dice (1..3) that cannot pull the sum below the
// limit. Returns whether the sum had reached the limit.
bool DiscardLowAboveLimit(TDiceSet& set, const RuleSettings& rules);

// CollectSixes, then the best choice for the last one or two dice in the cup.
void MaximiseLastTwo(TDiceSet& set, const RuleSettings& rules);

// The full expected-sum maximiser (ChooseDiceToSetAside).
void MaximiseExpectation(TDiceSet& set, const RuleSettings& rules);

}  // namespace vandrel
