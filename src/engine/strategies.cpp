#include "strategies.h"

#include <algorithm>

#include "engine/expected_sum.h"
#include "engine/keep_table.h"

namespace vandrel {

namespace {

// The strategies' steps, each on the dice in the cup. None of them jumps on a random face: which
// dice go is worked out as a mask and taken out in one step.

// Every six, or when there is none the first die with the highest face; nothing on an empty cup.
void CollectSixes(PackedDice& dice) {
    const uint32_t sixes = lanes::ShowingFace(dice.Faces, 6, dice.InCup);
    const uint32_t highest = lanes::FirstHighest(dice.Faces, dice.InCup);
    // Selected by a mask: whether a six lies in the cup is a coin toss for the branch predictor.
    const uint32_t noSix = (sixes != 0 ? 1u : 0u) - 1u;
    dice.InCup &= ~(sixes | (highest & noSix));
}

// At or above the limit, keeps only the ones in the cup.
void DiscardOnesAboveLimit(PackedDice& dice, int32_t limit) {
    const bool reached = PipSum(dice) >= limit;
    dice.InCup &= ~(reached ? lanes::ShowingMoreThan(dice.Faces, 1, dice.InCup) : 0u);
}

// At or above the limit, rolls again only the low dice (1..3) that cannot pull the sum below the
// limit. Returns whether the sum had reached the limit.
bool DiscardLowAboveLimit(PackedDice& dice, int32_t limit) {
    const int32_t sum = PipSum(dice);
    const bool reached = sum >= limit;
    // Every die is judged against the sum as rolled: a die may stay in the cup if a 1 on it alone
    // would still keep the sum at the limit, that is if its face is at most sum + 1 - limit.
    const int32_t highestToRollAgain = std::min(3, sum + 1 - limit);
    dice.InCup &=
        ~(reached ? lanes::ShowingMoreThan(dice.Faces, highestToRollAgain, dice.InCup) : 0u);
    return reached;
}

// CollectSixes, then the best choice for the last one or two dice in the cup.
void MaximiseLastTwo(PackedDice& dice) {
    CollectSixes(dice);
    const int32_t inCup = CountInCup(dice);
    if (inCup == 2) {
        const uint32_t higher = lanes::FirstHighest(dice.Faces, dice.InCup);
        const int32_t higherPips = lanes::FaceOf(dice.Faces, higher);
        const double keepHigher = higherPips + ExpectedSum(1);
        if (keepHigher > ExpectedSumTwoDice()) {
            dice.InCup &= ~higher;
            // The other die stays only if rolling it (3.5 expected) beats its face.
            const uint32_t other = dice.InCup;
            if (higherPips + lanes::FaceOf(dice.Faces, other) > keepHigher) {
                dice.InCup &= ~other;
            }
        }
    } else if (inCup == 1) {
        if (lanes::FaceOf(dice.Faces, dice.InCup) > ExpectedSum(1)) {
            dice.InCup = 0;
        }
    }
}

// The full expected-sum maximiser (ChooseDiceToSetAside).
void MaximiseExpectation(PackedDice& dice) {
    dice.InCup &= ~LookUpDiceToSetAside(dice);
}

}  // namespace

void ApplyStrategy(PackedDice& dice, int32_t kind, int32_t limit) {
    // A die set aside since the roll goes back; locked dice stay out.
    dice.InCup |= dice.InPlay & ~dice.Locked;

    switch (kind) {
        case kSixesCollectorOnes:
            CollectSixes(dice);
            DiscardOnesAboveLimit(dice, limit);
            break;
        case kSixesCollectorLow:
            CollectSixes(dice);
            DiscardLowAboveLimit(dice, limit);
            break;
        case kMaximiserLastTwo:
            MaximiseLastTwo(dice);
            break;
        case kMaximiserLastTwoKeeper:
            if (!DiscardLowAboveLimit(dice, limit)) {
                MaximiseLastTwo(dice);
            }
            break;
        case kMaximiser:
            MaximiseExpectation(dice);
            break;
        default:
            CollectSixes(dice);
            break;
    }
}

void ApplyStrategy(TDiceSet& set, int32_t kind, const RuleSettings& rules) {
    PackedDice dice = Pack(set, rules);
    ApplyStrategy(dice, kind, rules.Limit);
    Unpack(dice, set);
}

}  // namespace vandrel
