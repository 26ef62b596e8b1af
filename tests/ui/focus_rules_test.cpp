// Where the keyboard focus goes when the game, not the player, moves it: a turn change, a window
// activation, a new game, a mode change. It never lands in a name field, where a digit meant for
// a die would rename the player; and Enter follows the focus the panel hands on: after a roll
// it asks for a suggestion, after a suggestion it rolls.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <vector>

#include "engine/rule_settings.h"
#include "game_fixture.h"
#include "window_controls.h"

using namespace vandrel;
using vandrel::testing::Controls;
using vandrel::testing::GameFixture;
using vandrel::testing::Places;
using vandrel::testing::ShowAndActivate;
using vandrel::testing::Tick;
using vandrel::testing::Type;

namespace {

bool InNameField(const GameFixture& game) {
    QWidget* focus = QApplication::focusWidget();
    return focus == Controls(game.main->Panel()).EditName ||
           focus == Controls(game.opponent->Panel()).EditName;
}

// Seat 0 rolls with the keyboard and writes the turn down with a click on "&Aufschreiben",
// which takes the focus: the next seat's turn starts at once, its first roll showing
// nextFaces when they are given.
void PersonFinishesATurn(GameFixture& game, const std::vector<int32_t>& nextFaces = {}) {
    Controls(game.Panel()).ButtonWuerfeln->setFocus();
    game.SeedForFaces({6, 6, 5, 5, 4, 4});
    Type(Qt::Key_Space);
    if (!nextFaces.empty()) {
        game.SeedForFaces(nextFaces);
    }
    game.Click("ButtonAuswertung");
    QCOMPARE(game.Panel().Turn().TurnCount, 1);
}

}  // namespace

