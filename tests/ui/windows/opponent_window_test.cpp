// The opponent window: the computer's turn step by step, "&Start" during its turn, the
// hand-over between the seats, the second person's turns, the speed table, and a tick that
// arrives while a step's message is still open.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "engine/rule_settings.h"
#include "game_fixture.h"
#include "ui/session/speed_interval.h"
#include "window_controls.h"

using namespace vandrel;
using vandrel::testing::Controls;
using vandrel::testing::GameFixture;
using vandrel::testing::Tick;

namespace {

// Plays the computer's steps until its timer stops; the labels it showed, step by step.
QStringList TickUntilStopped(GameFixture& game, int mostTicks = 200) {
    QStringList labels;
    for (int tick = 0; tick < mostTicks && Controls(game.opponent).Timer1->isActive(); ++tick) {
        Tick(Controls(game.opponent).Timer1);
        labels.append(Controls(game.OpponentPanel()).LabelEintrag->text());
    }
    return labels;
}

// The computer's last step took dice out, so that its next one rolls.
bool TookDiceOut(GameFixture& game) {
    return Controls(game.OpponentPanel()).LabelEintrag->text() ==
           QStringLiteral("Würfel rausgenommen");
}

void PressStart(GameFixture& game) {
    QTest::mouseClick(Controls(game.OpponentPanel()).ButtonWuerfeln, Qt::LeftButton);
}

}  // namespace

class OpponentWindowTest : public QObject {
    Q_OBJECT

private slots:
    void theSpeedTable() {
        struct Case {
            int position;
            int maximum;
            int interval;
        };
        const std::vector<Case> cases = {
            {0, 12, 4000},
            {1, 12, 3000},
            {2, 12, 2000},
            {3, 12, 1333},
            {4, 12, 1000},
            {5, 12, 800},
            {6, 12, 666},
            {7, 12, 571},
            {8, 12, 500},
            {9, 12, 444},
            {10, 12, 400},
            {11, 12, 363},
            {12, 12, 1},
            {0, 23, 4000},
            {1, 23, 3000},
            {2, 23, 2000},
            {3, 23, 1333},
            {10, 23, 400},
            {22, 23, 181},
            {23, 23, 1},
            // The fixed slow positions come before the fastest one.
            {2, 2, 2000},
            {3, 3, 1},
        };
        for (const Case& c : cases) {
            QVERIFY2(SpeedInterval(c.position, c.maximum) == c.interval,
                     qPrintable(QStringLiteral("%1 of %2").arg(c.position).arg(c.maximum)));
        }

        GameFixture game(GameFixture::Start::AsTheProgramOpens);
        QCOMPARE(Controls(game.opponent).Timer1->interval(), 2000);
        Controls(game.opponent).TrackBar1->setValue(12);
        QCOMPARE(Controls(game.opponent).Timer1->interval(), 1);
        Controls(game.opponent).TrackBar1->setValue(0);
        QCOMPARE(Controls(game.opponent).Timer1->interval(), 4000);
        QCOMPARE(Controls(game.demo).Timer1->interval(), 3000);
        Controls(game.demo).TrackBar1->setValue(23);
        QCOMPARE(Controls(game.demo).Timer1->interval(), 1);
    }

    void theWindowAsDesigned() {
        GameFixture game(GameFixture::Start::AsTheProgramOpens);
        OpponentWindow& window = *game.opponent;
        QCOMPARE(window.objectName(), QStringLiteral("TForm2"));
        QCOMPARE(window.size(), QSize(150, 471));
        // The panel reaches the window's bottom, where a decision's grade is shown.
        QCOMPARE(game.OpponentPanel().geometry(), QRect(1, 2, 147, 469));
        QCOMPARE(Controls(game.OpponentPanel()).LabelEintrag->x(), 33);
        // Moved left, the label takes the room up to the panel's edge for its longer texts.
        QCOMPARE(Controls(game.OpponentPanel()).LabelEintrag->geometry().right(),
                 game.OpponentPanel().width() - 1);
        QCOMPARE(Controls(game.OpponentPanel()).ButtonBerechne->y(), 338);
        QCOMPARE(game.OpponentPanel().Seat(), 1);
        QCOMPARE(Controls(window).LabelSpeed->text(), QStringLiteral("&Geschwindigkeit"));
        QCOMPARE(Controls(window).LabelSpeed->buddy(), Controls(window).TrackBar1);
        QCOMPARE(Controls(window).TrackBar1->maximum(), 12);
        QCOMPARE(Controls(window).TrackBar1->pageStep(), 4);
        QCOMPARE(Controls(window).TrackBar1->value(), 2);
        QVERIFY(!Controls(window).Timer1->isActive());
    }

