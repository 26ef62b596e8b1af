// Runs started from the window: the number field, the report, clearing and the alarm.

#include <QApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "engine/block_run.h"
#include "engine/number_report.h"
#include "statistics_invariants.h"
#include "ui/statistics/game_count_text.h"
#include "ui/statistics/sum_diagram.h"
#include "window_fixture.h"

namespace vandrel {

namespace {

// Most tests here build a WindowFixture, type a count into the number field and click start. They
// then read the outcome from the game's Statistics, the memo, the recorded messages and the
// painted diagram. The memo is addressed by fixed rows: 1 to 6 hold the slots, 7 to 16 the
// measures, 17 the total and 18 the cut-off games. Statistics add up from run to run until the
// clear button is clicked, so the order of runs and clicks within a test matters. The default
// locale is process-wide and is therefore reset around each test.
const QString kBadCount = QStringLiteral("Es muss eine positive Zahl als Anzahl angegeben werden.");

// The report of the same games played by the engine alone: six default slots, the run's generator
// seeded from the window's one as the window does.
QStringList ReferenceReport(uint64_t seed, int32_t games, const RuleSettings& rules,
                            const QString& separator) {
    static TAutoGame reference;  // too large for the stack
    // The static game survives from one data row to the next; without clearing, the second row's
    // reference would also contain the first row's 300 games.
    ClearStatistics(reference);
    for (int32_t slot = 0; slot < 6; ++slot) {
        // Strategy n in slot n matches the untouched combo boxes, which fill the slots with
        // strategies 0 to 5.
        SetPlayerStrategy(reference, slot, slot);
    }
    Random windowGenerator(seed);
    // The run is seeded with the first number drawn, not with the seed itself. The comparison
    // therefore holds only for the first run after the window's generator was seeded.
    PlayGamesInBlocks(reference, games, rules, windowGenerator.Next(), 1);
    QStringList lines;
    for (const std::string& line :
         NumberReport(reference.Statistics, 6, rules, separator.toStdString())) {
        lines << QString::fromStdString(line);
    }
    return lines;
}

// Looks for one pixel outside white, black and the two greys. Black is also Shape3's colour, so a
// diagram whose only bars are black counts as having no slot colour; a test needs a slot in
// another colour to get true.
bool HasSlotColour(const QImage& image) {
    const QColor allowed[] = {QColor(Qt::white), QColor(Qt::black), QColor(192, 192, 192),
                              QColor(240, 240, 240)};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (std::find(std::begin(allowed), std::end(allowed), image.pixelColor(x, y)) ==
                std::end(allowed)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// Qt Test calls a function ending in _data first, then runs the test of the same name once per
// row, with init and cleanup around each row.
class StatisticsRunTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }
    // Runs even when a check has failed and left the test early, so the German locale cannot leak
    // into the tests that expect a decimal point.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void NumberFieldReadsWholeNumbersOnly_data();
    void NumberFieldReadsWholeNumbersOnly();
    void BadNumbersOnlyShowTheMessage_data();
    void BadNumbersOnlyShowTheMessage();
    void ZeroPlaysNothingButRefreshesTheReport();
    void ASeededRunReportsWhatTheEngineReports_data();
    void ASeededRunReportsWhatTheEngineReports();
    void RunsAddUpAndUseTheLocaleDecimalSeparator();
    void WithEveryBoxSittingOutOnlyTheTotalGrows();
    void OneSlotWinsAndLosesEveryGame();
    void ClearingEmptiesStatisticsDiagramAndReport();
    void GamesCutOffAtTheCapOfPassesGetALineUnderTheTotal();
    void BrokenStatisticsRaiseTheAlarmPerMeasure();
};

void StatisticsRunTest::NumberFieldReadsWholeNumbersOnly_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("games");
    QTest::newRow("ten") << "10" << 10;
    QTest::newRow("zero") << "0" << 0;
    // The largest 32-bit value, 2^31 - 1, is still accepted; one more, in the "too large" row,
    // already gives -1.
    QTest::newRow("largest") << "2147483647" << 2147483647;
    QTest::newRow("plus sign") << "+5" << 5;
    QTest::newRow("blanks around") << " 7 " << 7;
    // A readable negative number comes back as it is, while unreadable text gives -1. Callers can
    // thus reject both by testing for a value below zero.
    QTest::newRow("negative") << "-3" << -3;
    QTest::newRow("too large") << "2147483648" << -1;
    QTest::newRow("far too large") << "99999999999" << -1;
    QTest::newRow("letters") << "abc" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("trailing letters") << "12abc" << -1;
    QTest::newRow("fraction") << "1.5" << -1;
    QTest::newRow("hexadecimal") << "0x10" << -1;
}

void StatisticsRunTest::NumberFieldReadsWholeNumbersOnly() {
    QFETCH(QString, text);
    QFETCH(int, games);
    QCOMPARE(ReadGameCount(text), games);
}

void StatisticsRunTest::BadNumbersOnlyShowTheMessage_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("letters") << "abc";
    QTest::newRow("negative") << "-3";
    QTest::newRow("beyond 32 bits") << "2147483648";
    QTest::newRow("empty") << "";
}