class FocusRulesTest : public QObject {
    Q_OBJECT

private slots:
    // The computer's window takes the focus while the computer plays, as documented; a "1"
    // typed meanwhile neither renames the computer nor touches its dice, and Space starts
    // nothing.
    void keysTypedWhileTheComputerPlaysDoNoHarm() {
        GameFixture game(GameFixture::Start::AsTheProgramOpens);
        game.opponent->show();
        ShowAndActivate(*game.main);
        PersonFinishesATurn(game);
        QTimer& timer = *Controls(game.opponent).Timer1;
        QVERIFY(timer.isActive());
        QTRY_VERIFY(game.opponent->isActiveWindow());
        QVERIFY(!InNameField(game));
        QVERIFY(game.opponent->isAncestorOf(QApplication::focusWidget()));

        const QString dice = Places(game.OpponentPanel(), game.rules);
        const int32_t rolls = game.OpponentPanel().Turn().RollCount;
        for (const Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_Space, Qt::Key_V, Qt::Key_A}) {
            Type(key);
        }
        QCOMPARE(game.OpponentPanel().PlayerName(), QStringLiteral("HAL"));
        QCOMPARE(Controls(game.OpponentPanel()).EditName->text(), QStringLiteral("HAL"));
        QCOMPARE(Places(game.OpponentPanel(), game.rules), dice);
        QCOMPARE(game.OpponentPanel().Turn().RollCount, rolls);
        QVERIFY(game.MessageTexts().isEmpty());
        QVERIFY(timer.isActive());
    }

    // However often the computer's window is activated, by the program or by the player,
    // its focus is on a control where a key does no harm.
    void activatingTheComputersWindowNeverFocusesItsName() {
        GameFixture game(GameFixture::Start::AsTheProgramOpens);
        game.opponent->show();
        ShowAndActivate(*game.opponent);
        QVERIFY(!InNameField(game));
        QCOMPARE(QApplication::focusWidget(), Controls(game.OpponentPanel()).ButtonWuerfeln);
        ShowAndActivate(*game.main);
        QVERIFY(!InNameField(game));
    }

    // With two people the second seat's window gets the focus for its turn: on its roll
    // button, so that Space rolls for the second person.
    void theSecondPersonsTurnStartsOnItsRollButton() {
        GameFixture game;
        game.main->ToolButtonSpieler2Click();
        ShowAndActivate(*game.main);
        PersonFinishesATurn(game);
        QTRY_VERIFY(game.opponent->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), Controls(game.OpponentPanel()).ButtonWuerfeln);
        Type(Qt::Key_Space);
        QCOMPARE(game.OpponentPanel().Turn().RollCount, 1);
    }

    // After "Neu" (also once the game is over) and after a mode change the focus is on the roll
    // button of the seat to move, so that Space rolls at once.
    void afterANewGameOrAModeChangeSpaceRolls_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("Ctrl+N") << QStringLiteral("Neu");
        QTest::newRow("Ctrl+N after game over") << QStringLiteral("Neu nach Spielende");
        QTest::newRow("F3") << QStringLiteral("Ein Spieler");
        QTest::newRow("F2") << QStringLiteral("Zwei Spieler");
        QTest::newRow("Shift+F2") << QStringLiteral("Spieler gegen Computer");
    }

    void afterANewGameOrAModeChangeSpaceRolls() {
        QFETCH(QString, command);
        GameFixture game;
        ShowAndActivate(*game.main);
        // The focus starts where a click last put it: in the name field.
        Controls(game.Panel()).EditName->setFocus(Qt::MouseFocusReason);
        if (command == QStringLiteral("Neu nach Spielende")) {
            game.rules.StartPoints = 2;
            game.main->FileNewAlleExecute();
            Controls(game.Panel()).EditName->setFocus(Qt::MouseFocusReason);
            game.RollTo({1, 1, 1, 1, 1, 1});
            game.Click("ButtonAuswertung");
            QVERIFY(game.Panel().Turn().GameOver);
            Controls(game.Panel()).EditName->setFocus(Qt::MouseFocusReason);
        }
        if (command.startsWith(QStringLiteral("Neu"))) {
            QTest::keyClick(game.main.get(), Qt::Key_N, Qt::ControlModifier);
        } else if (command == QStringLiteral("Ein Spieler")) {
            QTest::keyClick(game.main.get(), Qt::Key_F3);
        } else if (command == QStringLiteral("Zwei Spieler")) {
            QTest::keyClick(game.main.get(), Qt::Key_F2);
        } else {
            QTest::keyClick(game.main.get(), Qt::Key_F2, Qt::ShiftModifier);
        }
        QTRY_VERIFY(game.main->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), Controls(game.Panel()).ButtonWuerfeln);
        Type(Qt::Key_Space);
        QCOMPARE(game.Panel().Turn().RollCount, 1);
        QVERIFY(game.MessageTexts().isEmpty());
    }

    // The documented keyboard flow: after a roll the focus is on "V&orschlag", so Enter asks
    // for a suggestion; after it the focus is on "&Würfeln", so Enter rolls. Pressing Enter
    // again and again follows the suggestion turn after turn; writing down stays on Alt+A and A.
    void enterAsksForTheSuggestionThenRolls() {
        GameFixture game;
        PlayPanel& panel = game.Panel();
        ShowAndActivate(*game.main);
        Controls(panel).ButtonWuerfeln->setFocus();
        game.SeedForFaces({5, 5, 4, 3, 2, 1});
        Type(Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), Controls(panel).ButtonBerechne);
        Type(Qt::Key_Return);
        // No six: the first five is set aside, and rolling the other five is best.
        QCOMPARE(Places(panel, game.rules), QStringLiteral("tccccc"));
        QCOMPARE(game.Column(1), QStringList{QStringLiteral("30")});
        QCOMPARE(QApplication::focusWidget(), Controls(panel).ButtonWuerfeln);
        game.SeedForFaces({6, 6, 6, 4, 3});
        Type(Qt::Key_Enter);
        QCOMPARE(panel.Turn().RollCount, 2);
        QCOMPARE(QApplication::focusWidget(), Controls(panel).ButtonBerechne);

        // A picked die has the focus: Enter rolls, as the roll button is the panel's default.
        Type(Qt::Key_2);
        QVERIFY(panel.Die(2).IsSetAside());
        game.SeedForFaces({6, 6, 4, 3});
        Type(Qt::Key_Return);
        QCOMPARE(panel.Turn().RollCount, 3);

        // A writes down, as Alt+A does: 5, 6, 6, 6, 4, 3 is the limit.
        Type(Qt::Key_A);
        QCOMPARE(game.Column(1).size(), 3);
        QCOMPARE(panel.Turn().Phase, TurnPhase::tpBeforeRoll);
        QVERIFY(game.MessageTexts().isEmpty());
    }

    // Following the suggestion with Enter alone plays whole turns: when it would stop, Enter
    // answers "Vorschlag: auswerten" and the turn is written down.
    void enterAloneFollowsTheSuggestionTurnAfterTurn() {
        GameFixture game;
        PlayPanel& panel = game.Panel();
        ShowAndActivate(*game.main);
        Controls(panel).ButtonWuerfeln->setFocus();
        for (int press = 0; press < 40 && panel.Turn().TurnCount < 2; ++press) {
            Type(Qt::Key_Return);
        }
        QCOMPARE(panel.Turn().TurnCount, 2);
        QVERIFY(game.MessageTexts().contains(QStringLiteral("Vorschlag: auswerten")));
        QVERIFY(!InNameField(game));
    }

    // While the computer plays, keys in its window act for nobody, also once its first phase is
    // written down and "&Start" may be clicked again (it collects): not Enter or Space, not
    // its mnemonic, not a die. The mouse keeps "&Start": pressed meanwhile it plans one more
    // turn.
    void keysNeverPressStartWhileTheComputerPlays() {
        GameFixture game(GameFixture::Start::AsTheProgramOpens);
        game.opponent->show();
        ShowAndActivate(*game.main);
        // Sixes make the computer's sum too high: it writes the phase down and collects.
        PersonFinishesATurn(game, {6, 6, 6, 6, 6, 6});
        PlayPanel& computer = game.OpponentPanel();
        QTRY_VERIFY(game.opponent->isActiveWindow());
        QPushButton& start = *Controls(computer).ButtonWuerfeln;
        for (int tick = 0; tick < 60 && !start.isEnabled(); ++tick) {
            Tick(Controls(game.opponent).Timer1);
        }
        QVERIFY(start.isEnabled());
        QCOMPARE(computer.Turn().Phase, TurnPhase::tpCollecting);
        QVERIFY(Controls(game.opponent).Timer1->isActive());
        QVERIFY(QApplication::focusWidget() != &start);
        QVERIFY(game.opponent->isAncestorOf(QApplication::focusWidget()));

        const int32_t target = game.opponent->ComputerRunNow().TargetTurns;
        const SeatTurn turn = computer.Turn();
        const std::size_t events = game.session->Record().Events.size();
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_1, Qt::Key_V}) {
            Type(key);
        }
        Type(Qt::Key_S, Qt::AltModifier);
        // Not even with the focus put on "&Start" by hand.
        start.setFocus(Qt::TabFocusReason);
        Type(Qt::Key_Return);
        Type(Qt::Key_Space);
        QCOMPARE(game.MessageTexts(), QStringList());
        QCOMPARE(game.opponent->ComputerRunNow().TargetTurns, target);
        QVERIFY(computer.Turn() == turn);
        QCOMPARE(game.session->Record().Events.size(), events);

        QTest::mouseClick(&start, Qt::LeftButton);
        QCOMPARE(game.MessageTexts(), QStringList{"Berechnung ist bereits gestartet."});
        QCOMPARE(game.opponent->ComputerRunNow().TargetTurns, target + 1);
    }

    // The demo opens with the keyboard where keys change nothing while the computer plays: the
    // demo player's name stays, in the dialog and in the names file, and the game goes on as it
    // would without them.
    void keysTypedDuringTheDemoChangeNothing() {
        GameFixture game;
        QString focusName;
        QString nameAfter;
        std::size_t eventsBefore = 0;
        std::size_t eventsAfter = 0;
        game.whileOpen = [&](QDialog& dialog) {
            if (&dialog != game.demo) {
                return;
            }
            ShowAndActivate(dialog);
            focusName = QApplication::focusWidget() != nullptr
                            ? QApplication::focusWidget()->objectName()
                            : QStringLiteral("no focus");
            eventsBefore = game.session->Record().Events.size();
            for (const Qt::Key key : {Qt::Key_X, Qt::Key_1, Qt::Key_2, Qt::Key_Space,
                                      Qt::Key_Return, Qt::Key_Right, Qt::Key_Down}) {
                Type(key);
            }
            nameAfter = Controls(game.demo).EditName->text() + QLatin1Char('|') +
                        game.session->PlayerName(0);
            eventsAfter = game.session->Record().Events.size();
            dialog.reject();
        };
        game.main->ToolButtonDemoClick();
        QVERIFY(game.modalDialogs.contains(QStringLiteral("TFormDemo")));
        QVERIFY2(focusName != QStringLiteral("EditName"), qPrintable(focusName));
        QCOMPARE(nameAfter, QStringLiteral("Demo PC|Demo PC"));
        QCOMPARE(eventsAfter, eventsBefore);
        QCOMPARE(game.MessageTexts(), QStringList());
        QCOMPARE(Controls(game.demo).TrackBar1->value(), 1);
        QVERIFY(Controls(game.demo).CheckBoxEndeStop->isChecked());
    }
};

QTEST_MAIN(FocusRulesTest)
#include "focus_rules_test.moc"
