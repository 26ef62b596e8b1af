/*
 * Lists what a seat may do at a decision point, each choice with its value looked up in finished
 * turn tables, and picks the best. ValueChoices first refuses positions no turn can reach, then
 * handles the collecting and summing phases separately. Writing down is pushed first in both,
 * which is what lets BestChoice prefer it in a tie.
 */
#include "position_values.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "play/solver/turn_choices.h"

namespace vandrel {

namespace {

bool IsReachable(const TurnRules& rules, const TurnPosition& position, uint32_t inPlay) {
    const uint32_t locked = position.Locked & inPlay;
    const int32_t lockedCount = std::popcount(locked);
    const int32_t rolls = position.RollCount;
    // Each roll after the first needs at least one more die set aside before it, so a third roll
    // with one locked die is refused. One die must have been left to roll.
    if (rolls < 1 || rolls > rules.Rolls || lockedCount >= rules.Dice || lockedCount < rolls - 1 ||
        (rolls == 1 && lockedCount != 0)) {
        return false;
    }
    for (int32_t die = 0; die < rules.Dice; ++die) {
        const int32_t face = position.Faces[static_cast<size_t>(die)];
        if (face < 1 || face > 6) {
            return false;
        }
        if (position.Collecting && (locked >> die & 1u) && face != position.CollectNumber) {
            return false;
        }
    }
    return !position.Collecting || position.CollectNumber >= 1;
}

int32_t PipsOf(const TurnPosition& position, uint32_t dice) {
    int32_t pips = 0;
    // Each step clears the lowest set bit: dice 0b1010 adds Faces[1], then Faces[3].
    for (; dice != 0; dice &= dice - 1) {
        pips += position.Faces[static_cast<size_t>(std::countr_zero(dice))];
    }
    return pips;
}

}  // namespace

std::vector<ChoiceValue> ValueChoices(const TurnRules& rules, const TurnTables& tables,
                                      const TurnPosition& position) {
    std::vector<ChoiceValue> choices;
    const uint32_t inPlay = (1u << rules.Dice) - 1;
    if (!AreSolvable(rules) || !IsReachable(rules, position, inPlay)) {
        return choices;
    }
    const uint32_t locked = position.Locked & inPlay;
    const uint32_t free = inPlay & ~locked;
    const int32_t lockedCount = std::popcount(locked);
    const int32_t cup = rules.Dice - lockedCount;
    const int32_t r = position.RollCount;
    const bool mayRoll = MayRollAgain(rules, r);

    if (position.Collecting) {
        const int32_t n = position.CollectNumber;
        uint32_t showing = 0;
        for (uint32_t dice = free; dice != 0; dice &= dice - 1) {
            const int32_t die = std::countr_zero(dice);
            showing |= position.Faces[static_cast<size_t>(die)] == n ? 1u << die : 0u;
        }
        // No die can show such a number, so nothing can be collected and writing down is the only
        // choice.
        if (n > 6) {
            choices.push_back({0, tables.Unchanged});
            return choices;
        }
        choices.push_back(
            {0, CollectingEntry(tables, n, r, lockedCount, std::popcount(showing), 0)});
        if (mayRoll) {
            // No subset of showing is a larger number than showing itself, so the loop meets them
            // all: 0b101 gives 1, 4 and 5. The set equal to free is left out because it would
            // empty the cup. The value depends only on how many dice are set aside.
            for (uint32_t set = 1; set <= showing; ++set) {
                if ((set & ~showing) == 0 && set != free) {
                    choices.push_back(
                        {set, CollectingEntry(tables, n, r, lockedCount, 0, std::popcount(set))});
                }
            }
        }
        return choices;
    }

    const int32_t aside = PipsOf(position, locked);
    choices.push_back({0, tables.WriteDown[static_cast<size_t>(aside + PipsOf(position, free))]});
    if (mayRoll) {
        const auto& next = tables.Summing[static_cast<size_t>(r)];
        for (uint32_t set = 1; set < free; ++set) {
            if ((set & ~free) == 0) {
                // With six dice and none locked, setting aside a 6 and a 5 after the first roll
                // reads Summing[1][4][11].
                const int32_t left = cup - std::popcount(set);
                choices.push_back({set, next[static_cast<size_t>(left)]
                                            [static_cast<size_t>(aside + PipsOf(position, set))]});
            }
        }
    }
    return choices;
}

const ChoiceValue& BestChoice(std::span<const ChoiceValue> choices) {
    const ChoiceValue* best = &choices.front();
    for (const ChoiceValue& choice : choices) {
        // The margin grows with the best value so far but never drops below 1e-12: at 1000 a later
        // choice must be better by more than 1e-9 to replace it.
        const double margin = kValueRounding * std::max(1.0, std::abs(best->Value));
        best = choice.Value > best->Value + margin ? &choice : best;
    }
    return *best;
}

}  // namespace vandrel
