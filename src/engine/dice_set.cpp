#include "dice_set.h"

namespace vandrel {

void ResetAll(TDiceSet& set, const RuleSettings& rules) {
    const int32_t count = DiceInPlay(rules);
    for (int32_t i = 0; i < count; ++i) {
        Reset(set.Dice[static_cast<size_t>(i)]);
    }
}

int32_t CountInCup(const TDiceSet& set, const RuleSettings& rules) {
    const int32_t count = DiceInPlay(rules);
    int32_t inCup = 0;
    for (int32_t i = 0; i < count; ++i) {
        inCup += set.Dice[static_cast<size_t>(i)].InCup ? 1 : 0;
    }
    return inCup;
}

void RollCup(TDiceSet& set, const RuleSettings& rules, Random& rng) {
    const int32_t count = DiceInPlay(rules);
    for (int32_t i = 0; i < count; ++i) {
        TDie& die = set.Dice[static_cast<size_t>(i)];
        if (die.InCup) {
            Roll(die, rng);
        } else {
            die.Locked = true;
        }
    }
}

bool TakeOutMatching(TDiceSet& set, int32_t face, const RuleSettings& rules) {
    const int32_t count = DiceInPlay(rules);
    bool any = false;
    for (int32_t i = 0; i < count; ++i) {
        TDie& die = set.Dice[static_cast<size_t>(i)];
        if (die.InCup && die.Pips == face) {
            TakeOut(die);
            any = true;
        }
    }
    return any;
}

int32_t SumOfPip(const TDiceSet& set, int32_t face, const RuleSettings& rules) {
    const int32_t count = DiceInPlay(rules);
    int32_t sum = 0;
    for (int32_t i = 0; i < count; ++i) {
        const TDie& die = set.Dice[static_cast<size_t>(i)];
        if (die.Pips == face) {
            sum += die.Pips;
        }
    }
    return sum;
}

void SumAndExcess(const TDiceSet& set, const RuleSettings& rules, int32_t& sum, int32_t& excess) {
    const int32_t count = DiceInPlay(rules);
    sum = 0;
    for (int32_t i = 0; i < count; ++i) {
        sum += set.Dice[static_cast<size_t>(i)].Pips;
    }
    excess = sum > rules.Limit ? sum - rules.Limit : 0;
}

}  // namespace vandrel
