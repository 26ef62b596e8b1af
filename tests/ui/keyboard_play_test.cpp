// Playing a turn at the play panel with the keyboard only: digits pick dice as a click does,
// Space rolls, V asks for a suggestion, A writes down, Enter presses the focused button; the
// panel of the seat to move is marked and the status bar says what it may do.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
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
using vandrel::testing::ShowAndActivate;

namespace {

// The whole sentence: a narrow bar shows it cut, with the whole in its tooltip.
QString StatusLine(GameFixture& game) {
    return game.main->findChild<ElidedLabel*>(QStringLiteral("TurnStatus"))->FullText();
}

// Keys go where the keyboard focus is, as on the screen.
void Press(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    QTest::keyClick(focus, key);
}

bool IsMarked(PlayPanel& panel) {
    return panel.findChild<SeatMarking*>()->IsMarked() && Controls(panel).EditName->font().bold();
}

}  // namespace

class KeyboardPlayTest : public QObject {
    Q_OBJECT

private slots:
    void aWholeTurnWithTheKeyboardOnly() {
        GameFixture game;
        PlayPanel& panel = game.Panel();
        ShowAndActivate(*game.main);
        Controls(panel).ButtonWuerfeln->setFocus();
        QCOMPARE(StatusLine(game), QStringLiteral("Spieler 1 ist am Zug: würfeln"));

        // Refused as a click on the die is.
        Press(Qt::Key_1);
        QCOMPARE(game.MessageTexts(), QStringList{QStringLiteral("Bitte erst würfeln.")});
        QVERIFY(panel.Die(1).IsInCup());
        game.ForgetMessages();

        game.SeedForFaces({6, 6, 5, 5, 4, 4});
        Press(Qt::Key_Space);
        QCOMPARE(panel.Turn().RollCount, 1);
        QCOMPARE(
            StatusLine(game),
            QStringLiteral(
                "Spieler 1 ist am Zug: mindestens einen Würfel herausnehmen oder aufschreiben"));
        Press(Qt::Key_Space);
        QCOMPARE(game.MessageTexts(),
                 QStringList{QStringLiteral(
                     "Bitte mindestens einen Würfel anklicken, der rausgenommen werden soll.")});
        QCOMPARE(panel.Turn().RollCount, 1);
        game.ForgetMessages();

        // A digit takes its die out and the focus frame goes with it; again, it comes back.
        Press(Qt::Key_2);
        QVERIFY(panel.Die(2).IsSetAside());
        QCOMPARE(QApplication::focusWidget(), Controls(panel).ImageGewuerfelt[1]);
        Press(Qt::Key_2);
        QVERIFY(panel.Die(2).IsInCup());
        QCOMPARE(QApplication::focusWidget(), Controls(panel).ImageBecher[1]);
        Press(Qt::Key_1);
        Press(Qt::Key_2);
        QCOMPARE(StatusLine(game),
                 QStringLiteral("Spieler 1 ist am Zug: würfeln oder aufschreiben"));

        game.SeedForFaces({5, 5, 4, 4});
        Press(Qt::Key_Space);
        QCOMPARE(panel.Turn().RollCount, 2);
        QVERIFY(panel.IsLocked(1) && panel.IsLocked(2));
        Press(Qt::Key_1);
        QCOMPARE(game.MessageTexts(),
                 QStringList{QStringLiteral("Dieser Würfel muss liegen bleiben.")});
        QVERIFY(panel.Die(1).IsSetAside());
        game.ForgetMessages();

        // Sum 30 at limit 30: nothing lost, one unchanged row for the seat and one for the next
        // seat, which is the same seat when playing alone.
        Press(Qt::Key_A);
        QCOMPARE(game.Column(1),
                 (QStringList{QStringLiteral("30"), QStringLiteral("30"), QStringLiteral("30")}));
        QCOMPARE(Controls(panel).EditAuswertung->text(), QStringLiteral("0"));
        QCOMPARE(panel.Turn().Phase, TurnPhase::tpBeforeRoll);
        QCOMPARE(panel.Turn().TurnCount, 1);
        QVERIFY(game.MessageTexts().isEmpty());
        QCOMPARE(StatusLine(game), QStringLiteral("Spieler 1 ist am Zug: würfeln"));
    }

    void vAsksForASuggestionOnceTheSeatRolled() {
        GameFixture game;
        PlayPanel& panel = game.Panel();
        ShowAndActivate(*game.main);
        QSignalSpy suggestions(Controls(panel).ButtonBerechne, &QPushButton::clicked);
        Controls(panel).ImageBecher[0]->setFocus();
        // V before the first roll: the suggestion button is disabled, nothing happens.
        Press(Qt::Key_V);
        QCOMPARE(suggestions.count(), 0);
        Press(Qt::Key_Space);
        Controls(panel).ImageBecher[0]->setFocus();
        Press(Qt::Key_V);
        QCOMPARE(suggestions.count(), 1);
    }

