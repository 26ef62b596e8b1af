/*
 * Checks the choices and values that ValueChoices reads from a one-player solution's tables, and
 * how BestChoice picks among them. Small rules are compared position by position with a
 * brute-force turn, whose outcomes are valued by the same solution. With six dice, the number of
 * choices is checked instead. The order of the choices matters throughout: writing down, set-aside
 * mask 0, comes first, and ties go to the earlier entry.
 */
#include "play/solver/position_values.h"

#include <gtest/gtest.h>

#include "brute_force.h"
#include "play/solver/one_player_solution.h"

namespace vandrel {
namespace {

// While summing, n is 0. Bit i of locked belongs to the die in faces[i].
TurnPosition Position(bool collecting, int32_t n, int32_t rolls, std::array<int32_t, 6> faces,
                      uint32_t locked) {
    return {collecting, n, rolls, faces, locked};
}

// Every position of a turn with two dice and two rolls, in both phases: the value of each choice
// as the brute force finds it, in the same order.
TEST(PositionValues, EveryChoiceOfTwoDiceAgreesWithBruteForce) {
    const TurnRules rules{2, 2, 7};
    constexpr int32_t kPoints = 5;
    const OnePlayerSolution solution(rules, kPoints);
    // A turn counts 1 plus the turns expected from the points left. Kind 0 costs nothing; lost and
    // collected points both come off the same player, so they need no separate cases. With 5
    // points, a loss of 7 leaves -2, which adds no further turns.
    const brute::Turn turn(rules, brute::Play::kBest, [&](int kind, int32_t points) {
        return 1.0 + solution.ExpectedTurns(kind == 0 ? kPoints : kPoints - points);
    });

    int positions = 0;
    for (int32_t n = 0; n <= 6; ++n) {
        const bool collecting = n > 0;
        for (int32_t a = 1; a <= 6; ++a) {
            for (int32_t b = 1; b <= 6; ++b) {
                for (uint32_t locked : {0u, 1u, 2u}) {
                    // A second roll needs a die set aside after the first, so an empty mask goes
                    // with roll 1 and one locked die with roll 2.
                    const int32_t rolls = locked == 0 ? 1 : 2;
                    // Only dice showing n can be locked while collecting: with n = 3 and a = 2,
                    // mask 1 cannot arise and is skipped.
                    if (collecting && ((locked & 1u && a != n) || (locked & 2u && b != n))) {
                        continue;
                    }
                    const TurnPosition position =
                        Position(collecting, n, rolls, {a, b, 1, 1, 1, 1}, locked);
                    const auto choices = ValueChoices(rules, solution.Tables(kPoints), position);
                    const auto expected =
                        turn.Choices({{a, b, 1, 1, 1, 1}, locked}, rolls, collecting, n);
                    SCOPED_TRACE(testing::Message() << "N " << n << " faces " << a << "," << b
                                                    << " locked " << locked);
                    ASSERT_EQ(choices.size(), expected.size());
                    for (size_t i = 0; i < choices.size(); ++i) {
                        EXPECT_EQ(choices[i].SetAside, expected[i].first);
                        EXPECT_NEAR(choices[i].Value, expected[i].second, 1e-12);
                    }
                    ++positions;
                }
            }
        }
    }
    // The summing phase alone gives 36 * 3 = 108 positions, so a higher count proves that
    // collecting positions were compared too.
    EXPECT_GT(positions, 36 * 3);
}

TEST(PositionValues, ListsTheChoicesThePanelAllows) {
    const TurnRules rules{6, 6, 30};
    const OnePlayerSolution solution(rules, 30);
    const TurnTables& tables = solution.Tables(30);
    struct Case {
        const char* what;
        TurnPosition position;
        size_t choices;
    };
    // Setting aside none or all of the free dice is not a roll-on choice, so six free dice give
    // 2^6 - 2 = 62 masks and four give 14. Two free threes among six dice give 3, as taking both
    // still leaves dice to roll. Impossible positions expect 0 choices, not even writing down:
    // roll 3, for one, needs at least two locked dice.
    const Case cases[] = {
        {"first roll: write down or any 1..5 of six dice",
         Position(false, 0, 1, {6, 5, 4, 3, 2, 1}, 0), 1 + 62},
        {"two locked dice: any 1..3 of four", Position(false, 0, 3, {6, 6, 1, 2, 3, 4}, 0b11),
         1 + 14},
        {"last roll: write down only", Position(false, 0, 6, {6, 6, 6, 6, 6, 1}, 0b11111), 1},
        {"collecting: only dice showing N", Position(true, 3, 1, {3, 3, 1, 2, 4, 5}, 0), 1 + 3},
        {"collecting, nothing shows N", Position(true, 3, 2, {3, 1, 1, 2, 4, 5}, 0b1), 1},
        {"collecting N above 6", Position(true, 7, 1, {1, 2, 3, 4, 5, 6}, 0), 1},
        {"before the first roll", Position(false, 0, 0, {1, 1, 1, 1, 1, 1}, 0), 0},
        {"beyond the last roll", Position(false, 0, 7, {1, 1, 1, 1, 1, 1}, 0b111111), 0},
        {"a face of 0", Position(false, 0, 1, {0, 1, 1, 1, 1, 1}, 0), 0},
        {"too few dice locked for the rolls", Position(false, 0, 3, {1, 1, 1, 1, 1, 1}, 0b1), 0},
        {"a die locked at the first roll", Position(false, 0, 1, {1, 1, 1, 1, 1, 1}, 0b1), 0},
        {"every die locked", Position(false, 0, 6, {1, 1, 1, 1, 1, 1}, 0b111111), 0},
        {"a locked die not showing N", Position(true, 2, 2, {3, 1, 1, 2, 4, 5}, 0b1), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValueChoices(rules, tables, c.position).size(), c.choices) << c.what;
    }
}

TEST(PositionValues, BestChoiceIsTheFirstOfHighestValue) {
    const std::vector<ChoiceValue> choices = {{0, 1.0}, {3, 2.5}, {5, 2.5}, {6, 2.0}};
    EXPECT_EQ(BestChoice(choices).SetAside, 3u);
    // A sum of odds that comes out a rounding step above 1 is no better than 1.
    const std::vector<ChoiceValue> rounded = {{0, 1.0}, {3, 1.0000000000000002}, {4, 1.001}};
    // The first two values differ by one rounding step and count as a tie, so the earlier entry
    // wins; 1.001 is a real gain and is taken.
    EXPECT_EQ(BestChoice(std::span(rounded).first(2)).SetAside, 0u);
    EXPECT_EQ(BestChoice(rounded).SetAside, 4u);
}

// With one player every collected pip is his own loss: with N = 6 and two sixes among six dice,
// writing down costs 12 points, setting one six aside and rolling five dice again costs less.
TEST(PositionValues, OnePlayerAvoidsCollectingFromHimself) {
    const TurnRules rules{6, 6, 30};
    const OnePlayerSolution solution(rules, 30);
    const auto choices =
        ValueChoices(rules, solution.Tables(30), Position(true, 6, 1, {6, 6, 1, 2, 3, 4}, 0));
    ASSERT_EQ(choices.size(), 4u);  // write down, either six, both sixes
    EXPECT_NE(BestChoice(choices).SetAside, 0u);
    // Either six is worth the same by symmetry, so the number of dice is checked and not which
    // one.
    EXPECT_EQ(std::popcount(BestChoice(choices).SetAside), 1);
    EXPECT_NEAR(choices[0].Value, 1.0 + solution.ExpectedTurns(30 - 12), 1e-12);
}

}  // namespace
}  // namespace vandrel
