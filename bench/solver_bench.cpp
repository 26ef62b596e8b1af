// Speed of the exact solver: a whole one-player game for the default rules, one turn, whole
// two-seat games (both playing best, and best play against the computer), the lookup of every
// choice's value at a position and the computer opponent's step. The two-seat solvers also hold one
// turn's tables while they work (about 31 KB of values with their slopes, and 27 KB of ranked keep
// options on the stack).

#include <benchmark/benchmark.h>

#include "play/solver/best_response_solution.h"
#include "play/solver/one_player_solution.h"
#include "play/solver/opponent_play.h"
#include "play/solver/position_values.h"
#include "play/solver/turn_solver.h"
#include "play/solver/two_seat_solution.h"

namespace vandrel {
namespace {

const TurnRules kDefaultRules{6, 6, 30};

// Every point total from 0 to the start points, both plays; the tables it keeps are reported.
void BM_SolveOnePlayerDefaultRules(benchmark::State& state) {
    const auto start = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        const OnePlayerSolution solution(kDefaultRules, start);
        benchmark::DoNotOptimize(solution.ExpectedTurns(start));
    }
    state.counters["table_bytes"] = static_cast<double>(sizeof(TurnTables)) * (start + 1);
}
BENCHMARK(BM_SolveOnePlayerDefaultRules)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_SolveOneTurn(benchmark::State& state) {
    TurnSolver solver(kDefaultRules);
    OutcomeArray worth{};
    for (size_t i = 0; i < worth.size(); ++i) {
        worth[i] = 1.0 / (1.0 + static_cast<double>(i));
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(solver.Solve(worth));
    }
}
BENCHMARK(BM_SolveOneTurn)->Unit(benchmark::kMicrosecond);

// The most choices a position has: six dice after the first roll, 62 sets and writing down.
void BM_LookUpChoiceValues(benchmark::State& state) {
    const OnePlayerSolution solution(kDefaultRules, 30);
    const TurnPosition position{false, 0, 1, {6, 5, 5, 3, 2, 1}, 0};
    for (auto _ : state) {
        const auto choices = ValueChoices(kDefaultRules, solution.Tables(30), position);
        benchmark::DoNotOptimize(BestChoice(choices).Value);
    }
}
BENCHMARK(BM_LookUpChoiceValues)->Unit(benchmark::kMicrosecond);

// Both seats' points from 0 to the start points, both seats playing best.
void BM_SolveTwoSeatsDefaultRules(benchmark::State& state) {
    const auto start = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        const TwoSeatSolution solution(kDefaultRules, start);
        benchmark::DoNotOptimize(solution.WinChance(start, start));
    }
    state.counters["table_bytes"] = 8.0 * (start + 1) * (start + 1);
}
BENCHMARK(BM_SolveTwoSeatsDefaultRules)
    ->Arg(30)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Both seats' points from 0 to the start points, one seat playing best against the computer's
// move suggestion: a win chance for each seat to move at each pair.
void BM_SolveAgainstComputerDefaultRules(benchmark::State& state) {
    const auto start = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        const BestResponseSolution solution(kDefaultRules, start);
        benchmark::DoNotOptimize(solution.WinChance(start, start));
    }
    state.counters["table_bytes"] = 2 * 8.0 * (start + 1) * (start + 1);
}
BENCHMARK(BM_SolveAgainstComputerDefaultRules)
    ->Arg(30)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Two seats keep no turn tables: a lookup works out the turn, then values the choices.
void BM_LookUpTwoSeatChoiceValues(benchmark::State& state) {
    const TwoSeatSolution solution(kDefaultRules, 30);
    const TurnPosition position{false, 0, 1, {6, 5, 5, 3, 2, 1}, 0};
    for (auto _ : state) {
        const auto choices = ValueChoices(kDefaultRules, solution.Tables(30, 30), position);
        benchmark::DoNotOptimize(BestChoice(choices).Value);
    }
}
BENCHMARK(BM_LookUpTwoSeatChoiceValues)->Unit(benchmark::kMicrosecond);

// The best-play computer's step once the rules are solved: the choice at the richest position
// (six dice after the first roll). Must stay well under a millisecond.
void BM_BestPlayComputerStep(benchmark::State& state) {
    const TwoSeatSolution solution(kDefaultRules, 30);
    const TurnPosition position{false, 0, 1, {6, 5, 5, 3, 2, 1}, 0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            OpponentChoice(kDefaultRules, Opponent::Best(), &solution, 30, 30, position));
    }
}
BENCHMARK(BM_BestPlayComputerStep)->Unit(benchmark::kMicrosecond);

// A strategy kind's step: no solution needed.
void BM_StrategyComputerStep(benchmark::State& state) {
    const TurnPosition position{false, 0, 1, {6, 5, 5, 3, 2, 1}, 0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            OpponentChoice(kDefaultRules, Opponent::Strategy(4), nullptr, 30, 30, position));
    }
}
BENCHMARK(BM_StrategyComputerStep)->Unit(benchmark::kMicrosecond);

// Best play against a strategy kind: the figures the options show beside the choice.
void BM_SolveAgainstStrategyDefaultRules(benchmark::State& state) {
    for (auto _ : state) {
        const BestResponseSolution solution(kDefaultRules, 30, Opponent::Strategy(4));
        benchmark::DoNotOptimize(solution.WinChance(30, 30));
    }
}
BENCHMARK(BM_SolveAgainstStrategyDefaultRules)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace vandrel

BENCHMARK_MAIN();
