#include "play/solver/best_response_solution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/strategies.h"

#include "brute_force.h"
#include "play/solver/position_values.h"
#include "play/solver/two_seat_solution.h"

namespace vandrel {
namespace {

using Chances = std::vector<std::vector<double>>;

// Both seats' chances by plain repetition over real dice: the best seat's turn by the brute
// force's best play, the computer's by the suggestion or a strategy kind on real dice, each
// against the other's current chances, until nothing moves.
void BruteBestResponse(const TurnRules& rules, int32_t most, const Opponent& opponent,
                       Chances& best, Chances& opponentChance) {
    const brute::Play play = opponent.play == Opponent::Play::Strategy ? brute::Play::kStrategy
                                                                       : brute::Play::kSuggestion;
    const auto side = static_cast<size_t>(most) + 1;
    best.assign(side, std::vector<double>(side, 0.5));
    opponentChance.assign(side, std::vector<double>(side, 0.5));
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
                    brute::Turn(rules, brute::Play::kBest, worth(opponentChance, a, b)).Value();
                opponentChance[static_cast<size_t>(a)][static_cast<size_t>(b)] =
                    brute::Turn(rules, play, worth(best, a, b), opponent.strategy).Value();
            }
        }
    }
}

void ExpectBruteForceAgrees(const TurnRules& rules, const Opponent& opponent) {
    constexpr int32_t kMost = 4;
    SCOPED_TRACE(testing::Message() << rules.Dice << " dice, " << rules.Rolls << " rolls, limit "
                                    << rules.Limit << ", opponent " << OpponentName(opponent));
    const BestResponseSolution solution(rules, kMost, opponent);
    Chances best;
    Chances opponentChance;
    BruteBestResponse(rules, kMost, opponent, best, opponentChance);
    for (int32_t a = 0; a <= kMost; ++a) {
        for (int32_t b = 0; b <= kMost; ++b) {
            const auto i = static_cast<size_t>(a);
            const auto j = static_cast<size_t>(b);
            EXPECT_NEAR(solution.WinChance(a, b), best[i][j], 1e-12) << a << " against " << b;
            EXPECT_NEAR(solution.OpponentWinChance(a, b), opponentChance[i][j], 1e-12)
                << a << " against " << b;
        }
    }
    // The grades: every choice after every first roll, valued by the solution's tables as the
    // grade line values it, against the brute force's best turn by its own chances.
    for (const auto& [a, b] : {std::pair{kMost, kMost}, std::pair{1, 3}}) {
        const TurnTables tables = solution.Tables(a, b);
        const brute::Turn turn(rules, brute::Play::kBest, [&](int kind, int32_t points) {
            const auto chance = [&](int32_t own, int32_t other) {
                return own < 0 ? 0.0
                       : other < 0
                           ? 1.0
                           : opponentChance[static_cast<size_t>(own)][static_cast<size_t>(other)];
            };
            if (kind == 0) {
                return 1.0 - chance(b, a);
            }
            if (kind == 1) {
                return a - points < 0 ? 0.0 : 1.0 - chance(b, a - points);
            }
            return b - points < 0 ? 1.0 : 1.0 - chance(b - points, a);
        });
        for (int32_t code = 0; code < 36; ++code) {
            brute::Dice dice;
            dice.Faces = {code % 6 + 1, rules.Dice > 1 ? code / 6 + 1 : 1, 1, 1, 1, 1};
            const auto expected = turn.Choices(dice, 1, false, 0);
            const auto graded =
                ValueChoices(rules, tables, TurnPosition{false, 0, 1, dice.Faces, 0});
            ASSERT_EQ(graded.size(), expected.size()) << code;
            for (size_t c = 0; c < graded.size(); ++c) {
                EXPECT_EQ(graded[c].SetAside, expected[c].first) << code;
                EXPECT_NEAR(graded[c].Value, expected[c].second, 1e-12) << code;
            }
        }
    }
}

TEST(BestResponseSolution, AgreesWithBruteForceOnSmallRules) {
    for (const TurnRules rules :
         {TurnRules{1, 1, 4}, TurnRules{2, 2, 7}, TurnRules{2, 1, 9}, TurnRules{2, 2, 5}}) {
        ExpectBruteForceAgrees(rules, Opponent::Suggestion());
    }
}

// Each strategy kind played at the panel, against best play: with two dice and a limit each kind
// reaches (kinds 1, 2 and 4 look at it), every kind plays differently.
TEST(BestResponseSolution, AgreesWithBruteForceAgainstEveryStrategy) {
    for (int32_t kind = 0; kind < kStrategyKindCount; ++kind) {
        for (const TurnRules rules : {TurnRules{2, 2, 7}, TurnRules{2, 2, 9}, TurnRules{1, 1, 4}}) {
            ExpectBruteForceAgrees(rules, Opponent::Strategy(kind));
        }
    }
}

// A stronger fixed play leaves best play less: the strategies' win chances against best play
// differ, and none beats best play against best play.
TEST(BestResponseSolution, StrategiesDifferInStrength) {
    const TurnRules rules{6, 6, 30};
    const double bothBest = TwoSeatSolution(rules, 10).WinChance(10, 10);
    std::vector<double> chances;
    for (int32_t kind = 0; kind < kStrategyKindCount; ++kind) {
        const BestResponseSolution solution(rules, 10, Opponent::Strategy(kind));
        EXPECT_EQ(solution.Against(), Opponent::Strategy(kind));
        EXPECT_LE(solution.OpponentWinChance(10, 10), bothBest + 1e-12) << kind;
        chances.push_back(solution.OpponentWinChance(10, 10));
    }
    std::sort(chances.begin(), chances.end());
    EXPECT_EQ(std::adjacent_find(chances.begin(), chances.end()), chances.end());
    EXPECT_THROW(BestResponseSolution(rules, 10, Opponent::Best()), std::invalid_argument);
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
                EXPECT_LE(solution.OpponentWinChance(a, b), both.WinChance(a, b) + 1e-12);
                EXPECT_NEAR(solution.Tables(a, b).Start(rules), solution.WinChance(a, b), 1e-12);
            }
        }
        EXPECT_EQ(solution.WinChance(-1, 3), 0.0);
        EXPECT_EQ(solution.OpponentWinChance(3, -1), 1.0);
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
                     {computer.WinChance(a, b), computer.OpponentWinChance(a, b),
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
