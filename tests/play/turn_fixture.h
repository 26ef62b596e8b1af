#pragma once

#include <string>
#include <string_view>

#include "play/seat_turn.h"

namespace vandrel::testing {

// A seat's dice written as one word per die, die 1 first: the value and where it lies, "c" in the
// cup, "t" free on the table, "L" locked on the table, "o" out of play ("5c 6L 2t"); "C" is a die
// gathered back into the cup that still carries its lock.
inline SeatTurn TurnWith(std::string_view dice, TurnPhase phase = TurnPhase::tpSumming,
                         int32_t rollCount = 1, int32_t collectNumber = 0) {
    SeatTurn turn;
    turn.Phase = phase;
    turn.RollCount = rollCount;
    turn.CollectNumber = collectNumber;
    int n = 1;
    for (std::size_t i = 0; i + 1 < dice.size() && n <= kMaxDice; i += 3, ++n) {
        PlayDie& die = turn.Die(n);
        die.Value = dice[i] - '0';
        switch (dice[i + 1]) {
            case 'c':
                die.Place = DiePlace::Cup;
                break;
            case 'C':
                die.Place = DiePlace::Cup;
                die.Locked = true;
                break;
            case 't':
                die.Place = DiePlace::Table;
                break;
            case 'L':
                die.Place = DiePlace::Table;
                die.Locked = true;
                break;
            default:
                die.Place = DiePlace::Out;
                break;
        }
    }
    return turn;
}

// The dice again in the words of TurnWith.
inline std::string DiceOf(const SeatTurn& turn) {
    std::string words;
    for (const PlayDie& die : turn.Dice) {
        if (!words.empty()) {
            words += ' ';
        }
        words += static_cast<char>('0' + die.Value);
        switch (die.Place) {
            case DiePlace::Cup:
                words += die.Locked ? 'C' : 'c';
                break;
            case DiePlace::Table:
                words += die.Locked ? 'L' : 't';
                break;
            case DiePlace::Out:
                words += 'o';
                break;
        }
    }
    return words;
}

}  // namespace vandrel::testing