void StatisticsRunTest::BadNumbersOnlyShowTheMessage() {
    QFETCH(QString, text);
    WindowFixture f;
    // Three games are played first so that the statistics and the memo hold something a wrong
    // refresh or an unwanted run would change.
    f.Start(QStringLiteral("3"));
    const QStringList memoBefore = f.MemoLines();
    // Created after the first run, so the count of 0 below concerns the rejected text alone.
    QSignalSpy finished(f.window.get(), &StatisticsWindow::RunFinished);

    f.Start(text);

    // The size comes first: QCOMPARE leaves the function on failure, so the element read next
    // exists.
    QCOMPARE(f.messages.Messages().size(), size_t{1});
    QCOMPARE(f.messages.Messages()[0].kind, RecordingMessageService::Kind::Information);
    QCOMPARE(f.messages.Messages()[0].text, kBadCount);
    QCOMPARE(f.game->Statistics.GameCount, 3);
    QCOMPARE(f.MemoLines(), memoBefore);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void StatisticsRunTest::ZeroPlaysNothingButRefreshesTheReport() {
    WindowFixture f;
    // A new window's memo has two lines, which makes the 25 lines after the click proof that a
    // report was written.
    QCOMPARE(f.MemoLines().size(), 2);

    f.Start(QStringLiteral("0"));

    QVERIFY(f.messages.Messages().empty());
    QCOMPARE(f.game->Statistics.GameCount, 0);
    const QStringList lines = f.MemoLines();
    QCOMPARE(lines.size(), 25);
    QCOMPARE(lines[17], QStringLiteral("Anzahl Spiele insgesamt: 0"));
    // With no turns recorded the mean is shown as 0.000 rather than as the result of a division by
    // zero, once per slot in a field nine characters wide.
    QCOMPARE(lines[7], QStringLiteral("Erwartungswert Augensumme: ") +
                           QStringLiteral("    0.000").repeated(6));
}

void StatisticsRunTest::ASeededRunReportsWhatTheEngineReports_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("startPoints");
    QTest::newRow("default rules") << 30 << 30;
    // Both values differ from the defaults, so a run that ignored the window's rules, or wrote
    // them into the process-wide ones, would show in this row.
    QTest::newRow("other limit and start points") << 33 << 20;
}

