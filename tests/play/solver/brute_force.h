#pragma once

// A second, deliberately plain account of a turn at the play panel: real dice in die order,
// every subset of them as a choice, every roll enumerated face by face. Slow, and only meant for
// one to three dice, but it shares nothing with the solver except the engine's sum-maximising
// choice.

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "panel_turn.h"
#include "play/solver/turn_rules.h"

namespace vandrel::brute {

enum class Play { kBest, kSuggestion, kStrategy };

struct Dice {
    std::array<int32_t, 6> Faces{};
    uint32_t Locked = 0;
};

class Turn {
public:
    // `worth(kind, points)`: what ending the turn is worth. kind 0: nothing lost or taken; 1: the
    // player loses `points`; 2: he collects `points`.
    using Worth = std::function<double(int kind, int32_t points)>;

    // `kind`: the strategy kind that kStrategy plays.
    Turn(TurnRules rules, Play play, Worth worth, int32_t kind = 0)
        : rules_(rules), play_(play), kind_(kind), worth_(std::move(worth)) {}

    // The turn from its first roll.
    double Value() const {
        return Roll(Dice{}, 0, [&](const Dice& d) { return Summing(d, 1); });
    }

    // The values of writing down (first) and of each set of dice to set aside after roll r.
    std::vector<std::pair<uint32_t, double>> Choices(const Dice& dice, int32_t r, bool collecting,
                                                     int32_t n) const {
        std::vector<std::pair<uint32_t, double>> out;
        const uint32_t free = InPlay() & ~dice.Locked;
        out.emplace_back(0u, collecting ? CollectDown(dice, n) : SumDown(dice));
        if (r >= rules_.Rolls) {
            return out;
        }
        for (uint32_t set = 1; set < free; ++set) {
            if ((set & ~free) != 0 || (collecting && !AllShow(dice, set, n))) {
                continue;
            }
            Dice next = dice;
            next.Locked |= set;
            out.emplace_back(set, collecting ? CollectRoll(next, r, n) : SumRoll(next, r));
        }
        return out;
    }

private:
    uint32_t InPlay() const { return (1u << rules_.Dice) - 1; }

    static bool AllShow(const Dice& dice, uint32_t set, int32_t n) {
        for (int32_t i = 0; i < 6; ++i) {
            if ((set >> i & 1u) && dice.Faces[static_cast<size_t>(i)] != n) {
                return false;
            }
        }
        return true;
    }

    // Every face of every die not locked, each combination once.
    double Roll(Dice dice, int32_t die, const std::function<double(const Dice&)>& then) const {
        if (die == rules_.Dice) {
            return then(dice);
        }
        if (dice.Locked >> die & 1u) {
            return Roll(dice, die + 1, then);
        }
        double total = 0.0;
        for (int32_t face = 1; face <= 6; ++face) {
            dice.Faces[static_cast<size_t>(die)] = face;
            total += Roll(dice, die + 1, then) / 6.0;
        }
        return total;
    }

    double SumRoll(const Dice& dice, int32_t r) const {
        return Roll(dice, 0, [&](const Dice& d) { return Summing(d, r + 1); });
    }
    double CollectRoll(const Dice& dice, int32_t r, int32_t n) const {
        return Roll(dice, 0, [&](const Dice& d) { return Collecting(d, r + 1, n); });
    }

    double SumDown(const Dice& dice) const {
        int32_t sum = 0;
        for (int32_t i = 0; i < rules_.Dice; ++i) {
            sum += dice.Faces[static_cast<size_t>(i)];
        }
        const int32_t over = sum - rules_.Limit;
        if (over < 0) {
            return worth_(1, -over);
        }
        if (over == 0) {
            return worth_(0, 0);
        }
        // The collection starts with every die back in the cup; its value is kept per N, since
        // every write-down with the same sum starts the same collection.
        auto& known = collections_[static_cast<size_t>(over < 7 ? over : 7)];
        if (!known) {
            known = Roll(Dice{}, 0, [&](const Dice& d) { return Collecting(d, 1, over); });
        }
        return *known;
    }

    double CollectDown(const Dice& dice, int32_t n) const {
        int32_t count = 0;
        for (int32_t i = 0; i < rules_.Dice; ++i) {
            count += dice.Faces[static_cast<size_t>(i)] == n ? 1 : 0;
        }
        return count == 0 ? worth_(0, 0) : worth_(2, n * count);
    }

    double Best(const std::vector<std::pair<uint32_t, double>>& choices) const {
        double best = choices.front().second;
        for (const auto& choice : choices) {
            best = choice.second > best ? choice.second : best;
        }
        return best;
    }

    double Summing(const Dice& dice, int32_t r) const {
        if (play_ == Play::kBest) {
            return Best(Choices(dice, r, false, 0));
        }
        const uint32_t set = FixedSetAside(dice, r, false, 0);
        if (set == 0) {
            return SumDown(dice);
        }
        Dice next = dice;
        next.Locked |= set;
        return SumRoll(next, r);
    }

    double Collecting(const Dice& dice, int32_t r, int32_t n) const {
        if (play_ == Play::kBest) {
            return Best(Choices(dice, r, true, n));
        }
        const uint32_t set = FixedSetAside(dice, r, true, n);
        if (set == 0) {
            return CollectDown(dice, n);
        }
        Dice next = dice;
        next.Locked |= set;
        return CollectRoll(next, r, n);
    }

    uint32_t FixedSetAside(const Dice& dice, int32_t r, bool collecting, int32_t n) const {
        return play_ == Play::kStrategy
                   ? panel::StrategySetAside(rules_, kind_, dice.Faces, dice.Locked, r, collecting,
                                             n)
                   : panel::SuggestedSetAside(rules_, dice.Faces, dice.Locked, r, collecting, n);
    }

    TurnRules rules_;
    Play play_;
    int32_t kind_;
    Worth worth_;
    mutable std::array<std::optional<double>, 8> collections_;
};

// One player: V(p) = turn value with the outcomes worth 1 + V(p - loss), V below 0 = 0. The
// fixed point for a turn that loses nothing is found by bisection, not by the solver's method.
inline std::vector<double> OnePlayerTurns(const TurnRules& rules, Play play, int32_t mostPoints) {
    std::vector<double> v;
    for (int32_t p = 0; p <= mostPoints; ++p) {
        const auto valueWith = [&](double x) {
            const Turn turn(rules, play, [&](int kind, int32_t points) {
                if (kind == 0) {
                    return 1.0 + x;
                }
                return 1.0 + (points <= p ? v[static_cast<size_t>(p - points)] : 0.0);
            });
            return turn.Value();
        };
        double low = 0.0;
        double high = 1.0;
        while (valueWith(high) > high) {
            high *= 2.0;
        }
        for (int i = 0; i < 200 && high - low > 1e-14 * high; ++i) {
            const double middle = 0.5 * (low + high);
            (valueWith(middle) > middle ? low : high) = middle;
        }
        v.push_back(0.5 * (low + high));
    }
    return v;
}

}  // namespace vandrel::brute
