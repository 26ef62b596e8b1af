// The game modes and their commands: the first activation, each mode's names, columns and
// captions, the new game for both seats, the options dialog and the About box.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "engine/rule_settings.h"
#include "game_fixture.h"
#include "ui/widgets/link_label.h"
#include "window_controls.h"

using namespace vandrel;
using vandrel::testing::Controls;
using vandrel::testing::GameFixture;

namespace {

// The name is the action's Qt object name. The result of findChild is used at once, so the name
// has to belong to an action somewhere below the main window.
bool Checked(GameFixture& game, const char* action) {
    return game.main->findChild<QAction*>(QLatin1String(action))->isChecked();
}

// Runs the options command; the script fills in the dialog and closes it.
void RunOptions(GameFixture& game, const std::function<void(OptionsDialog&)>& script) {
    // The hook holds references to the script and to the game, so it may live no longer than this
    // call.
    game.whileOpen = [&](QDialog& dialog) {
        // The command can open a second dialog: choosing the demo puts "TFormDemo" after
        // "TInputsDlg" in the list of modal dialogs. Comparing addresses keeps the script away
        // from a dialog that has none of the controls it looks for.
        if (&dialog == game.options) {
            script(*game.options);
        }
    };
    // The checks after RunOptions count on this call returning once the dialog is closed and its
    // result has been applied.
    game.main->Options1Execute();
    // Without this the next modal dialog of the test would call a script that has gone out of
    // scope.
    game.whileOpen = nullptr;
}

}  // namespace

// Each test slot builds its own GameFixture, so no rules, names or windows pass from one test to
// the next. The tests drive the game through its actions, tool buttons and controls, then compare
// the rules, the sheet model and the widgets. A failed check inside a dialog script leaves that
// script alone, not the test around it: the rest of the test still runs, with the failure
// recorded.
class OptionsAndModesTest : public QObject {
    Q_OBJECT

private slots:
    // Checks what the first activation alone sets up, before any command is given: the mode, the
    // place of the second window, the computer's name in all the places that show it, and the
    // buttons of its panel.
    void theProgramOpensAgainstTheComputer() {
        GameFixture game(GameFixture::Start::AsTheProgramOpens);
        QCOMPARE(game.rules.PlayerCount, 2);
        QCOMPARE(game.rules.ComputerPlays, 1);
        QVERIFY(Checked(game, "ActionSpielerComputer1"));
        QVERIFY(game.opponent->isVisible());
        // The expected x is left plus width, the first column outside the frame. QRect::right()
        // would be one less: a frame at 100 with width 400 ends at 499, and the opponent belongs
        // at 500.
        const QRect frame = game.main->frameGeometry();
        // The offscreen platform puts the inside of a window moved before it was shown at the
        // point asked for.
        QCOMPARE(game.opponent->geometry().x(), frame.left() + frame.width());
        QCOMPARE(game.opponent->y(), 77);
        PlayPanel& computer = game.OpponentPanel();
        QCOMPARE(computer.PlayerName(), QStringLiteral("HAL"));
        // Column 2 belongs to seat 1, and row 0 holds the names. The sheet has one column more
        // than there are players, hence 3 here and 2 with one player.
        QCOMPARE(game.SheetModel().Cell(2, 0), QStringLiteral("HAL"));
        QCOMPARE(game.opponent->windowTitle(), QStringLiteral("HAL - Vandrel"));
        // The names file counts from 1 and the seats from 0, so "Computer2" is seat 1 and
        // "Spieler1" is seat 0. The default "?" tells a missing key from a stored name.
        QCOMPARE(game.session->Names().ReadString("Namen", "Computer2", "?"),
                 QStringLiteral("HAL"));
        QCOMPARE(game.SheetModel().ColumnCount(), 3);
        QCOMPARE(Controls(computer).ButtonWuerfeln->text(), QStringLiteral("&Start"));
        QVERIFY(Controls(computer).ButtonWuerfeln->isEnabled());
        QVERIFY(!Controls(computer).ButtonAuswertung->isEnabled());
        QVERIFY(!Controls(computer).ButtonBerechne->isEnabled());
        QVERIFY(Controls(game.opponent).LabelSpeed->isVisible());
        QVERIFY(Controls(game.opponent).TrackBar1->isVisible());
        // Seat 0 keeps the design name: nothing was written for it.
        QCOMPARE(game.session->Names().ReadString("Namen", "Spieler1", "?"), QStringLiteral("?"));
        QVERIFY(!game.context.firstActivation);
        // The window is moved away first. Left where it was, a second placing would put it on the
        // same spot and go unnoticed.
        game.opponent->move(0, 0);
        game.main->FormActivate();  // only the first activation acts
        QCOMPARE(game.opponent->pos(), QPoint(0, 0));
        QVERIFY(game.messages.Messages().empty());
    }

