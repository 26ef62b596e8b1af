#include "collection.h"

namespace vandrel {

int32_t CollectPips(TDiceSet& set, int32_t face, const RuleSettings& rules, Random& rng) {
    const int32_t diceCount = DiceInPlay(rules);
    // Without dice or with a face below 1 every pass would "set aside every die" and never end.
    if (face < 1 || diceCount < 1) {
        return 0;
    }
    const int32_t everyDie = diceCount * face;
    int32_t total = 0;
    for (;;) {
        ResetAll(set, rules);
        bool matched = false;
        int32_t left = 0;
        do {
            RollCup(set, rules, rng);
            matched = TakeOutMatching(set, face, rules);
            left = CountInCup(set, rules);
        } while (matched && left != 0);

        // Dice still in the cup cannot show the face now: either the last roll matched nothing or
        // the cup is empty.
        const int32_t pass = SumOfPip(set, face, rules);
        total += pass;
        if (pass != everyDie) {
            return total;
        }
    }
}

}  // namespace vandrel