    void aComputerTurnRunsStepByStep() {
        GameFixture game(GameFixture::Start::AsTheProgramOpens);
        game.rules.Limit = 36;  // no sum of six dice is above it: no collecting in this turn
        PlayPanel& computer = game.OpponentPanel();
        PressStart(game);
        // The first step runs at once: a roll, as every die is in the cup.
        QVERIFY(Controls(game.opponent).Timer1->isActive());
        QCOMPARE(game.opponent->ComputerRunNow().TargetTurns, 1);
        QCOMPARE(computer.Turn().RollCount, 1);
        QCOMPARE(Controls(computer).LabelEintrag->text(), QStringLiteral("Gewürfelt"));
        QVERIFY(!Controls(computer).ButtonWuerfeln->isEnabled());

        const QStringList labels = TickUntilStopped(game);
        QVERIFY(!Controls(game.opponent).Timer1->isActive());
        QCOMPARE(computer.Turn().TurnCount, 1);
        // Steps alternate: take out, roll, take out, ... until the write-down; then the stop.
        QVERIFY(labels.size() >= 2);
        QCOMPARE(labels.last(), QString());
        const int stepsBeforeStop = static_cast<int>(labels.size()) - 1;
        for (int i = 0; i < stepsBeforeStop - 1; ++i) {
            const QString expected =
                i % 2 == 0 ? QStringLiteral("Würfel rausgenommen") : QStringLiteral("Gewürfelt");
            QCOMPARE(labels[i], expected);
        }
        QCOMPARE(labels[stepsBeforeStop - 1], QStringLiteral("Auswertung"));
        QVERIFY(Controls(computer).ButtonWuerfeln->isEnabled());
        QCOMPARE(Controls(computer).ButtonWuerfeln->text(), QStringLiteral("&Start"));
        // One row for each seat: the computer's result and the person's unchanged total.
        QCOMPARE(game.Column(2).size(), 2);
        QCOMPARE(game.Column(1), QStringList({"30", "30"}));
        QVERIFY(game.messages.Messages().empty());

        // The next turn first gathers the dice the write-down left lying, one step before the
        // roll.
        bool diceLeftLying = false;
        for (int n = 1; n <= 6; ++n) {
            diceLeftLying = diceLeftLying || !computer.Die(n).IsInCup();
        }
        PressStart(game);
        if (diceLeftLying) {
            QCOMPARE(computer.Turn().RollCount, 0);
            for (int n = 1; n <= 6; ++n) {
                QVERIFY(computer.Die(n).IsInCup());
            }
            Tick(Controls(game.opponent).Timer1);
        }
        QCOMPARE(computer.Turn().RollCount, 1);
        // The roll was the step: the next one takes dice out, or writes down.
        Tick(Controls(game.opponent).Timer1);
        QVERIFY(computer.Turn().RollCount <= 1);
        const QString step = Controls(computer).LabelEintrag->text();
        QVERIFY2(
            step == QStringLiteral("Würfel rausgenommen") || step == QStringLiteral("Auswertung"),
            qPrintable(step));
    }

    void aSumAboveTheLimitIsCollectedInTheSameRun() {
        GameFixture game(GameFixture::Start::AsTheProgramOpens);
        game.rules.Limit = 5;  // every sum of six dice is above it
        PlayPanel& computer = game.OpponentPanel();
        PressStart(game);
        bool collectedWhileRunning = false;
        for (int tick = 0; tick < 200 && Controls(game.opponent).Timer1->isActive(); ++tick) {
            Tick(Controls(game.opponent).Timer1);
            if (computer.Turn().Phase == TurnPhase::tpCollecting &&
                Controls(game.opponent).Timer1->isActive()) {
                collectedWhileRunning = true;
                QCOMPARE(computer.Turn().TurnCount, 0);
            }
        }
        QVERIFY(collectedWhileRunning);
        QVERIFY(!Controls(game.opponent).Timer1->isActive());
        QCOMPARE(computer.Turn().TurnCount, 1);
        QCOMPARE(computer.Turn().Phase, TurnPhase::tpBeforeRoll);
        // The computer's own row stays unchanged; the person pays what was collected.
        QCOMPARE(game.Column(2), QStringList({"30", "30"}));
        QCOMPARE(game.Column(1).size(), 2);
        QCOMPARE(game.Column(1).last().toInt(),
                 30 + Controls(game.OpponentPanel()).EditAuswertung->text().toInt());
    }