    // Goes through the modes in one and the same game, so each row also tests the change from the
    // mode before it. Seat 0 keeps one name throughout, while seat 1 takes "Spieler2" or
    // "Computer2" depending on who plays it.
    void eachModeHasItsNamesColumnsAndCaptions() {
        struct Mode {
            const char* action;
            int32_t playerCount;
            int32_t computerPlays;
            int columns;
            bool opponentShown;
            const char* seat0;
            const char* seat1;
        };
        // One player comes last, so that the opponent's window has been on screen before it is
        // expected to be hidden. Its null name skips the checks of seat 1.
        const std::vector<Mode> modes = {
            {"ActionSpieler2", 2, 0, 3, true, "Anna", "Bert"},
            {"ActionSpielerComputer1", 2, 1, 3, true, "Anna", "Deep"},
            {"ActionSpieler1", 1, 0, 2, false, "Anna", nullptr},
        };
        GameFixture game([](const QString& dataFolder) {
            // QFile creates the file but not the folders above it.
            QDir().mkpath(dataFolder);
            QFile file(dataFolder + "/vandrel.ini");
            if (!file.open(QIODevice::WriteOnly) ||
                file.write("[Namen]\r\nSpieler1=Anna\r\nSpieler2=Bert\r\nComputer2=Deep\r\n") < 0) {
                // A QVERIFY here would only leave the lambda, and the test would go on without the
                // names it compares with.
                qFatal("cannot write the names file");
            }
        });
        for (const Mode& mode : modes) {
            game.main->findChild<QAction*>(QLatin1String(mode.action))->trigger();
            QVERIFY2(Checked(game, mode.action), mode.action);
            QCOMPARE(game.rules.PlayerCount, mode.playerCount);
            QCOMPARE(game.rules.ComputerPlays, mode.computerPlays);
            QCOMPARE(game.SheetModel().ColumnCount(), mode.columns);
            QCOMPARE(game.opponent->isVisible(), mode.opponentShown);
            QCOMPARE(game.Panel().PlayerName(), QString::fromUtf8(mode.seat0));
            QCOMPARE(game.main->windowTitle(), QString::fromUtf8(mode.seat0) + " - Vandrel");
            if (mode.seat1 != nullptr) {
                QCOMPARE(game.OpponentPanel().PlayerName(), QString::fromUtf8(mode.seat1));
                QCOMPARE(game.SheetModel().Cell(2, 0), QString::fromUtf8(mode.seat1));
                QCOMPARE(game.opponent->windowTitle(),
                         QString::fromUtf8(mode.seat1) + " - Vandrel");
            }
        }
        QVERIFY(game.messages.Messages().empty());
    }

