// The demo at its fastest speed without halting plays game after game: at least 200 whole games
// from a seeded generator, each of whose score sheets obeys the write-down rules.
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "engine/random.h"
#include "engine/rule_settings.h"
#include "game_fixture.h"
#include "window_controls.h"

using namespace vandrel;
using vandrel::testing::Controls;
using vandrel::testing::GameFixture;
using vandrel::testing::Tick;

namespace {

constexpr int kGames = 200;

// One seat pays what it collects itself, so every finished turn writes two rows to its column:
// either its result (at most 0) and an unchanged row, or an unchanged row and the collected
// points (N times the dice showing N). Only the last turn may leave the total below zero.
QString ScoreSheetFault(const QStringList& column, int32_t turns, const RuleSettings& rules) {
    if (column.isEmpty() || column.first() != QString::number(rules.StartPoints)) {
        return QStringLiteral("no start points");
    }
    if (column.size() != 1 + 2 * turns) {
        return QStringLiteral("%1 rows for %2 turns").arg(column.size()).arg(turns);
    }
    const int32_t lowestSum = DiceInPlay(rules);
    int32_t total = column.first().toInt();
    for (int turn = 0; turn < turns; ++turn) {
        const int32_t first = column[1 + 2 * turn].toInt();
        const int32_t second = column[2 + 2 * turn].toInt();
        const int32_t firstChange = first - total;
        const int32_t secondChange = second - first;
        const bool summed =
            firstChange <= 0 && firstChange >= lowestSum - rules.Limit && secondChange == 0;
        bool collected = false;
        if (firstChange == 0 && secondChange <= 0) {
            // N pips times k dice, N from 1 to the largest excess, k up to the dice in play.
            const int32_t paid = -secondChange;
            for (int32_t pips = 1; pips <= 6 * DiceInPlay(rules) - rules.Limit && !collected;
                 ++pips) {
                collected = paid % pips == 0 && paid / pips <= DiceInPlay(rules);
            }
            collected = collected || paid == 0;
        }
        if (!summed && !collected) {
            return QStringLiteral("turn %1 from %2: %3, %4")
                .arg(turn + 1)
                .arg(total)
                .arg(first)
                .arg(second);
        }
        total = second;
        const bool last = turn == turns - 1;
        if ((total < 0) != last) {
            return QStringLiteral("turn %1 ends at %2").arg(turn + 1).arg(total);
        }
    }
    return {};
}

}  // namespace

class DemoSoakTest : public QObject {
    Q_OBJECT

private slots:
    void twoHundredGamesAtTheFastestSpeed() {
        GameFixture game;
        int games = 0;
        int ticks = 0;
        game.whileOpen = [&](QDialog& dialog) {
            if (&dialog != game.demo) {
                return;
            }
            DemoDialog& demo = *game.demo;
            Controls(demo).TrackBar1->setValue(Controls(demo).TrackBar1->maximum());
            QCOMPARE(Controls(demo).Timer1->interval(), 1);
            QTest::mouseClick(Controls(demo).CheckBoxEndeStop, Qt::LeftButton);
            QVERIFY(!Controls(demo).CheckBoxEndeStop->isChecked());
            game.random.Seed(4711);
            dialog.show();
            PlayPanel& player = game.Panel();
            bool counted = false;
            // Each game takes a few dozen steps; the bound only keeps a fault from running on.
            while (games < kGames && ticks < kGames * 2000) {
                Tick(Controls(demo).Timer1);
                ++ticks;
                QVERIFY(Controls(demo).Timer1->isActive());
                if (player.Turn().GameOver && !counted) {
                    counted = true;
                    ++games;
                    const QString fault =
                        ScoreSheetFault(game.Column(1), player.Turn().TurnCount, game.rules);
                    QVERIFY2(fault.isEmpty(),
                             qPrintable(QStringLiteral("game %1: %2").arg(games).arg(fault)));
                } else if (!player.Turn().GameOver) {
                    counted = false;
                }
            }
            Controls(demo).Button1->click();
        };
        game.main->findChild<QAction*>(QStringLiteral("ActionDemo1"))->trigger();
        QCOMPARE(games, kGames);
        // Every game was offered to the list under the demo player's name, without a dialog.
        QCOMPARE(game.modalDialogs, QStringList({"TFormDemo"}));
        QCOMPARE(game.highscores->Table().NamesColumn().first(), QStringLiteral(" Demo PC"));
        QVERIFY(game.messages.Messages().empty());
    }
};

QTEST_MAIN(DemoSoakTest)
#include "demo_soak_test.moc"
