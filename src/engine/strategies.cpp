#include "strategies.h"

#include <array>

#include "engine/expected_sum.h"
#include "engine/keep_decision.h"

namespace vandrel {

namespace {

int32_t PipSum(const TDiceSet& set, const RuleSettings& rules) {
    int32_t sum = 0;
    int32_t excess = 0;
    SumAndExcess(set, rules, sum, excess);
    return sum;
}

// The first die in the cup with the highest face, or nullptr on an empty cup. Written without
// branches on the faces, which are random and would defeat the branch predictor.
TDie* HighestInCup(TDiceSet& set, const RuleSettings& rules) {
    int32_t best = -1;
    int32_t bestPips = 0;  // below every face, so the first die in the cup always wins
    const int32_t count = DiceInPlay(rules);
    for (int32_t i = 0; i < count; ++i) {
        const TDie& die = set.Dice[static_cast<size_t>(i)];
        const bool better = die.InCup & (die.Pips > bestPips);
        best = better ? i : best;
        bestPips = better ? die.Pips : bestPips;
    }
    return best < 0 ? nullptr : &set.Dice[static_cast<size_t>(best)];
}

// Takes the die out when the condition holds; a die already out stays out.
void TakeOutIf(TDie& die, bool condition) {
    die.InCup = die.InCup & !condition;
}

}  // namespace

void CollectSixes(TDiceSet& set, const RuleSettings& rules) {
    if (!TakeOutMatching(set, 6, rules)) {
        if (TDie* highest = HighestInCup(set, rules)) {
            TakeOut(*highest);
        }
    }
}

void DiscardOnesAboveLimit(TDiceSet& set, const RuleSettings& rules) {
    if (PipSum(set, rules) < rules.Limit) {
        return;
    }
    const int32_t count = DiceInPlay(rules);
    for (int32_t i = 0; i < count; ++i) {
        TDie& die = set.Dice[static_cast<size_t>(i)];
        TakeOutIf(die, die.Pips > 1);
    }
}

bool DiscardLowAboveLimit(TDiceSet& set, const RuleSettings& rules) {
    const int32_t sum = PipSum(set, rules);
    const bool reached = sum >= rules.Limit;
    if (reached) {
        const int32_t count = DiceInPlay(rules);
        for (int32_t i = 0; i < count; ++i) {
            TDie& die = set.Dice[static_cast<size_t>(i)];
            // Every die is judged against the sum as rolled: would a 1 on this die alone still
            // keep the sum at the limit?
            const bool safeToRollAgain = (die.Pips <= 3) & (sum - die.Pips + 1 >= rules.Limit);
            TakeOutIf(die, !safeToRollAgain);
        }
    }
    return reached;
}

void MaximiseLastTwo(TDiceSet& set, const RuleSettings& rules) {
    CollectSixes(set, rules);
    const int32_t inCup = CountInCup(set, rules);
    if (inCup == 2) {
        TDie* higher = HighestInCup(set, rules);
        const double keepHigher = higher->Pips + ExpectedSum(1);
        if (keepHigher > ExpectedSumTwoDice()) {
            TakeOut(*higher);
            // The other die stays only if rolling it (3.5 expected) beats its face.
            TDie* other = HighestInCup(set, rules);
            if (higher->Pips + other->Pips > keepHigher) {
                TakeOut(*other);
            }
        }
    } else if (inCup == 1) {
        TDie* last = HighestInCup(set, rules);
        if (last->Pips > ExpectedSum(1)) {
            TakeOut(*last);
        }
    }
}

void MaximiseExpectation(TDiceSet& set, const RuleSettings& rules) {
    std::array<int32_t, kMaxDice> faces{};
    std::array<TDie*, kMaxDice> dice{};
    size_t inCup = 0;
    const int32_t count = DiceInPlay(rules);
    for (int32_t i = 0; i < count; ++i) {
        TDie& die = set.Dice[static_cast<size_t>(i)];
        faces[inCup] = die.Pips;
        dice[inCup] = &die;
        inCup += die.InCup ? 1 : 0;
    }
    const uint32_t chosen = ChooseDiceToSetAside(std::span<const int32_t>(faces.data(), inCup));
    for (size_t i = 0; i < inCup; ++i) {
        if ((chosen & (1u << i)) != 0) {
            TakeOut(*dice[i]);
        }
    }
}

void ApplyStrategy(TDiceSet& set, int32_t kind, const RuleSettings& rules) {
    const int32_t count = DiceInPlay(rules);
    for (int32_t i = 0; i < count; ++i) {
        // A die set aside since the roll goes back; locked dice stay out.
        TDie& die = set.Dice[static_cast<size_t>(i)];
        die.InCup = die.InCup | !die.Locked;
    }

    switch (kind) {
        case kSixesCollectorOnes:
            CollectSixes(set, rules);
            DiscardOnesAboveLimit(set, rules);
            break;
        case kSixesCollectorLow:
            CollectSixes(set, rules);
            DiscardLowAboveLimit(set, rules);
            break;
        case kMaximiserLastTwo:
            MaximiseLastTwo(set, rules);
            break;
        case kMaximiserLastTwoKeeper:
            if (!DiscardLowAboveLimit(set, rules)) {
                MaximiseLastTwo(set, rules);
            }
            break;
        case kMaximiser:
            MaximiseExpectation(set, rules);
            break;
        default:
            CollectSixes(set, rules);
            break;
    }
}

}  // namespace vandrel