void StatisticsRunTest::ASeededRunReportsWhatTheEngineReports() {
    QFETCH(int, limit);
    QFETCH(int, startPoints);
    WindowFixture f;
    // Set after the window exists: a run plays under the rules as they stand when it starts.
    f.rules.Limit = limit;
    f.rules.StartPoints = startPoints;
    QSignalSpy finished(f.window.get(), &StatisticsWindow::RunFinished);
    // Seeded directly before the click because any draw in between would give the run another seed
    // than the reference's.
    f.random.Seed(2024);

    f.Start(QStringLiteral("300"));

    // A short run ends within the click, as it always did.
    QCOMPARE(finished.count(), 1);
    QVERIFY(!f.window->RunInProgress());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(!f.Child<QWidget>("FormFortschritt")->isVisible());

    const QStringList lines = f.MemoLines();
    QCOMPARE(lines.size(), 25);
    // Rows 0 to 17, from the header down to the total, must equal the engine's report line for
    // line.
    QCOMPARE(lines.mid(0, 18), ReferenceReport(2024, 300, f.rules, QStringLiteral(".")));
    QCOMPARE(lines[11], QStringLiteral("Anzahl Spiele:             ") +
                            QStringLiteral("      300").repeated(6));
    QCOMPARE(lines[17], QStringLiteral("Anzahl Spiele insgesamt: 300"));
    // Row 18 would name the cut-off games if there were any, so its being empty also says that no
    // game of this run reached the cap.
    for (int row = 18; row < 25; ++row) {
        QVERIFY(lines[row].isEmpty());
    }
    QCOMPARE(WholeGameViolation(f.game->Statistics, 6), QString());
    QVERIFY(HasSlotColour(f.Diagram()));
    // The process-wide rules were neither read nor written.
    QCOMPARE(Rules.Limit, RuleSettings{}.Limit);
    QCOMPARE(Rules.StartPoints, RuleSettings{}.StartPoints);
}

void StatisticsRunTest::RunsAddUpAndUseTheLocaleDecimalSeparator() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    WindowFixture f;
    f.random.Seed(7);
    f.Start(QStringLiteral("40"));
    f.Start(QStringLiteral("40"));

    QCOMPARE(f.game->Statistics.GameCount, 80);
    for (size_t slot = 0; slot < 6; ++slot) {
        // Every slot takes part in every game, so each has 40 + 40 = 80 games, the same as the
        // total.
        QCOMPARE(f.game->Statistics.GamesPlayed[slot], 80);
    }
    const QStringList lines = f.MemoLines();
    QCOMPARE(lines[17], QStringLiteral("Anzahl Spiele insgesamt: 80"));
    // Six columns with a comma and three decimals, such as "   17,250"; a single column with a
    // point makes the match fail. Only the form is checked, not the values.
    const QRegularExpression germanMean(
        QStringLiteral("^Erwartungswert Augensumme: ( +\\d+,\\d{3}){6}$"));
    QVERIFY2(germanMean.match(lines[7]).hasMatch(), qPrintable(lines[7]));
    const QRegularExpression germanPercent(QStringLiteral("^Siege: +( +\\d+,\\d{2}%){6}$"));
    QVERIFY2(germanPercent.match(lines[12]).hasMatch(), qPrintable(lines[12]));
}

void StatisticsRunTest::WithEveryBoxSittingOutOnlyTheTotalGrows() {
    WindowFixture f;
    for (int number = 1; number <= 6; ++number) {
        // Index 0 makes a box sit out, so after the loop there is no slot left.
        f.Combo(number)->setCurrentIndex(0);
    }
    f.Start(QStringLiteral("10"));

    const TAutoStatistics& stats = f.game->Statistics;
    QCOMPARE(stats.GameCount, 10);
    QCOMPARE(stats.TurnCounts[0], 0);
    QCOMPARE(stats.GamesPlayed[0], 0);

    const QStringList lines = f.MemoLines();
    QCOMPARE(lines[0], QString::fromUtf8(kReportHeader.data()));
    for (int row = 1; row <= 6; ++row) {
        QVERIFY2(lines[row].isEmpty(), qPrintable(lines[row]));
    }
    // The label stands without columns, since each slot would add one and there are none.
    QCOMPARE(lines[7], QStringLiteral("Erwartungswert Augensumme: "));
    QCOMPARE(lines[16], QStringLiteral("Erwartungswert Platz:      "));
    QCOMPARE(lines[17], QStringLiteral("Anzahl Spiele insgesamt: 10"));
    QVERIFY(!HasSlotColour(f.Diagram()));
}

void StatisticsRunTest::OneSlotWinsAndLosesEveryGame() {
    WindowFixture f;
    // Box 1 keeps its strategy, so slot 0 is first and last in each game: 20 wins and 20 losses in
    // 20 games are 100.00% each, and the mean place is 1.000.
    for (int number = 2; number <= 6; ++number) {
        f.Combo(number)->setCurrentIndex(0);
    }
    f.Start(QStringLiteral("20"));

    const QStringList lines = f.MemoLines();
    QCOMPARE(lines[12], QStringLiteral("Siege:                     ") + "  100.00%");
    QCOMPARE(lines[15], QStringLiteral("Verluste:                  ") + "  100.00%");
    QCOMPARE(lines[16], QStringLiteral("Erwartungswert Platz:      ") + "    1.000");
}

