#include "dice_set.h"

#include <array>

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
    // Which dice are in the cup is random; listing them first, without branches, and then drawing
    // for the listed ones keeps the loop free of unpredictable jumps. The draws still go to the
    // dice in ascending number.
    const int32_t count = DiceInPlay(rules);
    std::array<uint8_t, kMaxDice> inCup{};
    size_t listed = 0;
    for (int32_t i = 0; i < count; ++i) {
        TDie& die = set.Dice[static_cast<size_t>(i)];
        die.Locked = die.Locked | !die.InCup;
        inCup[listed] = static_cast<uint8_t>(i);
        listed += die.InCup ? 1 : 0;
    }
    for (size_t k = 0; k < listed; ++k) {
        SetPips(set.Dice[inCup[k]], rng.Face());
    }
}

bool TakeOutMatching(TDiceSet& set, int32_t face, const RuleSettings& rules) {
    const int32_t count = DiceInPlay(rules);
    bool any = false;
    for (int32_t i = 0; i < count; ++i) {
        // Branch-free: the faces are random, so a branch here mispredicts half the time.
        TDie& die = set.Dice[static_cast<size_t>(i)];
        const bool match = die.InCup & (die.Pips == face);
        die.InCup = die.InCup & !match;
        any = any | match;
    }
    return any;
}

int32_t SumOfPip(const TDiceSet& set, int32_t face, const RuleSettings& rules) {
    const int32_t count = DiceInPlay(rules);
    int32_t sum = 0;
    for (int32_t i = 0; i < count; ++i) {
        const TDie& die = set.Dice[static_cast<size_t>(i)];
        sum += die.Pips == face ? face : 0;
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
