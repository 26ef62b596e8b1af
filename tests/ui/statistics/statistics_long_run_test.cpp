// Long runs: progress, cancelling, and a program that stays responsive meanwhile.

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <limits>

#include "engine/block_run.h"
#include "engine/number_report.h"
#include "statistics_invariants.h"
#include "window_fixture.h"

namespace vandrel {

namespace {

const QString kEndless = QString::number(std::numeric_limits<int32_t>::max());

// How long a cancelled run may take to finish its blocks in flight: a moment in a normal build,
// many seconds under ThreadSanitizer on a busy machine.
constexpr int kBlocksInFlight = 120'000;

// Starts a run that cannot end on its own, shown with its progress dialog at once, on more threads
// than the machine may have cores.
void StartEndlessRun(WindowFixture& f) {
    f.window->SetProgressDelay(std::chrono::milliseconds(0));
    f.window->SetThreadCount(3);
    f.Start(kEndless);
}

QStringList ReportOf(const WindowFixture& f) {
    QStringList lines;
    for (const std::string& line :
         NumberReport(f.game->Statistics, f.game->SlotCount, f.rules, ".")) {
        lines << QString::fromStdString(line);
    }
    return lines;
}

}  // namespace

class StatisticsLongRunTest : public QObject {
    Q_OBJECT

private slots:
    void ALongRunShowsProgressAndKeepsTheProgramResponsive();
    void CancellingKeepsEveryFinishedGame_data();
    void CancellingKeepsEveryFinishedGame();
    void ACancelledRunEqualsARunThatAskedForFewerGames();
    void TheWindowStaysOpenWhileARunGoesOn();
    void ClosingTheProgramStopsARun();
};

void StatisticsLongRunTest::ALongRunShowsProgressAndKeepsTheProgramResponsive() {
    WindowFixture f;
    f.Start(QStringLiteral("30"));
    const QImage diagramBefore = f.Diagram();
    int ticks = 0;
    QTimer otherWindowsTimer;
    QObject::connect(&otherWindowsTimer, &QTimer::timeout, [&ticks] { ++ticks; });
    otherWindowsTimer.start(10);

    StartEndlessRun(f);

    QVERIFY(f.window->RunInProgress());
    auto* progress = f.Child<QWidget>("FormFortschritt");
    QVERIFY(progress->isVisible());
    QCOMPARE(progress->windowModality(), Qt::WindowModal);
    QVERIFY(QApplication::overrideCursor() != nullptr);
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    auto* bar = progress->findChild<QProgressBar*>(QStringLiteral("ProgressBarSpiele"));
    QCOMPARE(bar->maximum(), std::numeric_limits<int32_t>::max());
    QTRY_VERIFY(bar->value() > 0);
    QTRY_VERIFY(ticks >= 5);
    QVERIFY(f.window->RunInProgress());
    // Repaints meanwhile show the statistics as they stood before the run.
    QCOMPARE(f.Diagram(), diagramBefore);
    // A box changed meanwhile takes effect once the games have stopped reading the slot list.
    f.Combo(2)->setCurrentIndex(0);
    QCOMPARE(f.game->SlotCount, 6);

    QSignalSpy finished(f.window.get(), &StatisticsWindow::RunFinished);
    QTest::mouseClick(progress->findChild<QPushButton*>(QStringLiteral("ButtonAbbrechen")),
                      Qt::LeftButton);
    QVERIFY(finished.wait(kBlocksInFlight));
    QVERIFY(!progress->isVisible());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(f.Diagram() != diagramBefore);
    QCOMPARE(f.game->SlotCount, 5);
    QCOMPARE(f.game->Slots[1].Strategy, 2);
}

void StatisticsLongRunTest::CancellingKeepsEveryFinishedGame_data() {
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Abbrechen") << false;
    QTest::newRow("Escape") << true;
}

void StatisticsLongRunTest::CancellingKeepsEveryFinishedGame() {
    QFETCH(bool, byEscape);
    WindowFixture f;
    f.Start(QStringLiteral("20"));
    StartEndlessRun(f);
    auto* progress = f.Child<QWidget>("FormFortschritt");
    auto* bar = progress->findChild<QProgressBar*>(QStringLiteral("ProgressBarSpiele"));
    QTRY_VERIFY(bar->value() > 50);

    QSignalSpy finished(f.window.get(), &StatisticsWindow::RunFinished);
    if (byEscape) {
        QTest::keyClick(progress, Qt::Key_Escape);
    } else {
        QTest::mouseClick(progress->findChild<QPushButton*>(QStringLiteral("ButtonAbbrechen")),
                          Qt::LeftButton);
    }
    QVERIFY(finished.wait(kBlocksInFlight));

    const TAutoStatistics& stats = f.game->Statistics;
    QVERIFY(stats.GameCount > 20 + 50);
    QVERIFY(stats.GameCount < std::numeric_limits<int32_t>::max());
    // The blocks in flight were played to their end, and every slot played every game.
    QCOMPARE((stats.GameCount - 20) % kBlockGames, 0);
    QCOMPARE(WholeGameViolation(stats, 6), QString());
    QCOMPARE(f.MemoLines()[17], QStringLiteral("Anzahl Spiele insgesamt: %1").arg(stats.GameCount));
    QVERIFY(f.messages.Messages().empty());

    // The window takes new runs after a cancelled one.
    const int64_t before = stats.GameCount;
    f.window->SetProgressDelay(std::chrono::minutes(10));
    f.Start(QStringLiteral("5"));
    QCOMPARE(f.game->Statistics.GameCount, before + 5);
}

void StatisticsLongRunTest::ACancelledRunEqualsARunThatAskedForFewerGames() {
    WindowFixture f;
    f.random.Seed(99);
    StartEndlessRun(f);
    auto* progress = f.Child<QWidget>("FormFortschritt");
    auto* bar = progress->findChild<QProgressBar*>(QStringLiteral("ProgressBarSpiele"));
    QTRY_VERIFY(bar->value() > 0);
    QSignalSpy finished(f.window.get(), &StatisticsWindow::RunFinished);
    QTest::mouseClick(progress->findChild<QPushButton*>(QStringLiteral("ButtonAbbrechen")),
                      Qt::LeftButton);
    QVERIFY(finished.wait(kBlocksInFlight));
    const int64_t played = f.game->Statistics.GameCount;
    const QStringList cancelled = ReportOf(f);

    // The same generator, asked for exactly that many games.
    QTest::mouseClick(f.Child<QPushButton>("ButtonClear"), Qt::LeftButton);
    f.random.Seed(99);
    f.window->SetProgressDelay(std::chrono::minutes(10));
    f.Start(QString::number(played));

    QCOMPARE(f.game->Statistics.GameCount, played);
    QCOMPARE(ReportOf(f), cancelled);
    QCOMPARE(f.MemoLines().mid(0, 18), cancelled);
}

void StatisticsLongRunTest::TheWindowStaysOpenWhileARunGoesOn() {
    WindowFixture f;
    StartEndlessRun(f);

    f.window->reject();
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    QVERIFY(f.window->isVisible());
    QVERIFY(f.window->RunInProgress());

    QSignalSpy finished(f.window.get(), &StatisticsWindow::RunFinished);
    QMetaObject::invokeMethod(f.Child<QDialog>("FormFortschritt"), "reject");
    QVERIFY(finished.wait(kBlocksInFlight));
    f.window->reject();
    QVERIFY(!f.window->isVisible());
}

void StatisticsLongRunTest::ClosingTheProgramStopsARun() {
    WindowFixture f;
    StartEndlessRun(f);
    auto* bar = f.Child<QProgressBar>("ProgressBarSpiele");
    QTRY_VERIFY(bar->value() > 10);

    // The window goes before the automatic game it plays, as at the program's end.
    f.window.reset();  // cancels and waits for the game in progress

    const int64_t games = f.game->Statistics.GameCount;
    QCOMPARE(WholeGameViolation(f.game->Statistics, 6), QString());
    QTest::qWait(50);
    QCOMPARE(f.game->Statistics.GameCount, games);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

}  // namespace vandrel

QTEST_MAIN(vandrel::StatisticsLongRunTest)
#include "statistics_long_run_test.moc"
