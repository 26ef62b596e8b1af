#pragma once

#include <array>
#include <cstdint>

namespace vandrel {

// A small, fast pseudo-random generator (xoshiro256**) with unbiased die faces. At a play panel
// every die draws one face per roll from the process-wide instance, in ascending die number; the
// automatic game draws one number per roll of all the dice in its cup (see turn_tables.h).
class Random {
public:
    explicit Random(uint64_t seed = 0) { Seed(seed); }

    // Restarts the sequence; the same seed always gives the same faces.
    void Seed(uint64_t seed);

    uint64_t Next() {
        const uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
        const uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = RotateLeft(state_[3], 45);
        return result;
    }

    // A uniformly drawn integer 0..bound-1 for bound >= 1, by multiply-and-reject (Lemire): no
    // modulo bias, and the rejection loop almost never runs.
    uint32_t Below(uint32_t bound) {
        uint64_t product = uint64_t{Next32()} * bound;
        auto low = static_cast<uint32_t>(product);
        if (low < bound) {
            const uint32_t threshold = (0u - bound) % bound;
            while (low < threshold) {
                product = uint64_t{Next32()} * bound;
                low = static_cast<uint32_t>(product);
            }
        }
        return static_cast<uint32_t>(product >> 32);
    }

    // Below(bound) + bound, for bound < 2^31, from the very same draw: the multiply takes the
    // drawn number plus 2^32, which adds the bound to the high half of the product and leaves its
    // low half, which decides about rejection, as it was. Saves an addition when the result
    // indexes a table whose entries for the bound start at the bound.
    uint32_t BoundPlusBelow(uint32_t bound) {
        constexpr uint64_t kOne = uint64_t{1} << 32;
        uint64_t product = (kOne | Next32()) * bound;
        if (static_cast<uint32_t>(product) < bound) {
            const uint32_t threshold = (0u - bound) % bound;
            while (static_cast<uint32_t>(product) < threshold) {
                product = (kOne | Next32()) * bound;
            }
        }
        return static_cast<uint32_t>(product >> 32);
    }

    // The very draw of Below(outer * inner), handed out as the number's quotient and remainder by
    // `inner`: the multiply is done in two steps, each digit taken from the high half of its own
    // product, so neither needs a division and the generator moves exactly as Below's would.
    struct Digits {
        uint32_t High;
        uint32_t Low;
    };
    Digits BelowSplit(uint32_t outer, uint32_t inner) {
        const uint32_t bound = outer * inner;
        uint64_t high = uint64_t{Next32()} * outer;
        uint64_t low = uint64_t{static_cast<uint32_t>(high)} * inner;
        if (static_cast<uint32_t>(low) < bound) {
            const uint32_t threshold = (0u - bound) % bound;
            while (static_cast<uint32_t>(low) < threshold) {
                high = uint64_t{Next32()} * outer;
                low = uint64_t{static_cast<uint32_t>(high)} * inner;
            }
        }
        return {static_cast<uint32_t>(high >> 32), static_cast<uint32_t>(low >> 32)};
    }

    // One die face, 1..6.
    int32_t Face() { return static_cast<int32_t>(Below(6)) + 1; }

    // The generator's whole state, to be stored and restored: a generator given the state of
    // another gives the same numbers from then on. An all-zero state would give only zeros; a
    // restored one is refused (false, nothing changed).
    using State = std::array<uint64_t, 4>;
    State GetState() const { return state_; }
    bool SetState(const State& state) {
        if (state == State{}) {
            return false;
        }
        state_ = state;
        return true;
    }

    // Two generators are equal when they will give the same numbers from now on.
    bool operator==(const Random&) const = default;

private:
    uint32_t Next32() { return static_cast<uint32_t>(Next() >> 32); }

    static uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::array<uint64_t, 4> state_;
};

// The seed of the generator of block `block` (0, 1, 2, ...) of a run seeded with `runSeed`: output
// number block + 1 of SplitMix64 started from the run's seed. Each block thus draws from a sequence
// of its own that depends on the run's seed and the block's number alone.
uint64_t BlockSeed(uint64_t runSeed, uint64_t block);

// A seed taken from the clock, different from run to run.
uint64_t ClockSeed();

// The one generator of the process, seeded from the clock at program start. Tests and the
// automatic-game tool reseed it with Seed().
Random& GlobalRandom();

}  // namespace vandrel