    // Plays one turn on seat 1, goes to one player and back, and expects the same points and the
    // same turn count. The column and the count are therefore copied before the first change.
    void aModeChangeKeepsEachSeatsGame() {
        GameFixture game;
        game.main->ToolButtonSpieler2Click();
        PlayPanel& second = game.OpponentPanel();
        QTest::mouseClick(Controls(second).ButtonWuerfeln, Qt::LeftButton);
        QTest::mouseClick(Controls(second).ButtonAuswertung, Qt::LeftButton);
        const QStringList column = game.Column(2);
        const int32_t turns = second.Turn().TurnCount;
        game.main->ToolButtonSpieler1Click();
        QVERIFY(!game.opponent->isVisible());
        // With one player the sheet shows two columns, yet column 2 can still be read: its values
        // are kept while it is out of view. Row 1 is the first row below the name, which is where
        // Column() begins.
        QCOMPARE(game.SheetModel().Cell(2, 1), column.first());
        game.main->ToolButtonSpieler2Click();
        QCOMPARE(game.Column(2), column);
        QCOMPARE(second.Turn().TurnCount, turns);
        QCOMPARE(Controls(second).ButtonWuerfeln->text(), QStringLiteral("&Würfeln"));
        QVERIFY(!Controls(second).ButtonAuswertung->isEnabled());  // no roll in its current phase
    }

    // Leaves a computer's turn under way on seat 1, hides that seat by changing to one player, and
    // then starts a new game. The hidden seat must be reset too, or its old roll and points would
    // come back with the next change to two players.
    void newStartsBothSeatsAndResetsTheRows() {
        GameFixture game(GameFixture::Start::AsTheProgramOpens);
        QTest::mouseClick(Controls(game.OpponentPanel()).ButtonWuerfeln, Qt::LeftButton);
        QVERIFY(Controls(game.opponent).Timer1->isActive());
        game.main->ToolButtonSpieler1Click();
        // Any count other than 100 would do; it makes the reset visible.
        game.SheetModel().SetRowCount(130);
        game.main->findChild<QAction*>(QStringLiteral("Neu1"))->trigger();
        QVERIFY(!Controls(game.opponent).Timer1->isActive());
        QVERIFY(!game.opponent->isVisible());  // one player: it stays hidden
        QCOMPARE(game.OpponentPanel().Turn().RollCount, 0);
        QCOMPARE(game.Column(2), QStringList({"30"}));
        QCOMPARE(game.SheetModel().RowCount(), 100);
    }

    void theOptionsDialogShowsTheSettings() {
        GameFixture game(GameFixture::Start::AsTheProgramOpens);
        OptionsDialog& options = *game.options;
        QCOMPARE(options.objectName(), QStringLiteral("TInputsDlg"));
        QCOMPARE(options.windowTitle(), QStringLiteral("Brisel Vorgaben"));
        QCOMPARE(options.size(), QSize(412, 254));
        // The entries start at one roll, so index 9 reads "10 x würfeln" and a number of rolls n
        // sits at index n - 1.
        QCOMPARE(Controls(options).ComboBoxAnzWuerfeln->count(), 10);
        QCOMPARE(Controls(options).ComboBoxAnzWuerfeln->itemText(9),
                 QStringLiteral("10 x würfeln"));
        QCOMPARE(Controls(options).ComboBoxLimit->count(), 14);
        // Labels with a control to focus carry their access key; the limit's has none, and no
        // stray "&" may show.
        QCOMPARE(Controls(options).Label1->buddy(), Controls(options).ComboBoxStartguthaben);
        QCOMPARE(Controls(options).Label4->buddy(), nullptr);
        QCOMPARE(Controls(options).Label4->text(), QStringLiteral("Limit für 0 Punkte"));
        RunOptions(game, [](OptionsDialog& dialog) {
            QVERIFY(Controls(dialog).RadioButtonSpielerComputer->isChecked());
            QCOMPARE(Controls(dialog).ComboBoxAnzWuerfel->currentText(), QStringLiteral("6"));
            QCOMPARE(Controls(dialog).ComboBoxAnzWuerfeln->currentText(),
                     QStringLiteral("6 x würfeln"));
            QCOMPARE(Controls(dialog).ComboBoxStartguthaben->currentText(), QStringLiteral("30"));
            QCOMPARE(Controls(dialog).ComboBoxLimit->currentText(), QStringLiteral("30"));
        });
        // Values the lists do not offer show their first entries.
        game.rules.StartPoints = 35;
        game.rules.Limit = 7;
        // The rules are set past the dialog, so this opening also shows that the dialog reads them
        // anew each time. It displays 0 and 5 while the rules hold 35 and 7.
        RunOptions(game, [](OptionsDialog& dialog) {
            QCOMPARE(Controls(dialog).ComboBoxStartguthaben->currentText(), QStringLiteral("0"));
            QCOMPARE(Controls(dialog).ComboBoxLimit->currentText(), QStringLiteral("5"));
        });

        // Reading stops at the first character that does not belong to the number: "12 Punkte"
        // gives 12. A leading minus counts, and a text without a number at its start gives 0.
        const std::vector<std::pair<QString, int32_t>> texts = {
            {"30", 30}, {"100", 100}, {"12 Punkte", 12}, {"-4", -4}, {"x", 0}, {"", 0}};
        for (const auto& [text, value] : texts) {
            QCOMPARE(LeadingInteger(text), value);
        }
    }

