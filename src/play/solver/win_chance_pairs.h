#pragma once

#include <algorithm>
#include <cstdint>

namespace vandrel {

// Two seats' chances are solved pair of points by pair of points, each by an iteration that
// stops where the plays no longer move the chances by more than this: closer than that, a change
// of play is a tie broken by rounding, not a better play.
inline constexpr double kSettledChance = 1e-13;

// A first guess at a pair's chance from the pairs with a point less, which are solved already:
// carried on in a straight line. `chance(own, other)` reads a solved chance.
template <typename Chance>
double GuessFromNeighbours(const Chance& chance, int32_t own, int32_t other) {
    if (own > 0 && other > 0) {
        return std::clamp(
            chance(own - 1, other) + chance(own, other - 1) - chance(own - 1, other - 1), 0.0, 1.0);
    }
    if (own > 0) {
        return chance(own - 1, other);
    }
    return other > 0 ? chance(own, other - 1) : 0.5;
}

}  // namespace vandrel
