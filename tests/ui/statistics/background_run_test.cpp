// Games played on a thread of their own: the same games as the engine plays, and a clean stop.

#include <QTest>
#include <limits>
#include <memory>

#include "engine/auto_game.h"
#include "statistics_invariants.h"
#include "ui/statistics/background_run.h"

namespace vandrel {

namespace {

// Gives slot n strategy n, so all six slots play and differ. Two calls yield equal starting
// states, which the comparison of a threaded with a direct run rests on.
std::unique_ptr<TAutoGame> SixSlotGame() {
    auto game = std::make_unique<TAutoGame>();
    ClearStatistics(*game);
    for (int32_t slot = 0; slot < 6; ++slot) {
        SetPlayerStrategy(*game, slot, slot);
    }
    return game;
}

}  // namespace

class BackgroundRunTest : public QObject {
    Q_OBJECT

private slots:
    void PlaysTheSameGamesAsTheEngineWithItsSeed();
    void NoGamesForZeroOrNegativeCounts();
    void CancelStopsAfterTheBlocksInFlight();
};

void BackgroundRunTest::PlaysTheSameGamesAsTheEngineWithItsSeed() {
    RuleSettings rules;
    rules.Limit = 28;  // the run keeps its own copy of the rules
    // Two blocks and 200 games more, so the result has to be put together from several blocks.
    constexpr int32_t kGames = 2 * kBlockGames + 200;
    auto threaded = SixSlotGame();
    auto direct = SixSlotGame();
    {
        BackgroundRun run(*threaded, kGames, rules, 31337, 3);
        // Changed while the run may still be playing: had it kept a reference to these rules,
        // later games would be played with 33 and the statistics would differ.
        rules.Limit = 33;
        QVERIFY(run.WaitFor(std::chrono::minutes(1)));
        QCOMPARE(run.GamesPlayed(), kGames);
        QVERIFY(!run.Failed());
    }
    // Back to the limit the run was started with, so that both sides play by the same rules and
    // seed.
    rules.Limit = 28;
    PlayGamesInBlocks(*direct, kGames, rules, 31337, 1);

    QCOMPARE(threaded->Statistics.GameCount, kGames);
    QVERIFY(threaded->Statistics == direct->Statistics);
}

void BackgroundRunTest::NoGamesForZeroOrNegativeCounts() {
    // The run must count as finished at once and leave the cleared statistics untouched; a
    // negative count is treated like 0.
    for (int32_t games : {0, -4}) {
        auto game = SixSlotGame();
        BackgroundRun run(*game, games, RuleSettings{}, 1, 2);
        QVERIFY(run.WaitFor(std::chrono::minutes(1)));
        QVERIFY(run.Finished());
        QCOMPARE(run.GamesPlayed(), 0);
        QVERIFY(AllZero(game->Statistics));
    }
}

void BackgroundRunTest::CancelStopsAfterTheBlocksInFlight() {
    auto game = SixSlotGame();
    int32_t seen = 0;
    {
        BackgroundRun run(*game, std::numeric_limits<int32_t>::max(), RuleSettings{}, 5, 3);
        // So many games cannot be done in 20 milliseconds, so the wait has to time out and report
        // false.
        QVERIFY(!run.WaitFor(std::chrono::milliseconds(20)));
        // The assignment inside the polled condition keeps the count that ended the polling, a
        // lower bound for the check after the cancel.
        QTRY_VERIFY((seen = run.GamesPlayed()) > 0);
        run.Cancel();
        // The statistics are compared only after this wait has succeeded, when no block is adding
        // to them any more.
        QVERIFY(run.WaitFor(std::chrono::minutes(1)));
        QVERIFY(run.GamesPlayed() >= seen);
        QCOMPARE(game->Statistics.GameCount, run.GamesPlayed());
        // A cancel takes effect between blocks, never within one, so the count is a multiple of
        // kBlockGames.
        QCOMPARE(run.GamesPlayed() % kBlockGames, 0);
    }
    QCOMPARE(WholeGameViolation(game->Statistics, 6), QString());
}

}  // namespace vandrel

// Nothing here needs a widget, so a core application without a display is enough.
QTEST_GUILESS_MAIN(vandrel::BackgroundRunTest)
#include "background_run_test.moc"
