#pragma once

#include <cstdint>
#include <string>

namespace vandrel {

// Why the rules refuse a move at a play panel; None lets the move go ahead.
enum class Refusal : uint8_t {
    None,
    GameIsOver,           // a roll after the seat's game has ended
    RollLimitReached,     // a roll beyond the turn's rolls: refused without a word
    NoDieTakenOut,        // a second roll without a die set aside since the first
    NoDieInCup,           // a roll with every die on the table
    RollFirst,            // a die taken out before the phase's first roll
    OnlyCollectNumber,    // a die that does not show the number being collected
    DieMustStay,          // a locked die put back
    WriteDownBeforeRoll,  // a write-down before the turn's first roll
};

// The German text the player is shown for a refusal; empty for None and for a refusal that
// passes without a message. collectNumber fills in the text of OnlyCollectNumber.
std::string RefusalText(Refusal refusal, int32_t collectNumber = 0);

}  // namespace vandrel
