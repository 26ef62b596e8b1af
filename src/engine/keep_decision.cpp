#include "keep_decision.h"

#include <array>

#include "engine/expected_sum.h"

namespace vandrel {

uint32_t ChooseDiceToSetAside(std::span<const int32_t> cupFaces) {
    const auto count = static_cast<int32_t>(cupFaces.size() < 6 ? cupFaces.size() : 6);
    uint32_t chosen = 0;

    for (int32_t i = 0; i < count; ++i) {
        chosen |= (cupFaces[static_cast<size_t>(i)] == 6 ? 1u : 0u) << i;
    }
    if (chosen == 0 && count > 0) {
        int32_t highest = 0;
        for (int32_t i = 1; i < count; ++i) {
            highest = cupFaces[static_cast<size_t>(i)] > cupFaces[static_cast<size_t>(highest)]
                          ? i
                          : highest;
        }
        chosen |= 1u << highest;
    }

    // The dice still in the cup, in die order, then sorted highest first by the exchange sort the
    // play panel shows: equal faces may end in any order, which changes no sum. Each entry packs
    // face and position into one word, and the faces are random, so the loops select with
    // conditional moves rather than jumps.
    std::array<uint32_t, 6> left{};
    int32_t leftCount = 0;
    for (int32_t i = 0; i < count; ++i) {
        left[static_cast<size_t>(leftCount)] =
            static_cast<uint32_t>(cupFaces[static_cast<size_t>(i)]) << 4 | static_cast<uint32_t>(i);
        leftCount += (chosen & (1u << i)) == 0 ? 1 : 0;
    }
    for (int32_t r = 1; r < leftCount; ++r) {
        for (int32_t e = 0; e < r; ++e) {
            const uint32_t atE = left[static_cast<size_t>(e)];
            const uint32_t atR = left[static_cast<size_t>(r)];
            const bool exchange = (atE >> 4) < (atR >> 4);
            left[static_cast<size_t>(e)] = exchange ? atR : atE;
            left[static_cast<size_t>(r)] = exchange ? atE : atR;
        }
    }

    const auto& expected = ExpectedSums();
    double best = expected[static_cast<size_t>(leftCount)];
    int32_t keep = 0;
    uint32_t running = 0;
    for (int32_t k = 1; k <= leftCount; ++k) {
        running += left[static_cast<size_t>(k - 1)] >> 4;
        const double value = running + expected[static_cast<size_t>(leftCount - k)];
        const bool better = value > best;
        best = better ? value : best;
        keep = better ? k : keep;
    }
    for (int32_t k = 0; k < keep; ++k) {
        chosen |= 1u << (left[static_cast<size_t>(k)] & 0xFu);
    }
    return chosen;
}

}  // namespace vandrel
