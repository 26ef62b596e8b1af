#include "keep_table.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/keep_decision.h"

namespace vandrel {

namespace {

constexpr int32_t kMaxCup = 6;

// A cup of n dice is numbered by its faces in die order as a number in base 6 (the first die in
// the lowest digit); the cups of each size follow those of the smaller sizes.
constexpr std::array<uint32_t, kMaxCup + 2> CupOffsets() {
    std::array<uint32_t, kMaxCup + 2> offsets{};
    uint32_t cups = 1;
    for (size_t n = 1; n < offsets.size(); ++n) {
        offsets[n] = offsets[n - 1] + cups;
        cups *= 6;
    }
    return offsets;
}

constexpr std::array<uint32_t, kMaxCup + 2> kCupOffsets = CupOffsets();

using Table = std::array<uint8_t, kCupOffsets[kMaxCup + 1]>;

const Table& Decisions() {
    static const Table table = [] {
        Table decisions{};
        std::array<int32_t, kMaxCup> faces{};
        for (size_t n = 0; n <= kMaxCup; ++n) {
            for (uint32_t number = 0; number < kCupOffsets[n + 1] - kCupOffsets[n]; ++number) {
                uint32_t digits = number;
                for (size_t i = 0; i < n; ++i) {
                    faces[i] = static_cast<int32_t>(digits % 6) + 1;
                    digits /= 6;
                }
                decisions[kCupOffsets[n] + number] = static_cast<uint8_t>(
                    ChooseDiceToSetAside(std::span<const int32_t>(faces.data(), n)));
            }
        }
        return decisions;
    }();
    return table;
}

}  // namespace

uint32_t LookUpDiceToSetAside(const PackedDice& dice) {
    const uint32_t inCup = dice.InCup & 0x3Fu;
    uint32_t number = 0;
    uint32_t weight = 1;
    for (uint32_t cup = inCup; cup != 0; cup &= cup - 1) {
        const int32_t face = std::clamp(lanes::FaceOf(dice.Faces, cup), int32_t{1}, int32_t{6});
        number += static_cast<uint32_t>(face - 1) * weight;
        weight *= 6;
    }
    const uint32_t chosen =
        Decisions()[kCupOffsets[static_cast<size_t>(lanes::CountOf(inCup))] + number];

    // The table speaks of positions in the cup; spread them back onto the dice.
    uint32_t setAside = 0;
    uint32_t position = 0;
    for (uint32_t cup = inCup; cup != 0; cup &= cup - 1) {
        setAside |= (chosen >> position & 1u) != 0 ? cup & (0u - cup) : 0;
        ++position;
    }
    return setAside;
}

}  // namespace vandrel
