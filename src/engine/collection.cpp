#include "collection.h"

namespace vandrel {

int32_t CollectPips(PackedDice& dice, int32_t face, Random& rng) {
    // Without dice or with a face below 1 every pass would "set aside every die" and never end.
    if (face < 1 || dice.InPlay == 0) {
        return 0;
    }
    const int32_t everyDie = lanes::CountOf(dice.InPlay) * face;
    int32_t total = 0;
    for (;;) {
        ResetAll(dice);
        bool matched = false;
        do {
            RollCup(dice, rng);
            matched = TakeOutMatching(dice, face);
        } while (matched && dice.InCup != 0);

        // Dice still in the cup cannot show the face now: either the last roll matched nothing or
        // the cup is empty.
        const int32_t pass = SumOfPip(dice, face);
        total += pass;
        if (pass != everyDie) {
            return total;
        }
    }
}

int32_t CollectPips(TDiceSet& set, int32_t face, const RuleSettings& rules, Random& rng) {
    PackedDice dice = Pack(set, rules);
    const int32_t collected = CollectPips(dice, face, rng);
    Unpack(dice, set);
    return collected;
}

}  // namespace vandrel
