#include "play/solver/two_seat_solution.h"

#include <gtest/gtest.h>

#include <vector>

#include "brute_force.h"
#include "play/solver/position_values.h"

namespace vandrel {
namespace {

// Both seats' chances by plain repetition: each pair of seats is played over and over with the
// brute force's best turn against the other's current chance, until nothing moves.
std::vector<std::vector<double>> BruteWinChances(const TurnRules& rules, int32_t most) {
    const auto side = static_cast<size_t>(most) + 1;
    std::vector<std::vector<double>> win(side, std::vector<double>(side, 0.5));
    const auto chance = [&](int32_t own, int32_t other) {
        return own < 0     ? 0.0
               : other < 0 ? 1.0
                           : win[static_cast<size_t>(own)][static_cast<size_t>(other)];
    };
    for (int32_t total = 0; total <= 2 * most; ++total) {
        for (int round = 0; round < 80; ++round) {
            for (int32_t a = 0; a <= most; ++a) {
                const int32_t b = total - a;
                if (b < 0 || b > most) {
                    continue;
                }
                const brute::Turn turn(rules, brute::Play::kBest, [&](int kind, int32_t points) {
                    if (kind == 0) {
                        return 1.0 - chance(b, a);
                    }
                    if (kind == 1) {
                        return a - points < 0 ? 0.0 : 1.0 - chance(b, a - points);
                    }
                    return b - points < 0 ? 1.0 : 1.0 - chance(b - points, a);
                });
                win[static_cast<size_t>(a)][static_cast<size_t>(b)] = turn.Value();
            }
        }
    }
    return win;
}

TEST(TwoSeatSolution, AgreesWithBruteForceOnTinyRules) {
    constexpr int32_t kMost = 4;
    for (const TurnRules rules :
         {TurnRules{1, 1, 4}, TurnRules{2, 2, 7}, TurnRules{2, 1, 9}, TurnRules{2, 2, 5}}) {
        SCOPED_TRACE(testing::Message()
                     << rules.Dice << " dice, " << rules.Rolls << " rolls, limit " << rules.Limit);
        const TwoSeatSolution solution(rules, kMost);
        const auto brute = BruteWinChances(rules, kMost);
        for (int32_t a = 0; a <= kMost; ++a) {
            for (int32_t b = 0; b <= kMost; ++b) {
                EXPECT_NEAR(solution.WinChance(a, b),
                            brute[static_cast<size_t>(a)][static_cast<size_t>(b)], 1e-12)
                    << a << " against " << b;
            }
        }
    }
}

// Each seat's chance is what its best turn makes of the other's chances: the solution is its
// own fixed point at every pair, and more points (or fewer for the other) never hurt.
TEST(TwoSeatSolution, DefaultRulesAreAFixedPointAndOrdered) {
    const TurnRules rules{6, 6, 30};
    const TwoSeatSolution solution(rules, 12);
    for (int32_t a = 0; a <= 12; ++a) {
        for (int32_t b = 0; b <= 12; ++b) {
            const double chance = solution.WinChance(a, b);
            EXPECT_NEAR(solution.Tables(a, b).Start(rules), chance, 1e-13);
            EXPECT_GT(chance, 0.0);
            EXPECT_LT(chance, 1.0);
            if (a > 0) {
                EXPECT_GE(chance, solution.WinChance(a - 1, b));
            }
            if (b > 0) {
                EXPECT_LE(chance, solution.WinChance(a, b - 1));
            }
        }
    }
    EXPECT_EQ(solution.WinChance(-1, 5), 0.0);
    EXPECT_EQ(solution.WinChance(5, -1), 1.0);
    EXPECT_THROW((void)solution.Tables(13, 0), std::out_of_range);
}

// Against another seat, collecting every die showing N takes points from the other seat: with
// N = 6 and two sixes, writing down the twelve points beats rolling again when that wins at once.
TEST(TwoSeatSolution, CollectsFromTheOtherSeat) {
    const TurnRules rules{6, 6, 30};
    const TwoSeatSolution solution(rules, 12);
    const TurnPosition position{true, 6, 1, {6, 6, 1, 2, 3, 4}, 0};
    const auto choices = ValueChoices(rules, solution.Tables(10, 11), position);
    ASSERT_FALSE(choices.empty());
    EXPECT_EQ(BestChoice(choices).SetAside, 0u);
    EXPECT_EQ(choices[0].Value, 1.0);
    // Setting both sixes aside also wins for certain; writing down comes first.
    EXPECT_NEAR(choices[3].Value, 1.0, 1e-15);
}

}  // namespace
}  // namespace vandrel
