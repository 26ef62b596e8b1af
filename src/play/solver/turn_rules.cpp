/*
 * Takes the three turn settings over unchecked; AreSolvable tests them, leaving Rolls uncapped
 * because UsableRolls stops at Dice.
 */
#include "turn_rules.h"

namespace vandrel {

TurnRules TurnRulesOf(const RuleSettings& rules) {
    return {rules.DiceCount, rules.MaxRolls, rules.Limit};
}

bool AreSolvable(const TurnRules& rules) {
    return rules.Dice >= 1 && rules.Dice <= kMaxDice && rules.Rolls >= 1 && rules.Limit >= 1 &&
           rules.Limit <= kMostPoints;
}

}  // namespace vandrel
