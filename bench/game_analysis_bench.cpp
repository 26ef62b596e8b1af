// Speed of the analysis of a whole recorded game, with the values already solved (as in a run
// that has graded or analysed a game of these rules before): the walk through the record, the
// turn tables it works out at each decision and roll, and the report in both forms.

#include <benchmark/benchmark.h>

#include "play/analysis/game_analysis.h"
#include "play/analysis/game_analysis_report.h"
#include "recorded_games.h"

namespace vandrel {
namespace {

GameRecord GameOf(GameMode mode) {
    return testing::PlayRecordedGame(RuleSettings{}, {.mode = mode, .seed = 7, .writeDownEvery = 5})
        .record;
}

void BM_AnalyseGame(benchmark::State& state) {
    const GameRecord record = GameOf(static_cast<GameMode>(state.range(0)));
    benchmark::DoNotOptimize(AnalyseGame(record));  // the solutions, once
    for (auto _ : state) {
        benchmark::DoNotOptimize(AnalyseGame(record));
    }
    state.counters["events"] = static_cast<double>(record.Events.size());
}
BENCHMARK(BM_AnalyseGame)
    ->Arg(static_cast<int>(GameMode::OnePlayer))
    ->Arg(static_cast<int>(GameMode::TwoPlayers))
    ->Arg(static_cast<int>(GameMode::AgainstComputer))
    ->Unit(benchmark::kMillisecond);

void BM_ReportGame(benchmark::State& state) {
    const GameAnalysis analysis = AnalyseGame(GameOf(GameMode::AgainstComputer));
    for (auto _ : state) {
        benchmark::DoNotOptimize(GameAnalysisText(analysis));
        benchmark::DoNotOptimize(GameAnalysisJson(analysis));
    }
}
BENCHMARK(BM_ReportGame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vandrel

BENCHMARK_MAIN();
