#pragma once

// The move suggestion of the play panel on real dice, for the brute force and the simulation.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/dice_set.h"
#include "engine/keep_decision.h"
#include "engine/strategies.h"
#include "play/solver/turn_rules.h"

namespace vandrel::panel {

// The dice the suggestion sets aside after roll r (bits of dice, die n at bit n - 1), or 0 when
// it writes the phase down.
inline uint32_t SuggestedSetAside(const TurnRules& rules, const std::array<int32_t, 6>& faces,
                                  uint32_t locked, int32_t r, bool collecting, int32_t n) {
    const uint32_t free = ((1u << rules.Dice) - 1) & ~locked;
    uint32_t set = 0;
    if (collecting) {
        for (int32_t i = 0; i < rules.Dice; ++i) {
            set |= (free >> i & 1u) && faces[static_cast<size_t>(i)] == n ? 1u << i : 0u;
        }
    } else {
        std::vector<int32_t> cupFaces;
        std::vector<int32_t> cupDice;
        for (int32_t i = 0; i < rules.Dice; ++i) {
            if (free >> i & 1u) {
                cupFaces.push_back(faces[static_cast<size_t>(i)]);
                cupDice.push_back(i);
            }
        }
        const uint32_t chosen = ChooseDiceToSetAside(cupFaces);
        for (size_t i = 0; i < cupDice.size(); ++i) {
            set |= (chosen >> i & 1u) << cupDice[i];
        }
    }
    return set == free || r >= rules.Rolls ? 0u : set;
}

// The dice a strategy kind sets aside after roll r of the summing phase, played at the panel: the
// engine's strategy on the real dice, then writing down where the panel cannot roll on (every die
// or none set aside, no roll left). Collecting as the suggestion.
inline uint32_t StrategySetAside(const TurnRules& rules, int32_t kind,
                                 const std::array<int32_t, 6>& faces, uint32_t locked, int32_t r,
                                 bool collecting, int32_t n) {
    if (collecting) {
        return SuggestedSetAside(rules, faces, locked, r, collecting, n);
    }
    RuleSettings settings;
    settings.DiceCount = rules.Dice;
    settings.Limit = rules.Limit;
    TDiceSet set;
    for (int32_t i = 0; i < rules.Dice; ++i) {
        set.Die(i + 1).Pips = faces[static_cast<size_t>(i)];
        set.Die(i + 1).InCup = (locked >> i & 1u) == 0;
        set.Die(i + 1).Locked = (locked >> i & 1u) != 0;
    }
    ApplyStrategy(set, kind, settings);
    const uint32_t free = ((1u << rules.Dice) - 1) & ~locked;
    uint32_t chosen = 0;
    for (int32_t i = 0; i < rules.Dice; ++i) {
        chosen |= (free >> i & 1u) != 0 && !set.Die(i + 1).InCup ? 1u << i : 0u;
    }
    return chosen == free || r >= rules.Rolls ? 0u : chosen;
}

}  // namespace vandrel::panel