    void startPressedTwicePlaysTwoTurns() {
        GameFixture game(GameFixture::Start::AsTheProgramOpens);
        PressStart(game);
        game.opponent->ButtonStartClick(Controls(game.OpponentPanel()).ButtonWuerfeln);
        QCOMPARE(game.MessageTexts(), QStringList({"Berechnung ist bereits gestartet."}));
        QCOMPARE(game.opponent->ComputerRunNow().TargetTurns, 2);
        TickUntilStopped(game, 400);
        QVERIFY(!Controls(game.opponent).Timer1->isActive());
        QCOMPARE(game.OpponentPanel().Turn().TurnCount, 2);
        QCOMPARE(game.Column(2).size(), 3);
    }

    void theTurnIsHandedOverBothWays() {
        GameFixture game(GameFixture::Start::AsTheProgramOpens);
        game.main->show();
        // The person's turn ends: the computer starts at once.
        game.RollTo({6, 6, 5, 5, 4, 4});
        game.Click("ButtonAuswertung");
        QCOMPARE(game.Panel().Turn().TurnCount, 1);
        QVERIFY(Controls(game.opponent).Timer1->isActive());
        QCOMPARE(game.opponent->ComputerRunNow().TargetTurns, 1);
        QCOMPARE(game.OpponentPanel().Turn().RollCount, 1);
        TickUntilStopped(game);
        QCOMPARE(game.OpponentPanel().Turn().TurnCount, 1);
        QVERIFY(game.messages.Messages().empty());

        // Two players: the hand-over starts nothing; "&Würfeln" rolls for the second person.
        game.main->ToolButtonSpieler2Click();
        game.RollTo({6, 6, 5, 5, 4, 4});
        game.Click("ButtonAuswertung");
        QVERIFY(!Controls(game.opponent).Timer1->isActive());
        PlayPanel& second = game.OpponentPanel();
        QCOMPARE(Controls(second).ButtonWuerfeln->text(), QStringLiteral("&Würfeln"));
        PressStart(game);
        QCOMPARE(second.Turn().RollCount, 1);
        QVERIFY(!Controls(game.opponent).Timer1->isActive());
        QVERIFY(Controls(second).ButtonAuswertung->isEnabled());
        QVERIFY(Controls(second).ButtonBerechne->isEnabled());
        QTest::mouseClick(Controls(second).ButtonAuswertung, Qt::LeftButton);
        QCOMPARE(second.Turn().TurnCount, 2);
        QVERIFY(!Controls(game.opponent).LabelSpeed->isVisible());
        QVERIFY(!Controls(game.opponent).TrackBar1->isVisible());
        QVERIFY(game.messages.Messages().empty());
    }

    void anotherModeStopsTheTimerAtItsNextTick() {
        GameFixture game(GameFixture::Start::AsTheProgramOpens);
        PressStart(game);
        game.main->ToolButtonSpieler2Click();
        QVERIFY(Controls(game.opponent).Timer1->isActive());
        const int32_t rolls = game.OpponentPanel().Turn().RollCount;
        Tick(Controls(game.opponent).Timer1);
        QVERIFY(!Controls(game.opponent).Timer1->isActive());
        QCOMPARE(game.OpponentPanel().Turn().RollCount, rolls);
        QCOMPARE(Controls(game.OpponentPanel()).LabelEintrag->text(), QString());
    }

