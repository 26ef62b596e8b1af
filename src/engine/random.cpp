#include "random.h"

#include <chrono>

namespace vandrel {

namespace {

// SplitMix64 spreads a 64-bit seed over the generator's 256 bits of state; it never yields an
// all-zero state, which xoshiro cannot leave.
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

}  // namespace

void Random::Seed(uint64_t seed) {
    for (uint64_t& word : state_) {
        word = SplitMix64(seed);
    }
}

uint64_t BlockSeed(uint64_t runSeed, uint64_t block) {
    // SplitMix64 advances its state by a fixed step per output, so output n is reached directly.
    uint64_t state = runSeed + block * 0x9e3779b97f4a7c15ull;
    return SplitMix64(state);
}

uint64_t ClockSeed() {
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    const auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<uint64_t>(wall) ^ (static_cast<uint64_t>(steady) << 1);
}

Random& GlobalRandom() {
    static Random generator(ClockSeed());
    return generator;
}

}  // namespace vandrel
