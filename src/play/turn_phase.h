#pragma once

#include <cstdint>

namespace vandrel {

// The phase of a seat's turn at its play panel.
enum class TurnPhase : uint8_t {
    tpBeforeRoll = 0,  // waiting for the first roll of a turn
    tpSumming = 1,     // rolling for the highest pip sum
    tpCollecting = 2,  // rolling for dice that show CollectNumber
};

}  // namespace vandrel