    void closingTheWindowStopsTheComputerAndLeavesOnePlayer() {
        GameFixture game(GameFixture::Start::AsTheProgramOpens);
        PressStart(game);
        QVERIFY(game.opponent->isVisible());
        game.opponent->close();
        QVERIFY(!Controls(game.opponent).Timer1->isActive());
        QVERIFY(!game.opponent->isVisible());
        QCOMPARE(game.rules.PlayerCount, 1);
        QCOMPARE(game.rules.ComputerPlays, 0);
        QVERIFY(game.main->findChild<QAction*>(QStringLiteral("ActionSpieler1"))->isChecked());
        QCOMPARE(game.SheetModel().ColumnCount(), 2);
    }

    void theComputersLostGameEntersTheHighscoreList() {
        GameFixture game(GameFixture::Start::AsTheProgramOpens);
        // No start points and a limit no roll of six dice beats: the first loss ends the game.
        game.rules.StartPoints = 0;
        game.rules.Limit = 36;
        game.main->FileNewAlleExecute();
        game.nameToType = QStringLiteral("HAL 9000");
        PressStart(game);
        TickUntilStopped(game);
        PlayPanel& computer = game.OpponentPanel();
        QVERIFY(computer.Turn().GameOver);
        QCOMPARE(computer.Turn().TurnCount, 1);
        QVERIFY(!Controls(computer).ButtonWuerfeln->isEnabled());
        QCOMPARE(game.modalDialogs, QStringList({"TEnterNameForm", "THighForm"}));
        QCOMPARE(game.highscores->Table().NamesColumn().first(), QStringLiteral(" HAL 9000"));
        // "&Start" is refused now.
        game.opponent->ButtonStartClick(Controls(computer).ButtonWuerfeln);
        QCOMPARE(game.MessageTexts(), QStringList({"Das Spiel ist aus."}));
        QVERIFY(!Controls(game.opponent).Timer1->isActive());
    }

    void aTickDuringAStepsMessageWaitsForIt() {
        GameFixture game(GameFixture::Start::AsTheProgramOpens);
        PlayPanel& computer = game.OpponentPanel();
        // Roll and take out until a roll is due with dice freshly set aside.
        PressStart(game);
        for (int tick = 0; tick < 50; ++tick) {
            Tick(Controls(game.opponent).Timer1);
            if (TookDiceOut(game) && computer.Turn().RollCount > 0) {
                break;
            }
            if (!Controls(game.opponent).Timer1->isActive()) {
                PressStart(game);
            }
        }
        QVERIFY(TookDiceOut(game) && computer.Turn().RollCount > 0);
        // The person puts the computer's fresh choices back: the roll step is refused with a
        // message, and the timer keeps ticking while the box is open.
        for (int n = 1; n <= 6; ++n) {
            if (computer.Die(n).IsSetAside() && !computer.IsLocked(n)) {
                QTest::mouseClick(
                    Controls(computer).ImageGewuerfelt[static_cast<std::size_t>(n - 1)],
                    Qt::LeftButton);
            }
        }
        int nestedTicks = 0;
        game.messages.whileOpen = [&](const RecordingMessageService::Message&) {
            // Bounded, so that a fault shows as a failed count rather than endless boxes.
            if (nestedTicks < 3) {
                ++nestedTicks;
                Tick(Controls(game.opponent).Timer1);
                Tick(Controls(game.opponent).Timer1);
            }
        };
        const int32_t rolls = computer.Turn().RollCount;
        game.ForgetMessages();
        Tick(Controls(game.opponent).Timer1);
        game.messages.whileOpen = nullptr;
        QCOMPARE(game.MessageTexts(),
                 QStringList({"Bitte mindestens einen Würfel anklicken, der rausgenommen werden "
                              "soll."}));
        QCOMPARE(nestedTicks, 1);
        QCOMPARE(computer.Turn().RollCount, rolls);
        // The refused roll counts as the step: the next one takes dice out (or writes down)
        // without a second refusal.
        Tick(Controls(game.opponent).Timer1);
        QCOMPARE(game.MessageTexts().size(), 1);
        QVERIFY(computer.Turn().RollCount <= rolls);
        // The turn goes on: the take-out step decides again, and the turn ends normally.
        TickUntilStopped(game);
        QVERIFY(!Controls(game.opponent).Timer1->isActive());
        QCOMPARE(computer.Turn().TurnCount, game.opponent->ComputerRunNow().TargetTurns);
    }
};

QTEST_MAIN(OpponentWindowTest)
#include "opponent_window_test.moc"
