#include "play/solver/best_response_solution.h"

#include <gtest/gtest.h>

#include <vector>

#include "brute_force.h"
#include "play/solver/position_values.h"
#include "play/solver/two_seat_solution.h"

namespace vandrel {
namespace {

using Chances = std::vector<std::vector<double>>;

// Both seats' chances by plain repetition over real dice: the best seat's turn by the brute
// force's best play, the computer's by the suggestion on real dice, each against the other's
// current chances, until nothing moves.
void BruteBestResponse(const TurnRules& rules, int32_t most, Chances& best, Chances& suggestion) {
    const auto side = static_cast<size_t>(most) + 1;
    best.assign(side, std::vector<double>(side, 0.5));
    suggestion.assign(side, std::vector<double>(side, 0.5));
    const auto chance = [](const Chances& table, int32_t own, int32_t other) {
        return own < 0     ? 0.0
               : other < 0 ? 1.0
                           : table[static_cast<size_t>(own)][static_cast<size_t>(other)];
    };
    // What ending the turn of the seat with `own` points is worth to it, by the other's chances.
    const auto worth = [&](const Chances& other, int32_t own, int32_t theirs) {
        return [&other, own, theirs, &chance](int kind, int32_t points) {
            if (kind == 0) {
                return 1.0 - chance(other, theirs, own);
            }
            if (kind == 1) {
                return own - points < 0 ? 0.0 : 1.0 - chance(other, theirs, own - points);
            }
            return theirs - points < 0 ? 1.0 : 1.0 - chance(other, theirs - points, own);
        };
    };
    for (int32_t total = 0; total <= 2 * most; ++total) {
        for (int round = 0; round < 80; ++round) {
            for (int32_t a = 0; a <= most; ++a) {
                const int32_t b = total - a;
                if (b < 0 || b > most) {
                    continue;
                }
                best[static_cast<size_t>(a)][static_cast<size_t>(b)] =
                    brute::Turn(rules, brute::Play::kBest, worth(suggestion, a, b)).Value();
                suggestion[static_cast<size_t>(a)][static_cast<size_t>(b)] =
                    brute::Turn(rules, brute::Play::kSuggestion, worth(best, a, b)).Value();
            }
        }
    }
}

TEST(BestResponseSolution, AgreesWithBruteForceOnSmallRules) {
    constexpr int32_t kMost = 4;
    for (const TurnRules rules :
         {TurnRules{1, 1, 4}, TurnRules{2, 2, 7}, TurnRules{2, 1, 9}, TurnRules{2, 2, 5}}) {
        SCOPED_TRACE(testing::Message()
                     << rules.Dice << " dice, " << rules.Rolls << " rolls, limit " << rules.Limit);
        const BestResponseSolution solution(rules, kMost);
        Chances best;
        Chances suggestion;
        BruteBestResponse(rules, kMost, best, suggestion);
        for (int32_t a = 0; a <= kMost; ++a) {
            for (int32_t b = 0; b <= kMost; ++b) {
                const auto i = static_cast<size_t>(a);
                const auto j = static_cast<size_t>(b);
                EXPECT_NEAR(solution.WinChance(a, b), best[i][j], 1e-12) << a << " against " << b;
                EXPECT_NEAR(solution.SuggestionWinChance(a, b), suggestion[i][j], 1e-12)
                    << a << " against " << b;
            }
        }
    }
}

// Against a known play the best seat does at least as well as against a best-playing seat, and
// the computer at most as well; the best seat's turn tables are their own fixed point.
TEST(BestResponseSolution, BeatsTheSuggestionByMoreThanBestPlayDoes) {
    for (const auto& [rules, most] :
         {std::pair{TurnRules{6, 6, 30}, 12}, std::pair{TurnRules{3, 10, 10}, 8}}) {
        const BestResponseSolution solution(rules, most);
        const TwoSeatSolution both(rules, most);
        for (int32_t a = 0; a <= most; ++a) {
            for (int32_t b = 0; b <= most; ++b) {
                EXPECT_GE(solution.WinChance(a, b), both.WinChance(a, b) - 1e-12);
                EXPECT_LE(solution.SuggestionWinChance(a, b), both.WinChance(a, b) + 1e-12);
                EXPECT_NEAR(solution.Tables(a, b).Start(rules), solution.WinChance(a, b), 1e-12);
            }
        }
        EXPECT_EQ(solution.WinChance(-1, 3), 0.0);
        EXPECT_EQ(solution.SuggestionWinChance(3, -1), 1.0);
        EXPECT_THROW((void)solution.Tables(most + 1, 0), std::out_of_range);
        EXPECT_THROW((void)solution.WinChance(0, most + 1), std::out_of_range);
    }
    // Dice 3, limit 10, start 8: best play wins 0.540 against best play, 0.577 against the
    // suggestion; a gap that a simulation can see.
    const BestResponseSolution small({3, 10, 10}, 8);
    EXPECT_GT(small.WinChance(8, 8) - TwoSeatSolution({3, 10, 10}, 8).WinChance(8, 8), 0.02);
}

// At the edges of what the options dialog offers (a limit of one or two, where nearly every turn
// hands over unchanged and a game lasts thousands of turns; up to a hundred start points) every
// chance of both solutions is a probability, each is its own turn's fixed point, and best play
// against the suggestion does at least as well as against best play. Solved by the difference of
// nearly equal numbers, best play against the suggestion came to 1.555 at limit 1 and 100 points,
// the suggestion to -0.555.
TEST(BestResponseSolution, ChancesStayProbabilitiesAtEveryRuleOffered) {
    for (const auto& [rules, most] :
         {std::pair{TurnRules{6, 6, 1}, 100}, std::pair{TurnRules{6, 6, 2}, 100},
          std::pair{TurnRules{6, 6, 1}, 60}, std::pair{TurnRules{1, 1, 1}, 40},
          std::pair{TurnRules{1, 6, 1}, 40}, std::pair{TurnRules{6, 1, 36}, 40},
          std::pair{TurnRules{3, 3, 1}, 40}, std::pair{TurnRules{2, 6, 1}, 40}}) {
        SCOPED_TRACE(testing::Message() << rules.Dice << " dice, " << rules.Rolls
                                        << " rolls, limit " << rules.Limit << ", " << most);
        const BestResponseSolution computer(rules, most);
        const TwoSeatSolution both(rules, most);
        for (int32_t a = 0; a <= most; ++a) {
            for (int32_t b = 0; b <= most; ++b) {
                for (const double chance :
                     {computer.WinChance(a, b), computer.SuggestionWinChance(a, b),
                      both.WinChance(a, b)}) {
                    ASSERT_GE(chance, 0.0) << a << " against " << b;
                    ASSERT_LE(chance, 1.0) << a << " against " << b;
                }
                EXPECT_GE(computer.WinChance(a, b), both.WinChance(a, b) - 1e-9)
                    << a << " against " << b;
            }
        }
        for (const auto& [a, b] : {std::pair{most, most}, std::pair{0, most}, std::pair{most, 0},
                                   std::pair{most / 2, most}}) {
            EXPECT_NEAR(computer.Tables(a, b).Start(rules), computer.WinChance(a, b), 1e-9)
                << a << " against " << b;
            EXPECT_NEAR(both.Tables(a, b).Start(rules), both.WinChance(a, b), 1e-9)
                << a << " against " << b;
        }
    }
}

}  // namespace
}  // namespace vandrel
