#pragma once

#include <bit>
#include <cstdint>

#include "engine/dice_set.h"
#include "engine/random.h"
#include "engine/rule_settings.h"

namespace vandrel {

// The automatic player's dice in the form its hot loops work on: the face of die n in byte n-1 of
// one word, the flags as bit masks with bit n-1 for die n. Questions about several dice at once
// (which show a six, which lie above a face, what is the sum) become a few word operations instead
// of a loop over six records, and none of them jumps on a random face.
//
// Faces are 0..7 (a die shows 1..6 once rolled). InCup and Locked never hold a die outside InPlay.
struct PackedDice {
    uint64_t Faces = 0;
    uint32_t InCup = 0;
    uint32_t Locked = 0;
    uint32_t InPlay = 0;  // dice 1..DiceCount
};

namespace lanes {

inline constexpr uint64_t kLowBits = 0x0101010101010101;
inline constexpr uint64_t kHighBits = 0x8080808080808080;

// One bit per die to the high bit of that die's byte. The multiplier places bit i at 8i with no two
// partial products overlapping, so no carry disturbs the result.
constexpr uint64_t HighBitsOf(uint32_t dice) {
    return ((uint64_t{dice & 0x3Fu} * 0x810204081) & kLowBits) << 7;
}

// The reverse: the high bit of each byte to one bit per die (the well-known gather multiply).
constexpr uint32_t DiceOf(uint64_t highBits) {
    return static_cast<uint32_t>((((highBits & kHighBits) >> 7) * 0x0102040810204080) >> 56);
}

// The dice among `dice` that show `face`.
constexpr uint32_t ShowingFace(uint64_t faces, int32_t face, uint32_t dice) {
    if (face < 0 || face > 0xFF) {
        return 0;
    }
    const uint64_t x = faces ^ (kLowBits * static_cast<uint64_t>(face));
    const uint64_t zeroBytes = ~(((x & ~kHighBits) + ~kHighBits) | x) & kHighBits;
    return DiceOf(zeroBytes) & dice;
}

// The dice among `dice` whose face is above `face`, for a face of 0..7.
constexpr uint32_t ShowingMoreThan(uint64_t faces, int32_t face, uint32_t dice) {
    const uint64_t bias = kLowBits * static_cast<uint64_t>(0x7F - face);
    return DiceOf((faces + bias) & kHighBits) & dice;
}

// The pips of the dice in `dice`.
constexpr int32_t FaceSum(uint64_t faces, uint32_t dice) {
    const uint64_t bytes = (HighBitsOf(dice) >> 7) * 0xFF;
    return static_cast<int32_t>(((faces & bytes) * kLowBits) >> 56);
}

// How many dice `dice` holds. The program is built for every x86-64, where std::popcount becomes a
// library call; six bits are counted faster in place.
constexpr int32_t CountOf(uint32_t dice) {
    uint32_t count = dice & 0x3Fu;
    count -= count >> 1 & 0x15u;
    count = (count & 0x33u) + (count >> 2 & 0x33u);
    return static_cast<int32_t>((count + (count >> 4)) & 0x0Fu);
}

// The face of one die, given as its bit.
constexpr int32_t FaceOf(uint64_t faces, uint32_t die) {
    return static_cast<int32_t>((faces >> (8 * std::countr_zero(die))) & 0xFF);
}

// The first of `dice` that shows the highest face among them, for faces 1..6; 0 when `dice` is
// empty.
constexpr uint32_t FirstHighest(uint64_t faces, uint32_t dice) {
    const uint64_t among = HighBitsOf(dice);
    // Every die shows at least 1, so only the faces 2..6 need counting.
    int32_t highest = 1;
    for (int32_t face = 1; face < 6; ++face) {
        const uint64_t bias = kLowBits * static_cast<uint64_t>(0x7F - face);
        highest += ((faces + bias) & among) != 0 ? 1 : 0;
    }
    const uint32_t top = ShowingFace(faces, highest, dice);
    return top & (0u - top);
}

}  // namespace lanes

// The record form and back; Unpack writes only the dice in play.
PackedDice Pack(const TDiceSet& set, const RuleSettings& rules);
void Unpack(const PackedDice& dice, TDiceSet& set);

// The operations of the dice set, on dice in play only; see dice_set.h.

inline void ResetAll(PackedDice& dice) {
    dice.InCup = dice.InPlay;
    dice.Locked = 0;
}

inline int32_t CountInCup(const PackedDice& dice) {
    return lanes::CountOf(dice.InCup);
}

inline void RollCup(PackedDice& dice, Random& rng) {
    dice.Locked |= dice.InPlay & ~dice.InCup;
    for (uint32_t cup = dice.InCup; cup != 0; cup &= cup - 1) {
        const int shift = 8 * std::countr_zero(cup);
        const auto face = static_cast<uint64_t>(rng.Face());
        dice.Faces = (dice.Faces & ~(uint64_t{0xFF} << shift)) | face << shift;
    }
}

inline bool TakeOutMatching(PackedDice& dice, int32_t face) {
    const uint32_t matching = lanes::ShowingFace(dice.Faces, face, dice.InCup);
    dice.InCup &= ~matching;
    return matching != 0;
}

inline int32_t SumOfPip(const PackedDice& dice, int32_t face) {
    return face * lanes::CountOf(lanes::ShowingFace(dice.Faces, face, dice.InPlay));
}

inline int32_t PipSum(const PackedDice& dice) {
    return lanes::FaceSum(dice.Faces, dice.InPlay);
}

inline void SumAndExcess(const PackedDice& dice, int32_t limit, int32_t& sum, int32_t& excess) {
    sum = PipSum(dice);
    excess = sum > limit ? sum - limit : 0;
}

}  // namespace vandrel
