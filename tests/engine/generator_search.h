#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/random.h"

namespace vandrel::testing {

// A generator whose next faces pass the test: tries seeds 0, 1, 2, ... in turn. Lets a test ask
// for a particular roll without reaching into the generator.
template <typename Accept>
Random GeneratorWhere(Accept accept) {
    for (uint64_t seed = 0;; ++seed) {
        Random probe(seed);
        if (accept(probe)) {
            return Random(seed);
        }
    }
}

// True when the next faces are exactly these.
inline bool NextFacesAre(Random& rng, std::initializer_list<int32_t> faces) {
    for (int32_t face : faces) {
        if (rng.Face() != face) {
            return false;
        }
    }
    return true;
}

// True when none of the next count faces shows the face.
inline bool NextFacesAvoid(Random& rng, int32_t count, int32_t face) {
    for (int32_t i = 0; i < count; ++i) {
        if (rng.Face() == face) {
            return false;
        }
    }
    return true;
}

}  // namespace vandrel::testing