    void cancelChangesNothingAndStopsNothing() {
        GameFixture game(GameFixture::Start::AsTheProgramOpens);
        QTest::mouseClick(Controls(game.OpponentPanel()).ButtonWuerfeln, Qt::LeftButton);
        // A copy, not a reference; otherwise the comparisons below would hold the rules against
        // themselves.
        const RuleSettings before = game.rules;
        RunOptions(game, [](OptionsDialog& dialog) {
            // Each choice differs from the current setting: index 0 is limit 5 instead of 30,
            // index 3 is four dice instead of six, and the demo replaces the game against the
            // computer.
            Controls(dialog).ComboBoxLimit->setCurrentIndex(0);
            Controls(dialog).ComboBoxAnzWuerfel->setCurrentIndex(3);
            Controls(dialog).RadioButtonDemo->setChecked(true);
            QTest::mouseClick(Controls(dialog).CancelBtn, Qt::LeftButton);
        });
        QCOMPARE(game.rules.Limit, before.Limit);
        QCOMPARE(game.rules.DiceCount, before.DiceCount);
        QCOMPARE(game.rules.PlayerCount, before.PlayerCount);
        QCOMPARE(game.rules.ComputerPlays, before.ComputerPlays);
        QVERIFY(Controls(game.opponent).Timer1->isActive());
        // Index 5 is the sixth die. The roll is still running, so the die may be in the cup or on
        // the table; had the four dice been taken over, it would be hidden in both places.
        QVERIFY(Controls(game.OpponentPanel()).ImageBecher[5]->isVisible() ||
                Controls(game.OpponentPanel()).ImageGewuerfelt[5]->isVisible());
        // Reopening shows the unchanged values.
        RunOptions(game, [](OptionsDialog& dialog) {
            // The dialog was left with limit 5 and the demo chosen, so showing 30 again means it
            // was filled from the rules and not from its last state.
            QCOMPARE(Controls(dialog).ComboBoxLimit->currentText(), QStringLiteral("30"));
            QVERIFY(Controls(dialog).RadioButtonSpielerComputer->isChecked());
        });
    }

    void okStopsTheComputerAndEntersTheModeAgain() {
        GameFixture game(GameFixture::Start::AsTheProgramOpens);
        QTest::mouseClick(Controls(game.OpponentPanel()).ButtonWuerfeln, Qt::LeftButton);
        // Hidden by hand as a marker: entering the mode shows the label again, so its return
        // proves that the handler ran.
        Controls(game.opponent).LabelSpeed->hide();
        RunOptions(game, [](OptionsDialog& dialog) {
            Controls(dialog).ComboBoxLimit->setCurrentText(QStringLiteral("24"));
            QTest::mouseClick(Controls(dialog).OKBtn, Qt::LeftButton);
        });
        QCOMPARE(game.rules.Limit, 24);
        // Only the limit was touched. OK must leave the other settings at the values the dialog
        // opened with.
        QCOMPARE(game.rules.StartPoints, 30);
        QCOMPARE(game.rules.DiceCount, 6);
        QCOMPARE(game.rules.MaxRolls, 6);
        QVERIFY(!Controls(game.opponent).Timer1->isActive());
        // The mode handler ran again although the mode did not change.
        QVERIFY(Controls(game.opponent).LabelSpeed->isVisible());
        QVERIFY(Checked(game, "ActionSpielerComputer1"));
    }

