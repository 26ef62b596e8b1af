#pragma once

#include <array>
#include <cstdint>

#include "play/solver/cup_outcomes.h"
#include "play/solver/turn_tables.h"

namespace vandrel {

// The pip counts on the table that a row of the summing phase covers.
struct PipRange {
    int32_t First = 0;
    int32_t Last = 0;
};

// A summing decision for every pip count on the table: [pips].
using SummingDecisions = std::array<KeepOption, kMostPoints + 1>;

// After r rolls with `cup` dice in the cup, the phase can last at most `cup` more rolls, one die
// set aside after each. When the roll limit leaves at least that many, it no longer matters, and
// the position is worth the same as with one roll more made: with the default six rolls and six
// dice that holds for every row.
inline bool RollLimitIsOutOfReach(const TurnRules& rules, int32_t r, int32_t cup) {
    return r + 1 + cup <= rules.UsableRolls();
}

// Works a turn backwards from its last possible roll, filling every table entry from the ones
// after it. `outcomeValue(index)` gives the Value of ending the turn with that outcome; `decide`
// makes the decision at each point after a roll:
//
//   decide.Summing(tables, r, cup, pips, then)
//       r rolls made (this one included), `cup` dice rolled: calls then(roll, decisions) for every
//       roll of the cup, with decisions[p] for every pip count p in `pips` on the table before the
//       roll (a decider sees a whole row at once)
//   decide.Collecting(tables, n, r, locked, showing)   `showing` dice of the cup show n
//
// Every entry a decision can lead to is filled before it is asked.
template <typename Value, typename OutcomeValue, typename Decide>
void WorkTurnBackwards(const TurnRules& rules, OutcomeValue outcomeValue, const Decide& decide,
                       TurnTablesOf<Value>& tables) {
    const int32_t dice = rules.Dice;
    const int32_t rolls = rules.UsableRolls();
    const auto& oneFace = OneFaceOdds();
    tables.Unchanged = outcomeValue(kZeroOutcome);

    for (int32_t n = 1; n <= 6; ++n) {
        auto& down = tables.CollectWriteDown[static_cast<size_t>(n)];
        for (int32_t count = 0; count <= dice; ++count) {
            down[static_cast<size_t>(count)] = outcomeValue(CollectOutcome(n * count));
        }
        auto& collecting = tables.Collecting[static_cast<size_t>(n)];
        for (int32_t r = rolls - 1; r >= 0; --r) {
            // After r rolls at least r dice are set aside, one per roll.
            for (int32_t locked = r; locked < dice && (r > 0 || locked == 0); ++locked) {
                const int32_t cup = dice - locked;
                Value total{};
                for (int32_t showing = 0; showing <= cup; ++showing) {
                    const int32_t decision = decide.Collecting(tables, n, r + 1, locked, showing);
                    total += oneFace[static_cast<size_t>(cup)][static_cast<size_t>(showing)] *
                             CollectingEntry(tables, n, r + 1, locked, showing, decision);
                }
                collecting[static_cast<size_t>(r)][static_cast<size_t>(locked)] = total;
            }
        }
    }

    for (int32_t sum = dice; sum <= 6 * dice; ++sum) {
        const int32_t over = sum - rules.Limit;
        Value& down = tables.WriteDown[static_cast<size_t>(sum)];
        if (over <= 0) {
            down = outcomeValue(LoseOutcome(-over));
        } else if (over <= 6) {
            down = tables.Collecting[static_cast<size_t>(over)][0][0];
        } else {
            down = tables.Unchanged;  // no die can show N: nothing to collect
        }
    }

    for (int32_t r = rolls - 1; r >= 0; --r) {
        const int32_t mostCup = r == 0 ? dice : dice - r;
        const int32_t leastCup = r == 0 ? dice : 1;
        for (int32_t cup = leastCup; cup <= mostCup; ++cup) {
            const int32_t aside = dice - cup;
            const PipRange pips{aside, 6 * aside};
            auto& row = tables.Summing[static_cast<size_t>(r)][static_cast<size_t>(cup)];
            if (RollLimitIsOutOfReach(rules, r, cup)) {
                // The same row as one roll later, entry for entry: copied, not worked out again.
                const auto& later =
                    tables.Summing[static_cast<size_t>(r + 1)][static_cast<size_t>(cup)];
                for (int32_t p = pips.First; p <= pips.Last; ++p) {
                    row[static_cast<size_t>(p)] = later[static_cast<size_t>(p)];
                }
                continue;
            }
            for (int32_t p = pips.First; p <= pips.Last; ++p) {
                row[static_cast<size_t>(p)] = Value{};
            }
            decide.Summing(tables, r + 1, cup, pips,
                           [&](const CupOutcome& roll, const SummingDecisions& decisions) {
                               for (int32_t p = pips.First; p <= pips.Last; ++p) {
                                   row[static_cast<size_t>(p)] +=
                                       roll.Probability *
                                       SummingEntry(tables, r + 1, cup, p, roll,
                                                    decisions[static_cast<size_t>(p)]);
                               }
                           });
        }
    }
}

// The rules of a turn at the play panel, for a chooser: may the player roll again after roll r?
inline bool MayRollAgain(const TurnRules& rules, int32_t rollsMade) {
    return rollsMade < rules.Rolls;
}

}  // namespace vandrel
