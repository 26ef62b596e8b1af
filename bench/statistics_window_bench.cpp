// A million games with the six default strategies on every core: started from the statistics
// window (threads, progress polling, diagram and report at the end) and played by the engine alone,
// as vandrel-stats plays them.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>

#include "engine/auto_game.h"
#include "engine/block_run.h"
#include "engine/random.h"
#include "engine/rule_settings.h"
#include "support/message_service.h"
#include "ui/statistics/statistics_window.h"

namespace vandrel {
namespace {

constexpr int32_t kGames = 1'000'000;

class SilentMessages final : public MessageService {
public:
    void ShowInformation(const QString&) override {}
    void ShowError(const QString&) override {}
    bool ConfirmAt(const QString&, QPoint) override { return true; }
    bool AskYesNo(const QString&) override { return true; }
    bool AskBetween(const QString&, const QString&, const QString&) override { return true; }
};

void BM_EngineAlone(benchmark::State& state) {
    static TAutoGame game;  // as large as the program's, so not on the stack
    const RuleSettings rules;
    Random random;
    for (auto _ : state) {
        ClearStatistics(game);
        for (int32_t slot = 0; slot < 6; ++slot) {
            SetPlayerStrategy(game, slot, slot);
        }
        PlayGamesInBlocks(game, kGames, rules, random.Next(), AllCores());
        benchmark::DoNotOptimize(game.Statistics.GameCount);
    }
    state.SetItemsProcessed(state.iterations() * kGames);
}
BENCHMARK(BM_EngineAlone)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void BM_WindowRun(benchmark::State& state) {
    SilentMessages messages;
    static TAutoGame game;  // as large as the program's, so not on the stack
    const RuleSettings rules;
    Random random;
    StatisticsWindow window(messages, game, rules, random);
    window.findChild<QLineEdit*>(QStringLiteral("EditAnzSpiele"))->setText(QString::number(kGames));
    auto* start = window.findChild<QPushButton*>(QStringLiteral("ButtonStart"));
    for (auto _ : state) {
        state.PauseTiming();
        window.ButtonClearClick();
        state.ResumeTiming();
        QEventLoop loop;
        QObject::connect(&window, &StatisticsWindow::RunFinished, &loop, &QEventLoop::quit);
        start->click();
        if (window.RunInProgress()) {
            loop.exec();
        }
        benchmark::DoNotOptimize(game.Statistics.GameCount);
    }
    state.SetItemsProcessed(state.iterations() * kGames);
}
BENCHMARK(BM_WindowRun)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace vandrel

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
