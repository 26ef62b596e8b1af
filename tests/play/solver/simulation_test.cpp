// Games played die by die agree with what the solver expects of them.

#include <gtest/gtest.h>

#include <cstdlib>

#include "simulation.h"

namespace vandrel {
namespace {

// VANDREL_SIMULATED_TURNS sets how many turns each play is simulated for; the long run uses a
// million.
double TurnsToSimulate() {
    const char* turns = std::getenv("VANDREL_SIMULATED_TURNS");
    return turns != nullptr ? std::atof(turns) : 60000.0;
}

// Plays whole games until enough turns are counted, then compares the mean game length and the
// mean loss with the solved figures. The fixed seed makes each run repeat the same dice.
void ExpectSimulationAgrees(const TurnRules& rules, int32_t start, simulation::Play play,
                            uint64_t seed) {
    const OnePlayerSolution solution(rules, start);
    const bool best = play == simulation::Play::kBest;
    const double expectedTurns =
        best ? solution.ExpectedTurns(start) : solution.ExpectedTurnsFollowingSuggestion(start);
    // Best play depends on the points left, so its odds at start describe only a game's first
    // turn; the suggestion's odds take no points.
    const double expectedLoss =
        MeanLoss(best ? solution.BestLossOdds(start) : solution.SuggestionLossOdds());

    simulation::Player player(solution, play, seed);
    simulation::Tally turns;
    simulation::Tally firstLosses;
    // The last game is played to its end, since cutting it short would bias the mean. At about 22
    // turns a game, 60000 turns make some 2,700 games.
    while (turns.Sum < TurnsToSimulate()) {
        int32_t firstLoss = 0;
        turns.Add(player.PlayGame(start, firstLoss));
        firstLosses.Add(firstLoss);
    }
    // Three standard errors narrow as more turns are simulated.
    EXPECT_NEAR(turns.Mean(), expectedTurns, 3 * turns.StandardError()) << turns.Count << " games";
    EXPECT_NEAR(firstLosses.Mean(), expectedLoss, 3 * firstLosses.StandardError());
}

TEST(Simulation, BestPlayLastsAsLongAsSolved) {
    ExpectSimulationAgrees(TurnRules{6, 6, 30}, 30, simulation::Play::kBest, 17);
}

TEST(Simulation, TheSuggestionLastsAsLongAsSolved) {
    ExpectSimulationAgrees(TurnRules{6, 6, 30}, 30, simulation::Play::kSuggestion, 18);
}

TEST(Simulation, OtherRulesToo) {
    ExpectSimulationAgrees(TurnRules{3, 2, 12}, 20, simulation::Play::kBest, 19);
    ExpectSimulationAgrees(TurnRules{5, 10, 25}, 10, simulation::Play::kSuggestion, 20);
}

}  // namespace
}  // namespace vandrel
