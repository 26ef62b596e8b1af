/*
 * Checks when the solver cache hands back a solution it already holds and when it solves anew, by
 * comparing the returned pointers and not just their values.
 */
#include "play/solver/solver_cache.h"

#include <gtest/gtest.h>

namespace vandrel {
namespace {

TEST(SolverCache, SolvesEachRuleSettingOnceAndFurtherWhenAskedFor) {
    const TurnRules rules{3, 4, 12};
    const auto first = SolvedForOnePlayer(rules, 10);
    EXPECT_EQ(SolvedForOnePlayer(rules, 5), first);
    EXPECT_EQ(SolvedForOnePlayer(rules, 10), first);
    // Asking for 20 points exceeds the 10 solved, so a new solution replaces the answer, while
    // first stays usable and agrees exactly at 10.
    const auto further = SolvedForOnePlayer(rules, 20);
    EXPECT_NE(further, first);
    EXPECT_EQ(further->MostPoints(), 20);
    EXPECT_EQ(further->ExpectedTurns(10), first->ExpectedTurns(10));
    EXPECT_NE(SolvedForOnePlayer(TurnRules{3, 4, 13}, 10), first);

    const auto seats = SolvedForTwoSeats(rules, 6);
    EXPECT_EQ(SolvedForTwoSeats(rules, 6), seats);
    const auto computer = SolvedAgainstComputer(rules, 6);
    EXPECT_EQ(SolvedAgainstComputer(rules, 4), computer);
    EXPECT_EQ(computer->MostPoints(), 6);
    EXPECT_THROW(SolvedForOnePlayer(TurnRules{0, 4, 12}, 10), std::invalid_argument);
}

}  // namespace
}  // namespace vandrel
