// The analysis window's width: as wide as the decisions' columns need, "Bester Zug" whole, and
// no wider; on a screen too narrow for that, as wide as the screen. Run on the offscreen
// platform's small screen and on a 1920 x 1080 one at the scales desktops set.
#include <QFontMetrics>
#include <QHeaderView>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

#include "analysis_window_face.h"
#include "doubles/recording_message_service.h"
#include "recorded_games.h"
#include "scripted_file_chooser.h"
#include "ui/analysis/game_analysis_window.h"

namespace vandrel {
namespace {

constexpr int kBestColumn = 7;

GameRecord PlayedGame(GameMode mode, uint64_t seed) {
    testing::RecordedPlay play;
    play.mode = mode;
    play.seed = seed;
    // Hasty write-downs now and then, whose best move is a long text.
    play.writeDownEvery = 5;
    return testing::PlayRecordedGame(RuleSettings{}, play).record;
}

// The widest text of a column as its rows draw it, bold rows in bold.
int WidestText(const QTableWidget& list, int column) {
    int widest = 0;
    for (int row = 0; row < list.rowCount(); ++row) {
        const QTableWidgetItem* item = list.item(row, column);
        widest = std::max(widest, QFontMetrics(item->font()).horizontalAdvance(item->text()));
    }
    return widest;
}

class AnalysisWindowWidthTest : public QObject {
    Q_OBJECT

private slots:
    void theBestMoveIsWholeAndTheWindowNoWider_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("seed");
        QTest::newRow("one player") << static_cast<int>(GameMode::OnePlayer) << 3;
        QTest::newRow("against the computer") << static_cast<int>(GameMode::AgainstComputer) << 7;
        QTest::newRow("two players") << static_cast<int>(GameMode::TwoPlayers) << 11;
    }
    void theBestMoveIsWholeAndTheWindowNoWider() {
        QFETCH(int, mode);
        QFETCH(int, seed);
        RecordingMessageService messages;
        testing::ScriptedFileChooser files;
        GameAnalysisWindow window(messages, nullptr, &files);
        QVERIFY(testing::ShowAnalysed(
            window, PlayedGame(static_cast<GameMode>(mode), static_cast<uint64_t>(seed))));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTableWidget& list = testing::DecisionList(window);
        QVERIFY(list.rowCount() > 4);
        QCOMPARE(list.horizontalHeaderItem(kBestColumn)->text(), QStringLiteral("Bester Zug"));

        const QRect available = window.screen()->availableGeometry();
        qInfo() << "screen" << available << "window" << window.frameGeometry();
        QVERIFY(available.contains(window.frameGeometry()));
        const int start = list.columnViewportPosition(kBestColumn);
        const int width = list.columnWidth(kBestColumn);
        const int widest = WidestText(list, kBestColumn);
        if (window.frameGeometry().width() < available.width()) {
            // Whole: the column ends inside the list and holds its widest text.
            QVERIFY2(start + width <= list.viewport()->width(),
                     qPrintable(QStringLiteral("%1 + %2 > %3")
                                    .arg(start)
                                    .arg(width)
                                    .arg(list.viewport()->width())));
            QVERIFY2(width >= widest, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(widest)));
            // No wider: beyond the text no more than the cell's margins and a scroll bar's room.
            const int room = 4 * list.fontMetrics().averageCharWidth() +
                             list.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            QVERIFY2(width - widest <= room,
                     qPrintable(QStringLiteral("%1 - %2 > %3").arg(width).arg(widest).arg(room)));
        } else {
            QCOMPARE(window.frameGeometry().width(), available.width());
        }
    }
};

}  // namespace
}  // namespace vandrel

QTEST_MAIN(vandrel::AnalysisWindowWidthTest)
#include "analysis_window_width_test.moc"
