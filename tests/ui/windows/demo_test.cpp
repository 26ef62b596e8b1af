// The demo: the dialog's controls, its steps on the main window's panel, the halt at a game's
// end and the restart, resuming by unchecking the box, pausing, renaming, the highscore entry.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "engine/rule_settings.h"
#include "game_fixture.h"
#include "window_controls.h"

using namespace vandrel;
using vandrel::testing::Controls;
using vandrel::testing::GameFixture;
using vandrel::testing::Tick;

namespace {

// Runs the demo command; the script acts while the dialog is open, then the dialog is closed
// with "Abbrechen" unless the script closed it.
void RunDemo(GameFixture& game, const std::function<void(DemoDialog&)>& script) {
    game.whileOpen = [&](QDialog& dialog) {
        if (&dialog != game.demo) {
            return;
        }
        dialog.show();
        script(*game.demo);
        if (dialog.isVisible()) {
            QTest::mouseClick(Controls(game.demo).Button1, Qt::LeftButton);
        }
    };
    game.main->findChild<QAction*>(QStringLiteral("ActionDemo1"))->trigger();
    game.whileOpen = nullptr;
}

bool AnyDieOnTheTable(const PlayPanel& panel, const RuleSettings& rules) {
    for (int n = 1; n <= DiceInPlay(rules); ++n) {
        if (!panel.Die(n).IsInCup()) {
            return true;
        }
    }
    return false;
}

}  // namespace

class DemoTest : public QObject {
    Q_OBJECT

private slots:
    void theDialogAsDesigned() {
        GameFixture game;
        DemoDialog& demo = *game.demo;
        QCOMPARE(demo.objectName(), QStringLiteral("TFormDemo"));
        QCOMPARE(demo.windowTitle(), QStringLiteral("Demo"));
        QCOMPARE(demo.size(), QSize(225, 170));
        QCOMPARE(Controls(demo).Label2->buddy(), Controls(demo).EditName);
        QCOMPARE(Controls(demo).Label1->text(), QStringLiteral("&Geschwindigkeit"));
        QCOMPARE(Controls(demo).Label1->buddy(), Controls(demo).TrackBar1);
        QCOMPARE(Controls(demo).TrackBar1->maximum(), 23);
        QCOMPARE(Controls(demo).TrackBar1->value(), 1);
        QCOMPARE(Controls(demo).CheckBoxEndeStop->text(), QStringLiteral("am Spiel&ende anhalten"));
        QVERIFY(Controls(demo).CheckBoxEndeStop->isChecked());
        QCOMPARE(Controls(demo).ButtonWeiter->text(), QStringLiteral("&Start"));
        QVERIFY(Controls(demo).ButtonWeiter->isDefault());
        QVERIFY(!Controls(demo).ButtonWeiter->isEnabled());
        QCOMPARE(Controls(demo).Button1->text(), QStringLiteral("Abbrechen"));
        QVERIFY(!Controls(demo).Timer1->isActive());
    }

    void theDemoPlaysUntilClosedThenOnePlayerReturns() {
        GameFixture game(GameFixture::Start::AsTheProgramOpens);
        bool checkedWhileOpen = false;
        RunDemo(game, [&](DemoDialog& demo) {
            QCOMPARE(game.rules.PlayerCount, 1);
            QCOMPARE(game.rules.ComputerPlays, 1);
            QVERIFY(!game.opponent->isVisible());
            QCOMPARE(game.SheetModel().ColumnCount(), 2);
            QCOMPARE(game.Panel().PlayerName(), QStringLiteral("Demo PC"));
            QCOMPARE(Controls(demo).EditName->text(), QStringLiteral("Demo PC"));
            QCOMPARE(game.main->windowTitle(), QStringLiteral("Demo PC - Vandrel"));
            // The first step ran at once: a roll.
            QVERIFY(Controls(demo).Timer1->isActive());
            QCOMPARE(game.Panel().Turn().RollCount, 1);
            // The next step takes dice out (or writes down) rather than rolling again, which
            // right after a roll would be refused with a message.
            Tick(Controls(demo).Timer1);
            QVERIFY(game.Panel().Turn().RollCount <= 1);
            QVERIFY(game.messages.Messages().empty());
            for (int tick = 0; tick < 30; ++tick) {
                Tick(Controls(demo).Timer1);
            }
            QVERIFY(game.Panel().Turn().TurnCount > 0);
            checkedWhileOpen = true;
        });
        QVERIFY(checkedWhileOpen);
        QCOMPARE(game.modalDialogs, QStringList({"TFormDemo"}));
        QVERIFY(!Controls(game.demo).Timer1->isActive());
        QCOMPARE(game.rules.PlayerCount, 1);
        QCOMPARE(game.rules.ComputerPlays, 0);
        QVERIFY(game.main->findChild<QAction*>(QStringLiteral("ActionSpieler1"))->isChecked());
        QCOMPARE(game.Panel().PlayerName(), QStringLiteral("Spieler 1"));
        QCOMPARE(game.session->Names().ReadString("Namen", "Computer1", "?"),
                 QStringLiteral("Demo PC"));
        QVERIFY(game.messages.Messages().empty());
    }

