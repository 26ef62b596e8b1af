// Speed of the automatic game: whole games, single turns per strategy, the expected-sum table,
// and how close a game runs to the cost of the random draws it needs.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/auto_game.h"
#include "engine/block_run.h"
#include "engine/expected_sum.h"

namespace vandrel {
namespace {

// The record is large; benchmarks share one, as the program does.
TAutoGame& FreshGame(std::initializer_list<int32_t> kinds) {
    TAutoGame& game = AutoGame();
    ClearStatistics(game);
    for (int32_t kind : kinds) {
        SetPlayerStrategy(game, game.SlotCount, kind);
    }
    return game;
}

int64_t TotalTurns(const TAutoGame& game) {
    int64_t turns = 0;
    for (int32_t s = 0; s < game.SlotCount; ++s) {
        turns += game.Statistics.TurnCounts[static_cast<size_t>(s)];
    }
    return turns;
}

// Draws a run consumed (one per roll of the cup, whatever its size): steps a copy of the starting
// generator, one face per draw, until it matches the end state.
int64_t DrawsBetween(Random from, const Random& to) {
    int64_t draws = 0;
    while (!(from == to)) {
        from.Face();
        ++draws;
    }
    return draws;
}

// Default rules, the six strategies of the statistics window.
void BM_DefaultGames(benchmark::State& state) {
    TAutoGame& game = FreshGame({0, 1, 2, 3, 4, 5});
    const RuleSettings rules;
    Random rng(1);
    for (auto _ : state) {
        PlayGame(game, rules, rng);
    }
    const auto games = static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
    state.counters["turns_per_game"] = static_cast<double>(TotalTurns(game)) / games;
    state.counters["ns_per_turn"] =
        benchmark::Counter(static_cast<double>(TotalTurns(game)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DefaultGames)->Unit(benchmark::kMicrosecond);

// One game's time against the time of its random draws alone: the loop's distance to its floor.
void BM_GameVersusItsDraws(benchmark::State& state) {
    TAutoGame& game = FreshGame({0, 1, 2, 3, 4, 5});
    const RuleSettings rules;
    constexpr int32_t kGames = 2000;
    double ratio = 0.0;
    double drawsPerGame = 0.0;
    for (auto _ : state) {
        Random rng(7);
        const Random start = rng;
        const auto gamesBegin = std::chrono::steady_clock::now();
        PlayGames(game, kGames, rules, rng);
        const auto gamesEnd = std::chrono::steady_clock::now();

        state.PauseTiming();
        const int64_t draws = DrawsBetween(start, rng);
        state.ResumeTiming();

        Random drawOnly = start;
        int64_t sink = 0;
        const auto drawsBegin = std::chrono::steady_clock::now();
        for (int64_t i = 0; i < draws; ++i) {
            sink += drawOnly.Face();
        }
        benchmark::DoNotOptimize(sink);
        const auto drawsEnd = std::chrono::steady_clock::now();

        ratio = std::chrono::duration<double>(gamesEnd - gamesBegin).count() /
                std::chrono::duration<double>(drawsEnd - drawsBegin).count();
        drawsPerGame = static_cast<double>(draws) / kGames;
    }
    state.counters["draws_per_game"] = drawsPerGame;
    state.counters["game_to_draws_ratio"] = ratio;
}
BENCHMARK(BM_GameVersusItsDraws)->Unit(benchmark::kMillisecond)->Iterations(5);

// A million default games in blocks on 1, 2, 4 and all threads, wall time. The one-thread run goes
// first; every other run reports its speed-up over it and that speed-up per thread (efficiency).
void BM_MillionGamesOnThreads(benchmark::State& state) {
    constexpr int32_t kGames = 1'000'000;
    static double oneThreadSeconds = 0.0;
    const auto threads = static_cast<int32_t>(state.range(0));
    const RuleSettings rules;
    double seconds = 0.0;
    for (auto _ : state) {
        TAutoGame& game = FreshGame({0, 1, 2, 3, 4, 5});
        const auto begin = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(PlayGamesInBlocks(game, kGames, rules, 1, threads));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    seconds /= static_cast<double>(state.iterations());
    if (threads == 1) {
        oneThreadSeconds = seconds;
    }
    state.SetItemsProcessed(state.iterations() * kGames);
    if (oneThreadSeconds > 0.0) {
        state.counters["speedup"] = oneThreadSeconds / seconds;
        state.counters["efficiency"] = oneThreadSeconds / seconds / threads;
    }
}
BENCHMARK(BM_MillionGamesOnThreads)
    ->ArgName("threads")
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (const int threads : {1, 2, 4}) {
            b->Arg(threads);
        }
        if (AllCores() != 1 && AllCores() != 2 && AllCores() != 4) {
            b->Arg(AllCores());
        }
    })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// Turns of one strategy kind with six dice and the limit 30, collection phase included.
void BM_TurnsOfKind(benchmark::State& state) {
    TAutoGame& game = FreshGame({static_cast<int32_t>(state.range(0))});
    const RuleSettings rules;
    Random rng(3);
    InitPlayers(game, rules);
    for (auto _ : state) {
        PlayTurn(game, 0, rules, rng);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TurnsOfKind)->DenseRange(0, 5);

// The first request for six dice on an empty table: every entry is enumerated once.
void BM_ExpectedSumSixOnFreshTable(benchmark::State& state) {
    for (auto _ : state) {
        ExpectedSumTable table;
        benchmark::DoNotOptimize(table.ExpectedSum(6));
    }
}
BENCHMARK(BM_ExpectedSumSixOnFreshTable)->Unit(benchmark::kMicrosecond);

// One die face from the generator.
void BM_Face(benchmark::State& state) {
    Random rng(5);
    for (auto _ : state) {
        benchmark::DoNotOptimize(rng.Face());
    }
}
BENCHMARK(BM_Face);

}  // namespace
}  // namespace vandrel

BENCHMARK_MAIN();
