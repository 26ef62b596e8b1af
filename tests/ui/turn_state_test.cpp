// What the windows say about the state of the game: the status bar's sentence about whose turn
// it is comes back after a hint has covered it, and a seat whose game is over is no longer
// marked as the one to move and says how to start a new game.
#include <QApplication>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

#include "engine/rule_settings.h"
#include "game_fixture.h"
#include "ui/panel/seat_marking.h"
#include "ui/widgets/elided_label.h"
#include "window_controls.h"

using namespace vandrel;
using vandrel::testing::Controls;
using vandrel::testing::GameFixture;

namespace {

ElidedLabel& TurnLine(GameFixture& game) {
    return *game.main->findChild<ElidedLabel*>(QStringLiteral("TurnStatus"));
}

bool IsMarked(PlayPanel& panel) {
    return panel.findChild<SeatMarking*>()->IsMarked();
}

QAction& MenuTitle(QMenuBar& bar, const QString& title) {
    for (QAction* action : bar.actions()) {
        if (action->text() == title) {
            return *action;
        }
    }
    qFatal("no menu %s", qPrintable(title));
}

// A game of seat 0 from 2 points, lost in its first turn: 1, 1, 1, 1, 1, 1 costs 24.
void LoseTheFirstSeatsGame(GameFixture& game) {
    game.rules.StartPoints = 2;
    game.Panel().NewGame();
    game.RollTo({1, 1, 1, 1, 1, 1});
    game.Click("ButtonAuswertung");
    QVERIFY(game.Panel().Turn().GameOver);
}

}  // namespace

class TurnStateTest : public QObject {
    Q_OBJECT

private slots:
    // Pointing at a menu title shows its hint in the status bar; once the pointer has left,
    // the sentence about whose turn it is is back.
    void theTurnSentenceSurvivesAHint_data() {
        QTest::addColumn<QString>("menu");
        QTest::newRow("Hilfe") << QStringLiteral("&Hilfe");
        QTest::newRow("Spiel") << QStringLiteral("&Spiel");
    }

    void theTurnSentenceSurvivesAHint() {
        QFETCH(QString, menu);
        GameFixture game;
        game.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(game.main.get()));
        ElidedLabel& line = TurnLine(game);
        QCOMPARE(line.FullText(), QStringLiteral("Spieler 1 ist am Zug: würfeln"));
        QVERIFY(line.isVisible());

        // The pointer on the menu's title, as the menu bar reports it, then off the bar.
        QMenuBar& bar = *game.main->menuBar();
        QAction& title = MenuTitle(bar, menu);
        title.showStatusText(&bar);
        QCOMPARE(game.main->statusBar()->currentMessage(), title.statusTip());
        QVERIFY(!line.isVisible());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&bar, &leave);
        QTRY_VERIFY(line.isVisible());
        QVERIFY(game.main->statusBar()->currentMessage().isEmpty());
        QCOMPARE(line.FullText(), QStringLiteral("Spieler 1 ist am Zug: würfeln"));
    }

    // The finished seat is not framed as the one to move, its sentence says how to start a new
    // game, and its roll button still answers with the documented message.
    void aFinishedSeatIsNotMarkedAndSaysHowToGoOn() {
        GameFixture game;
        LoseTheFirstSeatsGame(game);
        QVERIFY(!IsMarked(game.Panel()));
        QCOMPARE(TurnLine(game).FullText(),
                 QStringLiteral("Das Spiel von Spieler 1 ist aus. Neu: Strg+N"));
        game.ForgetMessages();
        game.Click("ButtonWuerfeln");
        QCOMPARE(game.MessageTexts(), QStringList{QStringLiteral("Das Spiel ist aus.")});

        game.main->FileNewAlleExecute();
        QVERIFY(IsMarked(game.Panel()));
        QCOMPARE(TurnLine(game).FullText(), QStringLiteral("Spieler 1 ist am Zug: würfeln"));
    }

    // Two people: when the first is out, the second is to move and framed; when the second is
    // out as well, no panel is framed.
    void withTwoSeatsOnlyAPlayingSeatIsMarked() {
        GameFixture game;
        game.main->ToolButtonSpieler2Click();
        LoseTheFirstSeatsGame(game);
        QVERIFY(!IsMarked(game.Panel()));
        QVERIFY(IsMarked(game.OpponentPanel()));

        PlayPanel& second = game.OpponentPanel();
        game.rules.StartPoints = 2;
        second.NewGame();
        game.SeedForFaces({1, 1, 1, 1, 1, 1});
        QTest::mouseClick(Controls(second).ButtonWuerfeln, Qt::LeftButton);
        QTest::mouseClick(Controls(second).ButtonAuswertung, Qt::LeftButton);
        QVERIFY(second.Turn().GameOver);
        QVERIFY(!IsMarked(game.Panel()));
        QVERIFY(!IsMarked(second));
        QVERIFY(TurnLine(game).FullText().endsWith(QStringLiteral("ist aus. Neu: Strg+N")));
    }
};

QTEST_MAIN(TurnStateTest)
#include "turn_state_test.moc"