void StatisticsRunTest::ClearingEmptiesStatisticsDiagramAndReport() {
    WindowFixture f;
    f.Start(QStringLiteral("25"));
    // Shows that there was colour to remove; otherwise its absence after clearing would prove
    // nothing.
    QVERIFY(HasSlotColour(f.Diagram()));
    // Changed after the run, so the report and the slots checked below must come from the click on
    // the clear button and not from the run.
    f.Combo(2)->setCurrentIndex(0);

    QTest::mouseClick(f.Child<QPushButton>("ButtonClear"), Qt::LeftButton);

    QVERIFY(AllZero(f.game->Statistics));
    // The slot list is rebuilt from the boxes as they stand.
    QCOMPARE(f.game->SlotCount, 5);
    // With box 2 out, the strategies are 0, 2, 3, 4, 5, and box 3's strategy 2 moves up into slot
    // 1.
    QCOMPARE(f.game->Slots[1].Strategy, 2);
    QVERIFY(!HasSlotColour(f.Diagram()));
    const QStringList lines = f.MemoLines();
    QCOMPARE(lines[1], QStringLiteral("      0 ") + QStringLiteral("  0").repeated(31));
    // Row 6 belongs to the sixth slot, which no longer exists.
    QCOMPARE(lines[6], QString());
    QCOMPARE(lines[7], QStringLiteral("Erwartungswert Augensumme: ") +
                           QStringLiteral("    0.000").repeated(5));
    QCOMPARE(lines[17], QStringLiteral("Anzahl Spiele insgesamt: 0"));
    QVERIFY(f.messages.Messages().empty());
}

void StatisticsRunTest::GamesCutOffAtTheCapOfPassesGetALineUnderTheTotal() {
    WindowFixture f;
    f.rules.Limit = 5;  // hardly anybody loses a point: nearly every game runs into the cap
    f.Start(QStringLiteral("20"));

    const int64_t cutOff = f.game->Statistics.CutOffGames;
    QVERIFY(cutOff >= 15);
    QCOMPARE(f.MemoLines()[17], QStringLiteral("Anzahl Spiele insgesamt: 20"));
    QCOMPARE(f.MemoLines()[18],
             QStringLiteral("Davon nach 500 Runden abgebrochen: %1").arg(cutOff));

    // The count of cut-off games adds up like the others, so it has to be cleared before the
    // second run can show 0.
    QTest::mouseClick(f.Child<QPushButton>("ButtonClear"), Qt::LeftButton);
    QCOMPARE(f.MemoLines()[18], QString());
    // Assigned in place, because the window was given this very object and the next run plays
    // under its values.
    f.rules = RuleSettings{};
    f.Start(QStringLiteral("20"));
    QCOMPARE(f.game->Statistics.CutOffGames, 0);
    QCOMPARE(f.MemoLines()[18], QString());
}

void StatisticsRunTest::BrokenStatisticsRaiseTheAlarmPerMeasure() {
    WindowFixture f;
    f.Start(QStringLiteral("5"));
    QVERIFY(f.messages.Messages().empty());
    // One turn more than slot 2's histogram holds, so the two no longer agree.
    ++f.game->Statistics.TurnCounts[2];

    // Zero games add no turns but write the report again, and with it run the checks.
    f.Start(QStringLiteral("0"));

    // Mean sum and mean points both check slot 2.
    QCOMPARE(f.messages.Messages().size(), size_t{2});
    for (const auto& message : f.messages.Messages()) {
        QCOMPARE(message.kind, RecordingMessageService::Kind::Information);
        QCOMPARE(message.text, QStringLiteral("Hier stimmt was nicht!!!"));
    }
    // The report is still written.
    QCOMPARE(f.MemoLines()[17], QStringLiteral("Anzahl Spiele insgesamt: 5"));
}

}  // namespace vandrel

QTEST_MAIN(vandrel::StatisticsRunTest)
#include "statistics_run_test.moc"
