#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/random.h"

namespace vandrel {

// The automatic game's turns, played on tables instead of dice.
//
// What a strategy sets aside after a roll depends on the faces in the cup as a multiset (which of
// two dice showing the same face goes changes no sum) and, for the kinds that look at the limit, on
// the pips already set aside minus the limit. A turn is therefore carried as two numbers, the pips
// set aside and the dice left in the cup, and a roll of n dice as one draw of a number in
// [0, 6^n): its base-6 digits are the faces of the dice in ascending die number, the first die in
// the lowest digit, so every sequence of faces keeps its probability of 6^-n. A table turns that
// number into the roll's multiset, and a second one holds each strategy's choice for every
// multiset, worked out once by the strategies themselves (see ApplyStrategy).
namespace turn_tables {

inline constexpr int32_t kMaxCup = 6;

// Multisets of 0..6 faces, numbered by size first.
inline constexpr int32_t kMultisets = 924;

// The pips set aside minus the limit matter only from -37 (no cup can reach the limit) to 2 (every
// cup is above it by enough that the low-dice rules no longer change).
inline constexpr int32_t kLowestMargin = -37;
inline constexpr int32_t kHighestMargin = 2;
inline constexpr int32_t kMargins = kHighestMargin - kLowestMargin + 1;

constexpr std::array<uint32_t, kMaxCup + 1> PowersOfSix() {
    std::array<uint32_t, kMaxCup + 1> powers{};
    powers[0] = 1;
    for (std::size_t n = 1; n < powers.size(); ++n) {
        powers[n] = powers[n - 1] * 6;
    }
    return powers;
}
inline constexpr std::array<uint32_t, kMaxCup + 1> kRollsOf = PowersOfSix();

// The game clamps the limit to -100..100 for the automatic turns (any limit further out gives the
// same margins), and a turn's pips set aside never exceed 6 * 6.
inline constexpr int32_t kLimitClamp = 100;
inline constexpr int32_t kMarginLookupOffset = kLimitClamp;
inline constexpr int32_t kMarginLookups = kLimitClamp + 6 * kMaxCup + kLimitClamp + 1;

// A strategy's choice for one cup: `Add` pips join the pips set aside and `DiceLeft` dice stay in
// the cup. A choice that ends the turn (all dice set aside, or none) adds every pip in the cup and
// leaves no die, so a turn is over when no die is left.
struct Choice {
    int32_t Add;
    int32_t DiceLeft;
};

// Rows of the table of choices: one for each kind that looks only at the cup, one per margin for
// each kind that also looks at the limit.
inline constexpr int32_t kChoiceRows = 3 + 3 * kMargins;

// An entry of the table of choices: 6^n for the n dice to roll next (1 when none is left) and the
// pips the choice adds. Carrying 6^n instead of n saves looking it up before each roll, and in a
// field of its own it is loaded ready to multiply.
struct ChoiceEntry {
    uint16_t Rolls;
    uint16_t Add;
};

// An entry of Matches: 6^n for the n dice still to roll in the low bits (at most 6^5, as a roll of
// six dice without the face ends the collection), the dice showing the face above them.
inline constexpr int32_t kMatchShift = 13;

// A roll of six dice is drawn as two halves of three (Random::BelowSplit), so that no table the
// turns read is too large for the first-level cache.
inline constexpr int32_t kHalfCup = 3;
inline constexpr int32_t kHalfMultisets = 56;

struct Tables {
    // The multiset shown by the roll of n dice (up to five) numbered `number` sits at
    // 6^n + number; the ranges of the sizes do not overlap.
    std::array<uint16_t, 2 * kRollsOf[kMaxCup - 1]> MultisetOfRoll;
    // Six dice: the high half (dice 4..6) of the roll numbered `high` in [0, 216) gives
    // HalfHigh[high], the low half (dice 1..3) HalfLow[low], and the roll's multiset sits at their
    // sum in MultisetOfHalves.
    std::array<uint16_t, kRollsOf[kHalfCup]> HalfHigh;
    std::array<uint16_t, kRollsOf[kHalfCup]> HalfLow;
    std::array<uint16_t, kHalfMultisets * kHalfMultisets> MultisetOfHalves;
    // Row r, multiset m at r * kMultisets + m.
    std::array<ChoiceEntry, kChoiceRows * kMultisets> Choices;
    // Face f, multiset m at (f - 1) * kMultisets + m: how many dice show f above kMatchShift and
    // 6^(the others) below it, or 0 when no die shows f (the collection ends there).
    std::array<uint16_t, 6 * kMultisets> Matches;
    // For the kinds that go by the margin: the offset of the row in Choices for the pips set aside
    // minus the limit, at margin + kMarginLookupOffset. Looked up instead of clamped, it is known
    // a few cycles earlier in each roll.
    std::array<int32_t, kMarginLookups> RowOfMargin;
    // Per strategy kind 0..5, where its first row begins in Choices, and kMultisets when its rows
    // go by the margin to the limit (0 when it has one row).
    std::array<int32_t, 6> FirstChoice;
    std::array<int32_t, 6> MarginStep;
};

// The tables, worked out on first use (a few milliseconds; safe from any thread).
const Tables& Get();

// The choice of the strategy `kind` (0..5) for the roll of n dice numbered `number` (its faces, in
// ascending die number, are the base-6 digits plus one, first die lowest), given the pips set
// aside minus the limit.
Choice ChoiceFor(int32_t kind, int64_t margin, int32_t n, uint32_t number);

}  // namespace turn_tables

// One turn of the strategy `kind` (any other number plays as kind 0) with `dice` dice in play
// (0..6) and the limit: rolls until the strategy stops and returns the turn's pip sum.
int32_t PlayTurnSum(int32_t kind, int32_t limit, int32_t dice, Random& rng);

// The collection phase for `face` with `dice` dice in play (0..6): the number of dice set aside
// over all its passes. A face no die shows (below 1 or above 6) collects nothing.
int32_t CollectedDice(int32_t face, int32_t dice, Random& rng);

}  // namespace vandrel
