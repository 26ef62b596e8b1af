// Speed of keeping a long game in the data folder: the save after one more event of a record that
// holds as many events as a record may, as the game in progress is saved after every action.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "play/game_mode.h"
#include "record_file/game_record_file.h"
#include "recorded_games.h"

namespace vandrel {
namespace {

// Games against the computer one after another in one record, cut at the most events a record
// holds: a game in progress whose every event the reader and the save check.
GameRecord LongestRecord() {
    GameRecord longest;
    for (uint64_t seed = 1; longest.Events.size() < kMaxGameRecordEvents; ++seed) {
        const GameRecord game =
            testing::PlayRecordedGame(RuleSettings{},
                                      {.mode = GameMode::AgainstComputer, .seed = seed})
                .record;
        if (longest.Events.empty()) {
            longest = game;
            continue;
        }
        longest.Events.insert(longest.Events.end(), game.Events.begin(), game.Events.end());
    }
    return testing::FirstEvents(longest, kMaxGameRecordEvents);
}

void BM_SaveWholeRecord(benchmark::State& state) {
    const GameRecord record = LongestRecord();
    QTemporaryDir folder;
    const QString path = GameInProgressPath(folder.path());
    for (auto _ : state) {
        const GameRecordFileSaving saving =
            SaveGameRecordFile(path, record, GameRecordLock::BesideFile);
        if (!saving.saved) {
            state.SkipWithError(saving.error.toStdString().c_str());
        }
    }
    state.counters["events"] = static_cast<double>(record.Events.size());
}
BENCHMARK(BM_SaveWholeRecord)->Unit(benchmark::kMillisecond);

// As the game in progress is kept: the file holds the record as saved after the last action.
void BM_SaveOneMoreEvent(benchmark::State& state) {
    const GameRecord record = LongestRecord();
    const GameRecord before = testing::FirstEvents(record, record.Events.size() - 1);
    QTemporaryDir folder;
    const QString path = GameInProgressPath(folder.path());
    for (auto _ : state) {
        state.PauseTiming();
        GameRecordFile file(path, GameRecordLock::BesideFile);
        (void)file.Save(before);
        state.ResumeTiming();
        const GameRecordFileSaving saving = file.Save(record);
        if (!saving.saved) {
            state.SkipWithError(saving.error.toStdString().c_str());
        }
    }
    state.counters["events"] = static_cast<double>(record.Events.size());
}
BENCHMARK(BM_SaveOneMoreEvent)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vandrel

BENCHMARK_MAIN();
