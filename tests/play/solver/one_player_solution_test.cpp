#include "play/solver/one_player_solution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "brute_force.h"
#include "play/solver/turn_solver.h"

namespace vandrel {
namespace {

TEST(OnePlayerSolution, AgreesWithBruteForceOnTinyRules) {
    constexpr int32_t kMostPoints = 7;
    for (int32_t dice = 1; dice <= 2; ++dice) {
        for (int32_t rolls = 1; rolls <= 2 + dice / 2; ++rolls) {
            for (int32_t limit : {2, 3, 5, 7, 9, 12}) {
                const TurnRules rules{dice, rolls, limit};
                SCOPED_TRACE(testing::Message()
                             << dice << " dice, " << rolls << " rolls, limit " << limit);
                const OnePlayerSolution solution(rules, kMostPoints);
                const auto best = brute::OnePlayerTurns(rules, brute::Play::kBest, kMostPoints);
                const auto suggested =
                    brute::OnePlayerTurns(rules, brute::Play::kSuggestion, kMostPoints);
                for (int32_t p = 0; p <= kMostPoints; ++p) {
                    EXPECT_NEAR(solution.ExpectedTurns(p), best[static_cast<size_t>(p)],
                                1e-11 * best[static_cast<size_t>(p)])
                        << "points " << p;
                    EXPECT_NEAR(solution.ExpectedTurnsFollowingSuggestion(p),
                                suggested[static_cast<size_t>(p)],
                                1e-11 * suggested[static_cast<size_t>(p)])
                        << "points " << p;
                }
            }
        }
    }
}

TEST(OnePlayerSolution, AgreesWithBruteForceWithThreeDice) {
    const TurnRules rules{3, 2, 10};
    const OnePlayerSolution solution(rules, 4);
    const auto best = brute::OnePlayerTurns(rules, brute::Play::kBest, 4);
    for (int32_t p = 0; p <= 4; ++p) {
        EXPECT_NEAR(solution.ExpectedTurns(p), best[static_cast<size_t>(p)], 1e-11 * best[0]);
    }
}

// The figures the issue states for the default rules, worked out independently of this code.
TEST(OnePlayerSolution, DefaultRulesLastTwiceAsLongWithBestPlay) {
    const OnePlayerSolution solution(TurnRules{6, 6, 30}, 30);
    EXPECT_NEAR(solution.ExpectedTurns(30), 22.46, 0.005);
    EXPECT_NEAR(solution.ExpectedTurnsFollowingSuggestion(30), 10.72, 0.005);
}

// No turn costs more than 36 points, so 36 points more last at least one turn longer: V(p + 36)
// >= V(p) + 1. Where a loss is about 1e-15 likely (limit 1 to 3 with six dice: nearly every
// sum is far above the limit and collects nothing), subtracting the chance of no loss from 1
// kept no digit and gave one value for every start. Either the values keep this order, within
// the error they state, or the error says they cannot be trusted to four decimals.
TEST(OnePlayerSolution, TinyChancesOfLossGiveValuesThatGrowWithThePointsOrAnHonestError) {
    constexpr int32_t kPoints = 100;
    const TurnRules cases[] = {{6, 6, 1}, {6, 6, 2}, {6, 6, 3}, {5, 6, 1}, {6, 6, 30}, {3, 3, 12}};
    for (const TurnRules& rules : cases) {
        SCOPED_TRACE(testing::Message() << rules.Dice << " dice, limit " << rules.Limit);
        const OnePlayerSolution solution(rules, kPoints);
        const auto check = [&](const char* play, const auto& value, const auto& error) {
            for (int32_t p = 0; p + 36 <= kPoints; ++p) {
                const double low = value(p);
                const double high = value(p + 36);
                const double slack = error(p) + error(p + 36);
                EXPECT_TRUE(std::isfinite(error(p)));
                EXPECT_GE(high - low, 1.0 - slack) << play << " at " << p << " and " << p + 36;
            }
        };
        check(
            "best", [&](int32_t p) { return solution.ExpectedTurns(p); },
            [&](int32_t p) { return solution.ExpectedTurnsError(p); });
        check(
            "suggestion", [&](int32_t p) { return solution.ExpectedTurnsFollowingSuggestion(p); },
            [&](int32_t p) { return solution.ExpectedTurnsFollowingSuggestionError(p); });
    }
}

// The error bound must not refuse what double precision gives well: the default rules over a
// thousand points, and rules whose loss is very unlikely must not pass as precise.
TEST(OnePlayerSolution, TheErrorBoundIsTightForOrdinaryRulesAndWideForTinyChancesOfLoss) {
    const OnePlayerSolution ordinary(TurnRules{6, 6, 30}, 1000);
    // A tenth of what four decimals allow.
    EXPECT_LT(ordinary.ExpectedTurnsError(1000), 0.5e-5);
    EXPECT_LT(ordinary.ExpectedTurnsFollowingSuggestionError(1000), 0.5e-5);
    EXPECT_GT(ordinary.ExpectedTurns(1000), ordinary.ExpectedTurns(30) + 27.0);

    const OnePlayerSolution tiny(TurnRules{6, 6, 1}, 30);
    EXPECT_GT(tiny.ExpectedTurnsError(0), 1e-4) << tiny.ExpectedTurns(0);
}

// Every limit the options offer with six dice: where a loss is rare, a game lasts from thousands
// (limit 16) to billions of turns (limit 5). The turn's value is solved as its difference from the
// guess at the fixed point, in long double, so that the choices' tiny differences are not lost in
// the size of the values: four decimals from limit 9 up, and the tenths at limit 5.
TEST(OnePlayerSolution, RareLossesAtTheLimitsOfferedKeepTheirDecimals) {
    const struct {
        int32_t limit;
        double largestError;
    } cases[] = {{5, 0.05}, {9, 0.5e-4}, {10, 0.5e-4}, {12, 0.5e-4}, {15, 0.5e-4}, {16, 0.5e-4}};
    for (const auto& [limit, largestError] : cases) {
        const OnePlayerSolution solution(TurnRules{6, 6, limit}, 30);
        EXPECT_LT(solution.ExpectedTurnsError(30), largestError) << limit;
        EXPECT_LT(solution.ExpectedTurnsFollowingSuggestionError(30), largestError) << limit;
        EXPECT_GT(solution.ExpectedTurns(30), 1000.0) << limit;
    }
    // The whole turns an independent long-double account of the game found: 342,833 at limit 12,
    // 4,396 at limit 16.
    EXPECT_NEAR(OnePlayerSolution(TurnRules{6, 6, 12}, 30).ExpectedTurns(30), 342833.0, 0.5);
    EXPECT_NEAR(OnePlayerSolution(TurnRules{6, 6, 16}, 30).ExpectedTurns(30), 4396.0, 0.5);
}

// Against the brute force, the stated error covers the difference.
TEST(OnePlayerSolution, TheStatedErrorCoversTheBruteForceValues) {
    constexpr int32_t kMostPoints = 7;
    for (const TurnRules& rules : {TurnRules{2, 2, 2}, TurnRules{2, 3, 12}, TurnRules{1, 1, 3}}) {
        const OnePlayerSolution solution(rules, kMostPoints);
        const auto best = brute::OnePlayerTurns(rules, brute::Play::kBest, kMostPoints);
        for (int32_t p = 0; p <= kMostPoints; ++p) {
            const double exact = best[static_cast<size_t>(p)];
            EXPECT_LE(std::abs(solution.ExpectedTurns(p) - exact),
                      solution.ExpectedTurnsError(p) + 1e-12 * exact)
                << rules.Dice << " dice, limit " << rules.Limit << ", points " << p;
            EXPECT_LT(solution.ExpectedTurnsError(p), 1e-6);
        }
    }
}

TEST(OnePlayerSolution, MorePointsNeverLastShorter) {
    const OnePlayerSolution solution(TurnRules{4, 3, 15}, 60);
    for (int32_t p = 1; p <= 60; ++p) {
        EXPECT_GE(solution.ExpectedTurns(p), solution.ExpectedTurns(p - 1));
        EXPECT_GE(solution.ExpectedTurnsFollowingSuggestion(p),
                  solution.ExpectedTurnsFollowingSuggestion(p - 1));
    }
    EXPECT_EQ(solution.ExpectedTurns(-1), 0.0);
    EXPECT_THROW((void)solution.ExpectedTurns(61), std::out_of_range);
    EXPECT_THROW(OnePlayerSolution(TurnRules{7, 6, 30}, 30), std::invalid_argument);
    EXPECT_THROW(OnePlayerSolution(TurnRules{6, 0, 30}, 30), std::invalid_argument);
    EXPECT_THROW(OnePlayerSolution(TurnRules{6, 6, 37}, 30), std::invalid_argument);
}

// Every decision point of every turn, at every point total: following the suggestion from there
// on is never worth more than the best play. The suggestion's own tables must also reproduce its
// expected turns, which are worked out the other way, from its loss odds.
TEST(OnePlayerSolution, SuggestionIsNeverValuedAboveBestPlay) {
    const TurnRules rules{6, 6, 30};
    const OnePlayerSolution solution(rules, 30);
    for (int32_t p = 0; p <= 30; ++p) {
        OutcomeArray worth{};
        worth[kZeroOutcome] = 1.0 + solution.ExpectedTurnsFollowingSuggestion(p);
        for (int32_t loss = 1; loss <= kMostPoints; ++loss) {
            const double after = 1.0 + solution.ExpectedTurnsFollowingSuggestion(p - loss);
            worth[static_cast<size_t>(LoseOutcome(loss))] = after;
            worth[static_cast<size_t>(CollectOutcome(loss))] = after;
        }
        const TurnTables suggested = FixedPlayTables(rules, Opponent::Suggestion(), worth);
        const TurnTables& best = solution.Tables(p);
        EXPECT_NEAR(suggested.Start(rules), solution.ExpectedTurnsFollowingSuggestion(p), 1e-10);
        EXPECT_NEAR(best.Start(rules), solution.ExpectedTurns(p), 1e-10);

        int compared = 0;
        for (size_t r = 0; r < best.Summing.size(); ++r) {
            for (size_t cup = 0; cup < best.Summing[r].size(); ++cup) {
                for (size_t pips = 0; pips < best.Summing[r][cup].size(); ++pips) {
                    EXPECT_LE(suggested.Summing[r][cup][pips], best.Summing[r][cup][pips] + 1e-12);
                    compared += best.Summing[r][cup][pips] > 0 ? 1 : 0;
                }
            }
        }
        for (size_t n = 1; n <= 6; ++n) {
            for (size_t r = 0; r < best.Collecting[n].size(); ++r) {
                for (size_t locked = 0; locked < best.Collecting[n][r].size(); ++locked) {
                    EXPECT_LE(suggested.Collecting[n][r][locked],
                              best.Collecting[n][r][locked] + 1e-12);
                }
            }
        }
        EXPECT_GT(compared, 100);
    }
}

TEST(OnePlayerSolution, LossOddsAddUpAndGiveTheExpectedTurns) {
    const OnePlayerSolution solution(TurnRules{6, 6, 30}, 30);
    for (const auto& odds : {solution.BestLossOdds(30), solution.SuggestionLossOdds()}) {
        EXPECT_NEAR(std::accumulate(odds.begin(), odds.end(), 0.0), 1.0, 1e-12);
    }
    // V(30) = 1 + sum of P(loss) V(30 - loss) for both plays.
    double best = 1.0;
    double suggested = 1.0;
    const auto bestOdds = solution.BestLossOdds(30);
    for (int32_t loss = 0; loss <= kMostPoints; ++loss) {
        best += bestOdds[static_cast<size_t>(loss)] * solution.ExpectedTurns(30 - loss);
        suggested += solution.SuggestionLossOdds()[static_cast<size_t>(loss)] *
                     solution.ExpectedTurnsFollowingSuggestion(30 - loss);
    }
    EXPECT_NEAR(best, solution.ExpectedTurns(30), 1e-10);
    EXPECT_NEAR(suggested, solution.ExpectedTurnsFollowingSuggestion(30), 1e-10);
    // The suggestion collects every die showing N from its own points; best play avoids that.
    EXPECT_LT(MeanLoss(bestOdds), MeanLoss(solution.SuggestionLossOdds()));
}

}  // namespace
}  // namespace vandrel
