#pragma once

#include <array>
#include <cstdint>

#include "engine/random.h"
#include "engine/rule_settings.h"

namespace vandrel {

// One die of the automatic player.
struct TDie {
    bool InCup = true;    // the next cup roll gives it a new face; a strategy may take it out
    bool Locked = false;  // it was already out of the cup at the latest roll
    int32_t Pips = 1;     // the face it shows
};

// Six dice, numbered 1 to 6; only dice 1..DiceCount take part. Die number n is Dice[n - 1].
struct TDiceSet {
    std::array<TDie, kMaxDice> Dice{};

    TDie& Die(int32_t number) { return Dice[static_cast<size_t>(number - 1)]; }
    const TDie& Die(int32_t number) const { return Dice[static_cast<size_t>(number - 1)]; }
};

// Operations on one die.
inline void SetPips(TDie& die, int32_t value) {
    die.Pips = value;
}
inline void Roll(TDie& die, Random& rng) {
    if (die.InCup) {
        SetPips(die, rng.Face());
    }
}
inline void Reset(TDie& die) {
    die.InCup = true;
    die.Locked = false;
}
inline bool IsInCup(const TDie& die) {
    return die.InCup;
}
inline void TakeOut(TDie& die) {
    die.InCup = false;
}

// Operations on the dice in play, visited in ascending die number.

// Every die back into the cup, none locked.
void ResetAll(TDiceSet& set, const RuleSettings& rules);

int32_t CountInCup(const TDiceSet& set, const RuleSettings& rules);

// Rolls every die in the cup; every die out of the cup becomes locked.
void RollCup(TDiceSet& set, const RuleSettings& rules, Random& rng);

// Takes out every die in the cup that shows the face; true if at least one was taken out.
bool TakeOutMatching(TDiceSet& set, int32_t face, const RuleSettings& rules);

// The pips of all dice showing the face, in the cup or not.
int32_t SumOfPip(const TDiceSet& set, int32_t face, const RuleSettings& rules);

// The pip sum of all dice in play and its excess over the limit (0 when it does not exceed it).
void SumAndExcess(const TDiceSet& set, const RuleSettings& rules, int32_t& sum, int32_t& excess);

}  // namespace vandrel