    void aHaltedGameRestartsWithTwoPressesAndEntersTheHighscoreList() {
        GameFixture game;
        game.rules.StartPoints = 0;
        game.rules.Limit = 36;
        game.main->FileNewAlleExecute();
        RunDemo(game, [&](DemoDialog& demo) {
            PlayPanel& player = game.Panel();
            for (int tick = 0; tick < 100 && Controls(demo).Timer1->isActive(); ++tick) {
                Tick(Controls(demo).Timer1);
            }
            // The game's end halts the demo with its score sheet on screen.
            QVERIFY(player.Turn().GameOver);
            QVERIFY(!Controls(demo).Timer1->isActive());
            QVERIFY(Controls(demo).ButtonWeiter->isEnabled());
            QCOMPARE(game.Column(1).size(), 3);
            // No name is asked: the entry carries the demo player's name.
            QCOMPARE(game.modalDialogs, QStringList({"TFormDemo"}));
            QCOMPARE(game.highscores->Table().NamesColumn().first(), QStringLiteral(" Demo PC"));
            QVERIFY(game.highscores->Table().PointsColumn().first().contains(QLatin1Char('1')));

            // The demo leaves the last turn's dice lying: the first press only gathers them.
            QVERIFY(AnyDieOnTheTable(player, game.rules));
            QTest::mouseClick(Controls(demo).ButtonWeiter, Qt::LeftButton);
            QVERIFY(!AnyDieOnTheTable(player, game.rules));
            QVERIFY(player.Turn().GameOver);
            QVERIFY(!Controls(demo).Timer1->isActive());
            QCOMPARE(player.Turn().RollCount, 0);
            // The second press starts the next game with the start points.
            QTest::mouseClick(Controls(demo).ButtonWeiter, Qt::LeftButton);
            QVERIFY(!player.Turn().GameOver);
            QVERIFY(Controls(demo).Timer1->isActive());
            QCOMPARE(player.Turn().RollCount, 1);
            QCOMPARE(game.Column(1), QStringList({"0"}));
        });
        QVERIFY(game.messages.Messages().empty());
    }

    void uncheckingTheBoxResumesAndLaterPauses() {
        GameFixture game;
        game.rules.StartPoints = 0;
        game.rules.Limit = 36;
        game.main->FileNewAlleExecute();
        RunDemo(game, [&](DemoDialog& demo) {
            for (int tick = 0; tick < 100 && Controls(demo).Timer1->isActive(); ++tick) {
                Tick(Controls(demo).Timer1);
            }
            QVERIFY(!Controls(demo).Timer1->isActive());
            QTest::mouseClick(Controls(demo).CheckBoxEndeStop, Qt::LeftButton);
            QVERIFY(!Controls(demo).CheckBoxEndeStop->isChecked());
            QVERIFY(Controls(demo).Timer1->isActive());
            // The resumed roll step only gathered the dice; the next one rolls them.
            QCOMPARE(game.Panel().Turn().RollCount, 0);
            QVERIFY(!AnyDieOnTheTable(game.Panel(), game.rules));
            Tick(Controls(demo).Timer1);
            QCOMPARE(game.Panel().Turn().RollCount, 1);
            // Without halting, game follows game.
            for (int tick = 0; tick < 300; ++tick) {
                Tick(Controls(demo).Timer1);
            }
            QVERIFY(Controls(demo).Timer1->isActive());
            QVERIFY(game.highscores->Table().Entries()[1].Name == QStringLiteral("Demo PC"));
            // The button stays enabled: checking and unchecking the box now pauses.
            QTest::mouseClick(Controls(demo).CheckBoxEndeStop, Qt::LeftButton);
            QVERIFY(Controls(demo).Timer1->isActive());
            QTest::mouseClick(Controls(demo).CheckBoxEndeStop, Qt::LeftButton);
            QVERIFY(!Controls(demo).Timer1->isActive());
        });
    }