    void fourDiceHideDiceFiveAndSixOnBothPanels() {
        GameFixture game(GameFixture::Start::AsTheProgramOpens);
        // Takes the numbers as a player counts them and turns them into list positions: choose(4,
        // 8) selects index 3 and index 7.
        auto choose = [&](int dice, int rolls) {
            RunOptions(game, [&](OptionsDialog& dialog) {
                Controls(dialog).ComboBoxAnzWuerfel->setCurrentIndex(dice - 1);
                Controls(dialog).ComboBoxAnzWuerfeln->setCurrentIndex(rolls - 1);
                QTest::mouseClick(Controls(dialog).OKBtn, Qt::LeftButton);
            });
        };
        choose(4, 8);
        QCOMPARE(game.rules.DiceCount, 4);
        for (PlayPanel* panel : {&game.Panel(), &game.OpponentPanel()}) {
            QCOMPARE(Controls(panel).ProgressBar1->maximum(), 8);
            for (int n = 1; n <= 6; ++n) {
                // isHidden() asks about the picture itself, whereas isVisible() would also be
                // false for a shown picture in a window that is not on screen. Dice count from 1
                // and the arrays from 0, so die 5 is index 4.
                const bool shown =
                    !Controls(panel).ImageBecher[static_cast<std::size_t>(n - 1)]->isHidden();
                QCOMPARE(shown, n <= 4);
                QVERIFY(
                    Controls(panel).ImageGewuerfelt[static_cast<std::size_t>(n - 1)]->isHidden());
            }
        }
        // Going back from four dice to six must also return dice five and six to the cup, on both
        // panels.
        choose(6, 6);
        for (PlayPanel* panel : {&game.Panel(), &game.OpponentPanel()}) {
            for (int n = 1; n <= 6; ++n) {
                QVERIFY(panel->Die(n).IsInCup());
            }
        }
    }

    void choosingTheDemoOpensIt() {
        GameFixture game;
        RunOptions(game, [](OptionsDialog& dialog) {
            Controls(dialog).RadioButtonDemo->setChecked(true);
            QTest::mouseClick(Controls(dialog).OKBtn, Qt::LeftButton);
        });
        // The names stand in the order of opening: the demo follows the options dialog within the
        // same command.
        QCOMPARE(game.modalDialogs, QStringList({"TInputsDlg", "TFormDemo"}));
        // After the demo the mode is one player.
        QCOMPARE(game.rules.PlayerCount, 1);
        QCOMPARE(game.rules.ComputerPlays, 0);
    }

