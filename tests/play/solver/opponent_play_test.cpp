#include "play/solver/opponent_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "brute_force.h"
#include "engine/strategies.h"
#include "play/solver/solver_cache.h"

namespace vandrel {
namespace {

double FourDecimals(double chance) {
    return std::round(chance * 1e4) / 1e4;
}

// At the default rules, best play moving first against best play wins 0.5101, against the
// suggestion 0.5139. Neither the suggestion nor any strategy kind does as well against best play
// as best play itself, in either seat.
TEST(OpponentPlay, StrengthAtTheDefaultRules) {
    const TurnRules rules{6, 6, 30};
    const OpponentStrength best = StrengthOf(rules, Opponent::Best(), 30);
    EXPECT_EQ(FourDecimals(best.bestFirst), 0.5101);
    EXPECT_EQ(best.opponentFirst, best.bestFirst);
    const OpponentStrength suggestion = StrengthOf(rules, Opponent::Suggestion(), 30);
    EXPECT_EQ(FourDecimals(suggestion.bestFirst), 0.5139);
    EXPECT_LT(suggestion.opponentFirst, best.opponentFirst);
    for (int32_t kind = 0; kind < kStrategyKindCount; ++kind) {
        const OpponentStrength strategy = StrengthOf(rules, Opponent::Strategy(kind), 30);
        EXPECT_LT(strategy.opponentFirst, best.opponentFirst) << kind;
        EXPECT_GT(strategy.bestFirst, best.bestFirst) << kind;
    }
}

// The best-play computer takes a choice of highest value by a brute force over real dice that
// values each choice by the two-seat chances, at every roll of its first and second roll.
TEST(OpponentPlay, BestPlayTakesTheBestChoiceOfTheBruteForce) {
    for (const TurnRules rules : {TurnRules{2, 2, 7}, TurnRules{3, 3, 10}}) {
        constexpr int32_t kMost = 4;
        const TwoSeatSolution solution(rules, kMost);
        for (const auto& [own, other] : {std::pair{4, 4}, std::pair{1, 3}, std::pair{3, 0}}) {
            SCOPED_TRACE(testing::Message() << rules.Dice << " dice, limit " << rules.Limit << ", "
                                            << own << " against " << other);
            const brute::Turn turn(rules, brute::Play::kBest, [&](int kind, int32_t points) {
                const auto next = [&](int32_t a, int32_t b) { return solution.WinChance(a, b); };
                if (kind == 0) {
                    return 1.0 - next(other, own);
                }
                if (kind == 1) {
                    return own - points < 0 ? 0.0 : 1.0 - next(other, own - points);
                }
                return other - points < 0 ? 1.0 : 1.0 - next(other - points, own);
            });
            const int32_t rolls = 1 << (3 * rules.Dice);
            for (int32_t code = 0; code < rolls; ++code) {
                brute::Dice dice;
                TurnPosition position{false, 0, 1, {}, 0};
                bool faces = true;
                for (int32_t die = 0; die < rules.Dice; ++die) {
                    const int32_t face = (code >> (3 * die) & 7) + 1;
                    faces = faces && face <= 6;
                    dice.Faces[static_cast<size_t>(die)] = face;
                }
                if (!faces) {
                    continue;
                }
                position.Faces = dice.Faces;
                const auto choices = turn.Choices(dice, 1, false, 0);
                double best = choices.front().second;
                for (const auto& choice : choices) {
                    best = std::max(best, choice.second);
                }
                const uint32_t chosen =
                    OpponentChoice(rules, Opponent::Best(), &solution, own, other, position);
                const auto taken =
                    std::find_if(choices.begin(), choices.end(),
                                 [chosen](const auto& choice) { return choice.first == chosen; });
                ASSERT_NE(taken, choices.end()) << code;
                EXPECT_NEAR(taken->second, best, 1e-12) << code;
            }
        }
    }
}

}  // namespace
}  // namespace vandrel
