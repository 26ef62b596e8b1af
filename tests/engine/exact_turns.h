#pragma once

// Exact distributions of the automatic game's turns and collections, worked out by following every
// roll of every die with the dice set's own operations and strategies, and a chi-square test of
// observed counts against them.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/auto_statistics.h"
#include "engine/dice_set.h"
#include "engine/rule_settings.h"
#include "engine/strategies.h"

namespace vandrel::testing {

inline int32_t PowerOfSix(int32_t n) {
    int32_t power = 1;
    for (int32_t i = 0; i < n; ++i) {
        power *= 6;
    }
    return power;
}

// A dice set with `aside` dice set aside in earlier rolls showing `asidePips` together (dice 1 to
// aside) and the remaining dice in play in the cup showing the base-6 digits of `number` plus one.
inline TDiceSet DiceAfterRoll(int32_t diceCount, int32_t aside, int32_t asidePips, int32_t number) {
    TDiceSet set;
    int32_t extra = asidePips - aside;  // above one pip per die
    for (int32_t n = 1; n <= diceCount; ++n) {
        TDie& die = set.Die(n);
        if (n <= aside) {
            const int32_t more = std::min(extra, 5);
            extra -= more;
            die = TDie{.InCup = false, .Locked = true, .Pips = 1 + more};
        } else {
            die = TDie{.InCup = true, .Locked = false, .Pips = number % 6 + 1};
            number /= 6;
        }
    }
    return set;
}

// The probability of every final pip sum 0..36 of one turn of `kind`, as the automatic game's
// turn loop plays it on the dice set.
inline std::array<double, kMaxSum + 1> ExactTurnSums(int32_t kind, const RuleSettings& rules) {
    std::array<double, kMaxSum + 1> sums{};
    const int32_t diceCount = DiceInPlay(rules);
    // By dice left in the cup: pips set aside -> probability. Every roll that goes on sets at
    // least one die aside, so the states are finished in order of falling dice left.
    std::vector<std::map<int32_t, double>> states(static_cast<size_t>(diceCount + 1));
    states[static_cast<size_t>(diceCount)][0] = 1.0;
    if (diceCount == 0) {
        sums[0] = 1.0;
        return sums;
    }
    for (int32_t left = diceCount; left >= 1; --left) {
        const int32_t rolls = PowerOfSix(left);
        for (const auto& [aside, probability] : states[static_cast<size_t>(left)]) {
            for (int32_t number = 0; number < rolls; ++number) {
                TDiceSet set = DiceAfterRoll(diceCount, diceCount - left, aside, number);
                ApplyStrategy(set, kind, rules);
                int32_t setAside = 0;
                int32_t setAsidePips = 0;
                int32_t total = 0;
                for (int32_t n = 1; n <= diceCount; ++n) {
                    const TDie& die = set.Die(n);
                    total += die.Pips;
                    if (!die.InCup && !die.Locked) {
                        ++setAside;
                        setAsidePips += die.Pips;
                    }
                }
                const double p = probability / rolls;
                if (setAside == 0 || CountInCup(set, rules) == 0) {
                    sums[static_cast<size_t>(total)] += p;
                } else {
                    states[static_cast<size_t>(left - setAside)][aside + setAsidePips] += p;
                }
            }
        }
    }
    return sums;
}

// The probability that a collection phase with `diceCount` dice sets aside k dice in all, for k
// = 0 .. maxDice - 1, and in entry maxDice that it sets aside maxDice or more.
inline std::vector<double> ExactCollectedDice(int32_t diceCount, int32_t maxDice) {
    // One pass: by dice left in the cup, the chance of getting there with that many set aside.
    std::vector<double> passEnds(static_cast<size_t>(diceCount + 1), 0.0);  // by dice set aside
    std::vector<double> reach(static_cast<size_t>(diceCount + 1), 0.0);     // by dice left
    reach[static_cast<size_t>(diceCount)] = 1.0;
    for (int32_t left = diceCount; left >= 1; --left) {
        const double here = reach[static_cast<size_t>(left)];
        for (int32_t match = 0; match <= left; ++match) {
            double binomial = 1.0;
            for (int32_t i = 0; i < match; ++i) {
                binomial = binomial * (left - i) / (i + 1);
            }
            const double p =
                here * binomial * std::pow(1.0 / 6, match) * std::pow(5.0 / 6, left - match);
            if (match == 0) {
                passEnds[static_cast<size_t>(diceCount - left)] += p;
            } else if (match == left) {
                passEnds[static_cast<size_t>(diceCount)] += p;
            } else {
                reach[static_cast<size_t>(left - match)] += p;
            }
        }
    }
    // Passes that set aside every die repeat; the last pass sets aside fewer.
    std::vector<double> dice(static_cast<size_t>(maxDice + 1), 0.0);
    double repeat = 1.0;
    for (int32_t full = 0; full * diceCount < maxDice; ++full) {
        for (int32_t k = 0; k < diceCount; ++k) {
            const int32_t all = full * diceCount + k;
            dice[static_cast<size_t>(std::min(all, maxDice))] +=
                repeat * passEnds[static_cast<size_t>(k)];
        }
        repeat *= passEnds[static_cast<size_t>(diceCount)];
    }
    dice[static_cast<size_t>(maxDice)] += repeat;  // what the loop did not reach goes to the tail
    return dice;
}

// The probability of every entry 0..72 of the collection histogram of a turn whose sums have
// the probabilities `sums`.
inline std::array<double, kCollectCap + 1> ExactTurnCollections(
    const RuleSettings& rules, const std::array<double, kMaxSum + 1>& sums) {
    std::array<double, kCollectCap + 1> collected{};
    const int32_t diceCount = DiceInPlay(rules);
    for (int32_t sum = 0; sum <= kMaxSum; ++sum) {
        const double p = sums[static_cast<size_t>(sum)];
        const int32_t face = sum - rules.Limit;
        if (face < 1 || face > 6) {
            collected[0] += p;
            continue;
        }
        const int32_t maxDice = (kCollectCap + face - 1) / face;
        const std::vector<double> dice = ExactCollectedDice(diceCount, maxDice);
        for (int32_t k = 0; k <= maxDice; ++k) {
            collected[static_cast<size_t>(std::min(k * face, kCollectCap))] +=
                p * dice[static_cast<size_t>(k)];
        }
    }
    return collected;
}

// Chi-square of observed counts against probabilities. Cells expected fewer than five times are
// pooled into one; a count in a cell of probability zero makes the result infinite. Gives the
// statistic and its degrees of freedom.
template <typename Counts, typename Probabilities>
std::pair<double, int32_t> ChiSquare(const Counts& counts, const Probabilities& probabilities) {
    int64_t total = 0;
    for (const auto count : counts) {
        total += count;
    }
    double statistic = 0.0;
    int32_t cells = 0;
    double pooledExpected = 0.0;
    int64_t pooledCount = 0;
    for (size_t i = 0; i < probabilities.size(); ++i) {
        const double expected = probabilities[i] * static_cast<double>(total);
        const auto count = static_cast<int64_t>(counts[i]);
        if (probabilities[i] == 0.0 && count != 0) {
            return {INFINITY, 1};
        }
        if (expected < 5.0) {
            pooledExpected += expected;
            pooledCount += count;
            continue;
        }
        const double diff = static_cast<double>(count) - expected;
        statistic += diff * diff / expected;
        ++cells;
    }
    if (pooledExpected > 0.0) {
        const double diff = static_cast<double>(pooledCount) - pooledExpected;
        statistic += diff * diff / pooledExpected;
        ++cells;
    }
    return {statistic, std::max(cells - 1, 1)};
}

// The chi-square value that a true distribution exceeds with probability 1e-4 (Wilson-Hilferty).
inline double ChiSquareLimit(int32_t degrees) {
    const double k = degrees;
    const double z = 3.719;
    const double h = 2.0 / (9.0 * k);
    return k * std::pow(1.0 - h + z * std::sqrt(h), 3.0);
}

}  // namespace vandrel::testing