    void aWritesDownEvenWhereTheFocusedButtonWouldSuggest() {
        GameFixture game;
        PlayPanel& panel = game.Panel();
        ShowAndActivate(*game.main);
        QSignalSpy suggestions(Controls(panel).ButtonBerechne, &QPushButton::clicked);
        Controls(panel).ButtonWuerfeln->setFocus();
        game.SeedForFaces({6, 6, 6, 6, 4, 4});
        Press(Qt::Key_Space);
        // The roll hands the focus to "V&orschlag".
        QCOMPARE(QApplication::focusWidget(), Controls(panel).ButtonBerechne);
        Press(Qt::Key_A);
        QCOMPARE(panel.Turn().Phase, TurnPhase::tpCollecting);
        QCOMPARE(suggestions.count(), 0);
        QCOMPARE(StatusLine(game),
                 QStringLiteral("Spieler 1 ist am Zug: Augenzahl 2 sammeln: jede 2 wird Spieler "
                                "1 abgezogen"));
        // "&Aufschreiben" is disabled until the next roll: Enter presses the focused roll button.
        QVERIFY(!Controls(panel).ButtonAuswertung->isEnabled());
        const QStringList rows = game.Column(1);
        QCOMPARE(QApplication::focusWidget(), Controls(panel).ButtonWuerfeln);
        Press(Qt::Key_Return);
        QCOMPARE(game.Column(1), rows);
        QCOMPARE(panel.Turn().RollCount, 1);
    }

    void digitsTypeIntoTheNameAndTheDiceFollowTheirPlaces() {
        GameFixture game;
        PlayPanel& panel = game.Panel();
        ShowAndActivate(*game.main);
        Controls(panel).EditName->setFocus();
        Controls(panel).EditName->end(false);
        Press(Qt::Key_3);
        QCOMPARE(Controls(panel).EditName->text(), QStringLiteral("Spieler 13"));
        QVERIFY(panel.Die(3).IsInCup());

        // Tab leaves the name for die 1 in the cup; the arrows go round the dice in place order,
        // the cup's first, then the table's; the read-only result is reached by Tab alone, for
        // a screen reader to read it.
        Press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Controls(panel).ImageBecher[0]);
        Press(Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), Controls(panel).ImageBecher[5]);
        Press(Qt::Key_Right);
        Press(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), Controls(panel).ImageBecher[1]);
        QCOMPARE(Controls(panel).EditAuswertung->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(Controls(panel).ButtonBerechne->nextInFocusChain(),
                 Controls(panel).EditAuswertung);

        Press(Qt::Key_Space);
        Controls(panel).ImageBecher[3]->setFocus();
        Press(Qt::Key_4);
        Press(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), Controls(panel).ImageBecher[0]);
        Press(Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), Controls(panel).ImageGewuerfelt[3]);

        // A die out of play has no key.
        game.rules.DiceCount = 4;
        game.session->ApplyRules();
        Press(Qt::Key_5);
        QVERIFY(game.MessageTexts().isEmpty());
        QCOMPARE(panel.Die(5).Place, DiePlace::Out);
    }

    void theSeatToMoveIsMarkedInBothWindows() {
        GameFixture game;
        game.main->ToolButtonSpieler2Click();
        PlayPanel& first = game.Panel();
        PlayPanel& second = game.OpponentPanel();
        QVERIFY(IsMarked(first));
        QVERIFY(!IsMarked(second));
        QCOMPARE(StatusLine(game), QStringLiteral("Spieler 1 ist am Zug: würfeln"));

        game.RollTo({6, 6, 6, 6, 4, 4});
        game.Click("ButtonAuswertung");
        // Sum 32: the seat collects twos, and they cost the other seat.
        QCOMPARE(StatusLine(game),
                 QStringLiteral(
                     "Spieler 1 ist am Zug: Augenzahl 2 sammeln: jede 2 wird Spieler 2 abgezogen"));
        game.Click("ButtonWuerfeln");
        game.Click("ButtonAuswertung");
        QVERIFY(!IsMarked(first));
        QVERIFY(IsMarked(second));
        QCOMPARE(StatusLine(game), QStringLiteral("Spieler 2 ist am Zug: würfeln"));

        // Alone, the one seat is always the one to move.
        game.main->ToolButtonSpieler1Click();
        QVERIFY(IsMarked(first));
        QCOMPARE(StatusLine(game), QStringLiteral("Spieler 1 ist am Zug: würfeln"));
        game.main->ToolButtonSpieler2Click();
        QVERIFY(IsMarked(second));
        game.main->FileNewAlleExecute();
        QVERIFY(IsMarked(first));
        QVERIFY(!IsMarked(second));
    }
};

QTEST_MAIN(KeyboardPlayTest)
#include "keyboard_play_test.moc"
