// The score sheet: showing the score book's running totals, growing, hiding and showing columns.
#include <QBrush>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPalette>
#include <QScrollBar>
#include <QTest>

#include "game_fixture.h"
#include "ui/widgets/colour_contrast.h"

using namespace vandrel;
using vandrel::testing::GameFixture;

class ScoreSheetTest : public QObject {
    Q_OBJECT

private slots:
    void theSheetShowsTheRunningTotals() {
        GameFixture game;
        game.Book().SetSeatsWithColumn(2);
        QCOMPARE(game.SheetModel().Cell(1, 1), QStringLiteral("30"));
        QCOMPARE(game.Book().AddToScore(0, -4), 26);
        QCOMPARE(game.Book().AddToScore(0, 0), 26);
        QCOMPARE(game.Book().AddToScore(0, -30), -4);
        QCOMPARE(game.Column(1), QStringList({"30", "26", "26", "-4"}));
        QCOMPARE(game.Column(2), QStringList({"30"}));  // seat 1's column is its own
        const QAbstractItemModel& model = *game.Sheet().model();
        QCOMPARE(model.data(model.index(3, 0)).toString(), QStringLiteral("-4"));
        QCOMPARE(model.data(model.index(4, 0)).toString(), QString());
        // A seat's new game shows its start points alone.
        game.Book().StartColumn(0, 25);
        QCOMPARE(game.Column(1), QStringList({"25"}));
    }

    void theSheetFollowsTheNewestTotalAndStartsAtTheTopAfterNew() {
        GameFixture game(GameFixture::Start::AsTheProgramOpens);
        game.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(game.main.get()));
        ScoreSheet& sheet = game.Sheet();
        const auto inSight = [&sheet](int column, int row) {
            const QRect cell = sheet.visualRect(sheet.model()->index(row - 1, column - 1));
            return cell.isValid() && sheet.viewport()->rect().contains(cell);
        };
        // Far more rows than the sheet shows, for both seats, past the design's 100 rows.
        for (int entry = 0; entry < 120; ++entry) {
            game.Book().AddToScore(entry % 2, -1);
            const int seat = entry % 2;
            const int row = entry / 2 + 2;
            QVERIFY2(inSight(seat + 1, row), qPrintable(QStringLiteral("entry %1").arg(entry)));
        }
        QVERIFY(!inSight(1, 1));
        QTest::keyClick(game.main.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(game.SheetModel().RowCount(), ScoreSheet::kDesignRowCount);
        QVERIFY(inSight(1, 1));
        QCOMPARE(sheet.verticalScrollBar()->value(), 0);
    }

    void aSeatWithoutAColumnGetsNothing() {
        GameFixture game;
        QCOMPARE(game.SheetModel().ColumnCount(), 2);  // one-player mode
        QCOMPARE(game.Book().AddToScore(1, -5), 0);
        QCOMPARE(game.Book().SeatTotal(1), 30);
        QCOMPARE(game.SheetModel().Cell(2, 1),
                 QStringLiteral("30"));  // the opponent's start points
        QVERIFY(game.SheetModel().Cell(2, 2).isEmpty());
    }

    void aFullColumnGrowsTheSheetByTenRows() {
        GameFixture game;
        QCOMPARE(game.SheetModel().RowCount(), 100);
        for (int row = 2; row < 100; ++row) {
            game.Book().AddToScore(0, -1);
        }
        QCOMPARE(game.SheetModel().RowCount(), 100);
        QCOMPARE(game.SheetModel().Cell(1, 99), QStringLiteral("-68"));
        QCOMPARE(game.Book().AddToScore(0, -1), -69);
        QCOMPARE(game.SheetModel().RowCount(), 110);
        QCOMPARE(game.SheetModel().Cell(1, 100), QStringLiteral("-69"));
        QCOMPARE(game.Sheet().model()->rowCount(), 109);  // row 0 is the header

        // A new game for both seats sets the sheet back to 100 rows.
        game.main->FileNewAlleExecute();
        QCOMPARE(game.SheetModel().RowCount(), 100);
        QCOMPARE(game.Column(1), QStringList({"30"}));
    }

    void aHiddenColumnKeepsItsTexts() {
        GameFixture game;
        game.Book().SetSeatsWithColumn(2);
        game.SheetModel().SetSeatName(1, QStringLiteral("HAL"));
        game.Book().AddToScore(1, -2);
        game.Book().SetSeatsWithColumn(1);
        QCOMPARE(game.Sheet().model()->columnCount(), 1);
        game.Book().SetSeatsWithColumn(2);
        QCOMPARE(game.Sheet().model()->columnCount(), 2);
        QCOMPARE(game.Sheet().model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("HAL"));
        QCOMPARE(game.Sheet().model()->data(game.Sheet().model()->index(1, 1)).toString(),
                 QStringLiteral("28"));
    }

    void anUnnamedColumnShowsItsSeatAsAPlaceholder() {
        GameFixture game;
        game.Book().SetSeatsWithColumn(2);
        game.SheetModel().SetSeatName(0, QString());
        game.SheetModel().SetSeatName(1, QStringLiteral("HAL"));
        const QAbstractItemModel& model = *game.Sheet().model();
        const QPalette& palette = QGuiApplication::palette();

        // The empty name cell stays empty; its header shows whose column it is, greyed.
        QCOMPARE(game.SheetModel().Cell(1, 0), QString());
        QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Spieler 1"));
        // Greyed: not in the header's text colour, yet standing out 3:1 from the header.
        const QColor greyed =
            model.headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color();
        QVERIFY(greyed != palette.color(QPalette::ButtonText));
        QVERIFY2(ContrastRatio(greyed, palette.color(QPalette::Button)) >= 3.0,
                 qPrintable(greyed.name()));
        // A named column shows its name in the header's own colour.
        QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("HAL"));
        QVERIFY(!model.headerData(1, Qt::Horizontal, Qt::ForegroundRole).isValid());
        // The fixed column's rows stay without text.
        QCOMPARE(model.headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), QString());
    }
};

QTEST_MAIN(ScoreSheetTest)
#include "score_sheet_test.moc"