    void openingAfterARollContinuesWithATakeOut() {
        GameFixture game;
        game.RollTo({6, 5, 4, 3, 2, 1});
        RunDemo(game, [&](DemoDialog& demo) {
            QCOMPARE(game.Panel().Turn().RollCount, 1);
            QVERIFY(game.Panel().Die(1).IsSetAside());  // the six was set aside at once
            // The take-out was the step: the next one rolls.
            Tick(Controls(demo).Timer1);
            QCOMPARE(game.Panel().Turn().RollCount, 2);
        });
    }

    void pausingAfterARollAndResumingIsRefusedOnceThenGoesOn() {
        GameFixture game;
        RunDemo(game, [&](DemoDialog& demo) {
            QCOMPARE(game.Panel().Turn().RollCount, 1);
            // The button is enabled only after a halt; enable it as a halt would.
            Controls(demo).ButtonWeiter->setEnabled(true);
            QTest::mouseClick(Controls(demo).ButtonWeiter, Qt::LeftButton);
            QVERIFY(!Controls(demo).Timer1->isActive());
            QTest::mouseClick(Controls(demo).ButtonWeiter, Qt::LeftButton);
            QVERIFY(Controls(demo).Timer1->isActive());
            QCOMPARE(game.MessageTexts(),
                     QStringList({"Bitte mindestens einen Würfel anklicken, der rausgenommen "
                                  "werden soll."}));
            QCOMPARE(game.Panel().Turn().RollCount, 1);
            Tick(Controls(demo).Timer1);  // take-out
            Tick(Controls(demo).Timer1);
            QVERIFY(game.Panel().Turn().RollCount == 2 || game.Panel().Turn().TurnCount == 1);
        });
    }

    void renamingTheDemoPlayer() {
        GameFixture game;
        RunDemo(game, [&](DemoDialog& demo) {
            Controls(demo).Timer1->stop();
            Controls(demo).EditName->selectAll();
            QTest::keyClicks(Controls(demo).EditName, QStringLiteral("Robo"));
            QCOMPARE(game.Panel().PlayerName(), QStringLiteral("Robo"));
            QCOMPARE(game.main->windowTitle(), QStringLiteral("Robo - Vandrel"));
            QCOMPARE(game.SheetModel().Cell(1, 0), QStringLiteral("Robo"));
        });
        QCOMPARE(game.session->Names().ReadString("Namen", "Computer1", "?"),
                 QStringLiteral("Robo"));
        // The demo gives the seat its player's name back when it closes.
        QCOMPARE(game.Panel().PlayerName(), QStringLiteral("Spieler 1"));
    }

    void aTickDuringAStepsMessageWaitsForIt() {
        GameFixture game;
        RunDemo(game, [&](DemoDialog& demo) {
            // Paused right after a roll and started again, the demo's roll step is refused with a
            // message; ticks keep arriving while it is open. The button is enabled only after a
            // halt; enable it as a halt would.
            Controls(demo).ButtonWeiter->setEnabled(true);
            QTest::mouseClick(Controls(demo).ButtonWeiter, Qt::LeftButton);
            QVERIFY(!Controls(demo).Timer1->isActive());
            int nestedTicks = 0;
            game.messages.whileOpen = [&](const RecordingMessageService::Message&) {
                if (nestedTicks < 3) {
                    ++nestedTicks;
                    Tick(Controls(demo).Timer1);
                }
            };
            QTest::mouseClick(Controls(demo).ButtonWeiter, Qt::LeftButton);
            game.messages.whileOpen = nullptr;
            QCOMPARE(nestedTicks, 1);
            QCOMPARE(game.MessageTexts().size(), 1);
            QCOMPARE(game.Panel().Turn().RollCount, 1);
            // The refused roll counts as the step: the next one takes dice out (or writes down)
            // without a second refusal.
            Tick(Controls(demo).Timer1);
            QCOMPARE(game.MessageTexts().size(), 1);
            QVERIFY(game.Panel().Turn().RollCount <= 1);
        });
    }
};

QTEST_MAIN(DemoTest)
#include "demo_test.moc"
