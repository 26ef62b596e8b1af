#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/dice_set.h"

namespace vandrel::testing {

// Dice as a short text, one word per die in die order: "6" lies in the cup after a roll, "6o"
// was set aside in an earlier roll (out of the cup and locked), "6n" was set aside since the
// latest roll (out, not locked).
inline TDiceSet DiceFrom(const std::string& text) {
    TDiceSet set;
    std::istringstream words(text);
    std::string word;
    int32_t number = 1;
    while (words >> word) {
        TDie& die = set.Die(number++);
        die.Pips = word[0] - '0';
        die.InCup = word.size() == 1;
        die.Locked = word.size() > 1 && word[1] == 'o';
    }
    return set;
}

// The numbers of the dice that are out of the cup but not locked: the choice after the roll.
inline std::vector<int32_t> SetAsideNow(const TDiceSet& set, int32_t diceCount) {
    std::vector<int32_t> numbers;
    for (int32_t n = 1; n <= diceCount; ++n) {
        if (!set.Die(n).InCup && !set.Die(n).Locked) {
            numbers.push_back(n);
        }
    }
    return numbers;
}

}  // namespace vandrel::testing