    void theAboutBoxAndItsLinks() {
        GameFixture game;
        game.main->findChild<QAction*>(QStringLiteral("HelpAbout1"))->trigger();
        QCOMPARE(game.modalDialogs, QStringList({"TAboutBox"}));
        AboutBox& about = *game.about;
        QCOMPARE(about.windowTitle(), QStringLiteral("Info"));
        QCOMPARE(about.size(), QSize(301, 167));
        QCOMPARE(Controls(about).LabelEng->text(), QStringLiteral("Vandrel Version 1.0"));
        QCOMPARE(Controls(about).LabelLizenz->text(),
                 QStringLiteral("Lizenz: GNU GPL, Version 3 oder neuer"));
        QVERIFY(Controls(about).OKButton->isDefault());
        // Shown without a modal loop, so the test can go on clicking. The box has to be on screen
        // for the checks below, since isVisible() is false for any child of a window that is not
        // shown.
        about.show();
        // The licence line lies inside the panel, below the author line and above the links.
        const QRect licence = Controls(about).LabelLizenz->geometry();
        // A label's geometry is given in the coordinates of its parent, so this comparison depends
        // on the label being a direct child of Panel1.
        QVERIFY(Controls(about).Panel1->contentsRect().contains(licence));
        // bottom() is the last row inside the rectangle. An author line at top 10 with height 20
        // ends at 29, so a licence line starting at 30 passes and one at 29 overlaps.
        QVERIFY(licence.top() > Controls(about).LabelAutor->geometry().bottom());
        QVERIFY(licence.bottom() < Controls(about).LabelWWW->geometry().top());
        // The project has no web page and no mail address: no link points anywhere.
        QVERIFY(!Controls(about).LabelWWW->isVisible());
        QVERIFY(!Controls(about).LabelMail->isVisible());
        for (const QLabel* label : about.findChildren<QLabel*>()) {
            QVERIFY2(!label->text().contains("example", Qt::CaseInsensitive),
                     qPrintable(label->text()));
        }
        // With addresses, each link opens its own.
        about.SetAddresses("https://www.example.org/vandrel/", "vandrel@example.org");
        QVERIFY(Controls(about).LabelWWW->isVisible());
        QCOMPARE(Controls(about).LabelWWW->width(), 199);
        QTest::mouseClick(Controls(about).LabelWWW, Qt::LeftButton);
        QTest::mouseClick(Controls(about).LabelMail, Qt::LeftButton);
        // The targets stand in the order of the clicks. The web address arrives unchanged, the
        // mail address with "mailto:" in front.
        QCOMPARE(game.shell.OpenedTargets(),
                 QStringList({"https://www.example.org/vandrel/", "mailto:vandrel@example.org"}));
        // A mail program that cannot be started is reported; the box stays open.
        game.shell.result = kShellNoAssociation;
        QTest::mouseClick(Controls(about).LabelMail, Qt::LeftButton);
        // Exactly one message: the two successful clicks before must not have reported anything.
        QCOMPARE(game.MessageTexts().size(), 1);
        QVERIFY(game.MessageTexts().first().startsWith("Fehler beim Aufruf des Mail-Programms"));
        QVERIFY(about.isVisible());
        QTest::keyClick(&about, Qt::Key_Escape);
        QVERIFY(!about.isVisible());
        // A plain QDialog answers Escape with Rejected. This box has a single way out, and Escape
        // is expected to end it just as OK does.
        QCOMPARE(about.result(), int(QDialog::Accepted));
    }

    void anUnwritableNamesFileStillOpensTheFullMode() {
        GameFixture game(
            [](const QString& dataFolder) {
                // A folder under the name of the names file: it cannot be opened for writing, so
                // storing the computer's name fails whatever rights the user has.
                QDir().mkpath(dataFolder + QStringLiteral("/vandrel.ini"));
            },
            GameFixture::Start::AsTheProgramOpens);
        // One message for the failure, and the checks below show that the steps of entering the
        // mode still took place: columns, captions, buttons and the speed control.
        QCOMPARE(game.messages.Messages().size(), std::size_t{1});
        QCOMPARE(game.SheetModel().ColumnCount(), 3);
        QCOMPARE(Controls(game.OpponentPanel()).ButtonWuerfeln->text(), QStringLiteral("&Start"));
        QVERIFY(!Controls(game.OpponentPanel()).ButtonAuswertung->isEnabled());
        QVERIFY(Controls(game.opponent).TrackBar1->isVisible());
    }
};

// The tests need widgets, so this main creates a QApplication. The class is declared in a source
// file, which is why the moc output is included after it.
QTEST_MAIN(OptionsAndModesTest)
#include "options_and_modes_test.moc"
