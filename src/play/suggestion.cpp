/*
 * Works out the computer's move by changing the seat's dice in place: dice taken out since the
 * roll go back to the cup, the chosen ones move to the table, and the result says whether to roll
 * again or write down. The collecting choice is made here, the summing choice by
 * ChooseDiceToSetAside.
 */
#include "play/suggestion.h"

#include <array>
#include <span>

#include "engine/keep_decision.h"

namespace vandrel {

Proposal Suggest(SeatTurn& turn, const RuleSettings& rules) {
    if (turn.RollCount == 0) {
        return Proposal::Nothing;
    }
    const int diceInPlay = DiceInPlay(rules);
    for (int n = 1; n <= diceInPlay; ++n) {
        if (turn.Die(n).IsTakenOutSinceRoll()) {
            turn.Die(n).Place = DiePlace::Cup;
        }
    }

    if (turn.Phase == TurnPhase::tpCollecting) {
        int takenOut = 0;
        int leftInCup = 0;
        for (int n = 1; n <= diceInPlay; ++n) {
            PlayDie& die = turn.Die(n);
            if (die.IsInCup() && die.Value == turn.CollectNumber) {
                die.Place = DiePlace::Table;
                ++takenOut;
            }
            leftInCup += die.IsInCup() ? 1 : 0;
        }
        // Collecting 4s with 4, 4, 2 in the cup gives takenOut 2 and leftInCup 1, so it rolls on
        // if a roll is left; without a 4 it stops.
        const bool rollOn = takenOut > 0 && leftInCup > 0 && turn.RollCount < rules.MaxRolls;
        return rollOn ? Proposal::RollAgain : Proposal::WriteDown;
    }

    // The cup's dice are packed to the front, so bit i of the mask means die cupDice[i]: with dice
    // 2 and 5 in the cup, mask 2 sets die 5 aside.
    std::array<int, kMaxDice> cupDice{};
    std::array<int32_t, kMaxDice> cupFaces{};
    std::size_t inCup = 0;
    for (int n = 1; n <= diceInPlay; ++n) {
        if (turn.Die(n).IsInCup()) {
            cupDice[inCup] = n;
            cupFaces[inCup] = turn.Die(n).Value;
            ++inCup;
        }
    }
    const uint32_t setAside = ChooseDiceToSetAside(std::span(cupFaces.data(), inCup));
    std::size_t leftInCup = inCup;
    for (std::size_t i = 0; i < inCup; ++i) {
        if ((setAside >> i) & 1u) {
            turn.Die(cupDice[i]).Place = DiePlace::Table;
            --leftInCup;
        }
    }
    // At or beyond the last allowed roll (the rules may have lowered it during the turn) the phase
    // ends here; otherwise a computer seat could neither roll nor stop.
    return leftInCup == 0 || turn.RollCount >= rules.MaxRolls ? Proposal::WriteDown
                                                              : Proposal::RollAgain;
}

}  // namespace vandrel
