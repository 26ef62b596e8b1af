/*
 * Works out which dice a fixed play sets aside, with sets of dice held as bit masks.
 * FixedPlayChoice decides for a full position: it takes the matching dice while collecting, and
 * otherwise asks the engine's strategy or move suggestion. FixedPlaySumming serves callers that
 * know only a roll and the sum on the table: for a strategy it builds a matching position, passes
 * it to FixedPlayChoice and reduces the answer to a count and pips.
 */
#include "play/solver/fixed_play.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>

#include "engine/dice_set.h"
#include "engine/keep_decision.h"
#include "engine/strategies.h"
#include "play/solver/turn_choices.h"

namespace vandrel {

namespace {

// Runs the engine's strategy on a temporary dice set and reads its choice from the dice that have
// left the cup. Dice that were not free go in as locked and are never reported as taken.
uint32_t StrategySetAside(const TurnRules& rules, int32_t kind, const TurnPosition& position,
                          uint32_t free) {
    RuleSettings settings;
    settings.DiceCount = rules.Dice;
    settings.Limit = rules.Limit;
    TDiceSet set;
    for (int32_t die = 0; die < rules.Dice; ++die) {
        TDie& d = set.Dice[static_cast<size_t>(die)];
        d.Pips = position.Faces[static_cast<size_t>(die)];
        d.InCup = (free >> die & 1u) != 0;
        d.Locked = !d.InCup;
    }
    ApplyStrategy(set, kind, settings);
    uint32_t taken = 0;
    for (int32_t die = 0; die < rules.Dice; ++die) {
        taken |=
            (free >> die & 1u) != 0 && !set.Dice[static_cast<size_t>(die)].InCup ? 1u << die : 0u;
    }
    return taken;
}

// The suggestion sees only the free dice, packed together, so cupDice maps its bits back. With
// dice bits 1 and 3 free, a choice of 0b10 becomes 0b1000.
uint32_t SuggestionSetAside(const TurnPosition& position, uint32_t free) {
    std::array<int32_t, kMaxDice> cupFaces{};
    std::array<int32_t, kMaxDice> cupDice{};
    size_t inCup = 0;
    // Each step clears the lowest set bit, so the dice come in ascending order.
    for (uint32_t dice = free; dice != 0; dice &= dice - 1) {
        const int32_t die = std::countr_zero(dice);
        cupFaces[inCup] = position.Faces[static_cast<size_t>(die)];
        cupDice[inCup] = die;
        ++inCup;
    }
    const uint32_t chosen = ChooseDiceToSetAside(std::span(cupFaces.data(), inCup));
    uint32_t set = 0;
    for (size_t i = 0; i < inCup; ++i) {
        set |= (chosen >> i & 1u) << cupDice[i];
    }
    return set;
}

}  // namespace

uint32_t FixedPlayChoice(const TurnRules& rules, const Opponent& play,
                         const TurnPosition& position) {
    const uint32_t inPlay = (1u << rules.Dice) - 1;
    const uint32_t free = inPlay & ~position.Locked;
    uint32_t set = 0;
    if (position.Collecting) {
        for (uint32_t dice = free; dice != 0; dice &= dice - 1) {
            const int32_t die = std::countr_zero(dice);
            set |=
                position.Faces[static_cast<size_t>(die)] == position.CollectNumber ? 1u << die : 0u;
        }
    } else if (play.play == Opponent::Play::Strategy) {
        set = StrategySetAside(rules, play.strategy, position, free);
    } else {
        set = SuggestionSetAside(position, free);
    }
    // Taking every free die would leave nothing to roll, and without another roll setting dice
    // aside is pointless, so both cases become 0, writing down.
    return set == free || !MayRollAgain(rules, position.RollCount) ? 0u : set;
}

KeepOption FixedPlaySumming(const TurnRules& rules, const Opponent& play, int32_t rollsMade,
                            int32_t cup, int32_t pipsAside, const CupOutcome& roll) {
    if (play.play != Opponent::Play::Strategy) {
        // The suggestion does not depend on the pips on the table, so no position has to be built.
        return SuggestedSumming(rules, rollsMade, cup, roll);
    }
    // The dice on the table count only through their sum: any faces with that sum will do.
    TurnPosition position;
    position.RollCount = rollsMade;
    const int32_t aside = rules.Dice - cup;
    int32_t pipsLeft = pipsAside;
    for (int32_t die = 0; die < aside; ++die) {
        // Takes the highest face that still leaves one pip for each remaining die: three dice with
        // 10 pips become 6, 3, 1. This needs a sum between aside and 6 * aside.
        const int32_t face = std::min(6, pipsLeft - (aside - die - 1));
        position.Faces[static_cast<size_t>(die)] = face;
        position.Locked |= 1u << die;
        pipsLeft -= face;
    }
    // The rolled dice fill the places after the locked ones and stay free.
    int32_t die = aside;
    for (int32_t face = 1; face <= 6; ++face) {
        for (int32_t i = 0; i < roll.FaceCounts[static_cast<size_t>(face)]; ++i) {
            position.Faces[static_cast<size_t>(die++)] = face;
        }
    }
    const uint32_t set = FixedPlayChoice(rules, play, position);
    int32_t pips = 0;
    for (uint32_t dice = set; dice != 0; dice &= dice - 1) {
        pips += position.Faces[static_cast<size_t>(std::countr_zero(dice))];
    }
    return {std::popcount(set), pips};
}

}  // namespace vandrel
