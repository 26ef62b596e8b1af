#pragma once

#include <algorithm>
#include <cstdint>

namespace vandrel {

// The rules of the game and the game mode. Every start of the program begins with these defaults;
// only the options dialog and the mode commands change them.
struct RuleSettings {
    int32_t Limit = 30;         // pip sum that costs nothing
    int32_t StartPoints = 30;   // points of every player at the start of a game
    int32_t PlayerCount = 1;    // seats at the table: 1 or 2
    int32_t ComputerPlays = 0;  // 1 when the computer plays a seat
    int32_t MaxRolls = 6;       // most rolls per turn at a play panel
    int32_t DiceCount = 6;      // dice 1..DiceCount take part

    bool operator==(const RuleSettings&) const = default;
};

// The process-wide settings. Only the start-up names them; the windows are given them.
extern RuleSettings Rules;

inline constexpr int32_t kMaxDice = 6;

// The number of dice every loop over dice visits. The dialogs only offer 1..6; the clamp keeps a
// stray value from ever reaching past the six dice of a set.
inline int32_t DiceInPlay(const RuleSettings& rules) {
    return std::clamp(rules.DiceCount, int32_t{0}, kMaxDice);
}

}  // namespace vandrel
