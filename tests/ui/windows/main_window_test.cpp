// The main window: start-up, names and caption, the commands with their hints and shortcuts,
// the layout, and a whole one-player game played with the mouse.
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <span>

#include "engine/rule_settings.h"
#include "game_fixture.h"
#include "ui/widgets/hint_text.h"
#include "window_controls.h"

using namespace vandrel;
using vandrel::testing::Controls;
using vandrel::testing::GameFixture;

namespace {

// Looks the action up by object name anywhere below the main window. A missing name aborts the
// whole test program through qFatal, so callers can use the result without a null check. A QVERIFY
// in a helper would merely return from the helper and let the test run on.
QAction* Action(GameFixture& game, const char* name) {
    auto* action = game.main->findChild<QAction*>(QLatin1String(name));
    if (action == nullptr) {
        qFatal("no action %s", name);
    }
    return action;
}

// Stores the bytes exactly as given: the file is opened without text mode, so the "\r\n" in a
// test's contents reaches the disk unchanged. The folder is created first because opening a file
// does not create its folder. The QFile closes and flushes when the function returns, so the
// contents are complete for whoever reads them next.
void WriteNamesFile(const QString& dataFolder, const QByteArray& contents) {
    QDir().mkpath(dataFolder);
    QFile file(dataFolder + "/vandrel.ini");
    // The byte count is compared so that a short write aborts here and does not surface later as a
    // puzzling wrong name.
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()) {
        qFatal("cannot write the names file");
    }
}

}  // namespace

// Each slot builds its own GameFixture, so no names, rules or scores carry over and the slots do
// not depend on their order. A failed QCOMPARE or QVERIFY returns from its slot, and the remaining
// slots still run.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void aFirstStartKeepsTheDesignCaption() {
        GameFixture game;
        QCOMPARE(game.main->objectName(), QStringLiteral("TForm1"));
        // The game's name; the program's name follows a player's name.
        QCOMPARE(game.main->windowTitle(), QStringLiteral("Brisel"));
        // The name field offers the default name, while the sheet's heading for the same player,
        // column 1 row 0, stays empty until a name is stored.
        QCOMPARE(Controls(game.Panel()).EditName->text(), QStringLiteral("Spieler 1"));
        QVERIFY(game.SheetModel().Cell(1, 0).isEmpty());
        QCOMPARE(game.SheetModel().Cell(1, 1), QStringLiteral("30"));
        // One player: two columns, the one-player button down.
        QCOMPARE(game.rules.PlayerCount, 1);
        QCOMPARE(game.rules.ComputerPlays, 0);
        // Column 0 is not a player's: the lone player's values stand in column 1.
        QCOMPARE(game.SheetModel().ColumnCount(), 2);
        QVERIFY(Action(game, "ActionSpieler1")->isChecked());
        QVERIFY(!game.context.firstActivation);
        // The help page was written beside the program.
        QVERIFY(QFile::exists(game.folder.filePath("vandrel.htm")));
        QVERIFY(game.messages.Messages().empty());
        QCOMPARE(game.endProgramCalls, 0);
    }

    void aStoredNameIsShownEverywhere() {
        // The names file is written by a callback handed to the constructor, because the checks
        // follow construction directly, with no call in between that could load a name.
        GameFixture game([](const QString& dataFolder) {
            WriteNamesFile(dataFolder, "[Namen]\r\nSpieler1=Zora\r\n");
        });
        QCOMPARE(Controls(game.Panel()).EditName->text(), QStringLiteral("Zora"));
        QCOMPARE(game.main->windowTitle(), QStringLiteral("Zora - Vandrel"));
        QCOMPARE(game.SheetModel().Cell(1, 0), QStringLiteral("Zora"));
    }

    void hintsSplitIntoTooltipAndStatusText() {
        // The first bar divides the hint and later bars belong to the status text: "a|b|c" gives
        // "a" and "b|c". Without a bar the whole text serves as both, and a leading bar leaves the
        // tooltip empty.
        const std::vector<std::tuple<QString, QString, QString>> cases = {
            {"Neu|Neues Spiel starten", "Neu", "Neues Spiel starten"},
            {"Ergebnis notieren", "Ergebnis notieren", "Ergebnis notieren"},
            {"a|b|c", "a", "b|c"},
            {"|nur Status", "", "nur Status"},
        };
        for (const auto& [hint, tooltip, status] : cases) {
            const HintParts parts = SplitHint(hint);
            QCOMPARE(parts.tooltip, tooltip);
            QCOMPARE(parts.statusText, status);
        }

        GameFixture game;
        auto* statusBar = game.main->findChild<QStatusBar*>(QStringLiteral("StatusBar"));
        // Sends the status tip to the main window as hovering over the command would, so no mouse
        // movement is needed.
        Action(game, "Neu1")->showStatusText(game.main.get());
        QCOMPARE(statusBar->currentMessage(), QStringLiteral("Neues Spiel starten"));
        QCOMPARE(Controls(game.Panel()).ButtonBerechne->toolTip(),
                 QStringLiteral("Den Computer einen Vorschlag machen lassen"));
        QCOMPARE(Controls(game.Panel()).ButtonAuswertung->statusTip(),
                 QStringLiteral("Ergebnis notieren"));
    }

    void theCommandsCarryTheirTextsShortcutsAndStates() {
        struct Command {
            const char* name;
            const char* caption;
            const char* tooltip;
            const char* status;
            // An empty sequence stands for a command without a shortcut; it compares equal to the
            // shortcut of an action that was given none.
            QKeySequence shortcut;
            bool enabled;
        };
        const std::vector<Command> commands = {
            {"Neu1", "&Neu", "Neu", "Neues Spiel starten", QKeySequence("Ctrl+N"), true},
            {"FileExit1", "&Beenden", "Beenden", "Brisel beenden", {}, true},
            {"Beenden1", "&Beenden", "Beenden", "Programm beenden", {}, true},
            {"ActionSpieler1", "&Ein Spieler", "Ein Spieler", "Spiel mit einem Spieler",
             QKeySequence("F3"), true},
            {"ActionSpieler2", "&Zwei Spieler", "Zwei Spieler", "Spiel mit zwei Spielern",
             QKeySequence("F2"), true},
            {"ActionDemo1", "&Demo", "Demo", "Computer spielt alleine", QKeySequence("Shift+F3"),
             true},
            {"ActionSpielerComputer1", "&Spieler gegen Computer", "Spieler - Computer",
             "Spieler gegen Computer", QKeySequence("Shift+F2"), true},
            {"Options1", "&Optionen...", "Optionen", "Optionen", QKeySequence("Alt+Return"), true},
            {"ActionHigh1", "Highscore", "Highscore", "Bestenliste anzeigen", QKeySequence("F11"),
             true},
            {"HighscoreLoeschen1", "Highscore &löschen...", "Highscore löschen",
             "Bestenliste löschen", QKeySequence("Ctrl+Del"), true},
            {"ActionStatstik1",
             "&Statstik Autospiel",
             "Statistik Autospiel",
             "Der Computer spielt automatisch und erzeugt eine Statistik",
             {},
             true},
            {"Hilfe1", "&Hilfe", "Hilfe", "Hilfe zu Brisel im Webbrowser anzeigen",
             QKeySequence("F1"), true},
            {"HelpAbout1",
             "&Info...",
             "Info",
             "Anzeige von Informationen, Versionsnummer und Copyright-Vermerk",
             {},
             true},
        };
        GameFixture game;
        for (const Command& command : commands) {
            QAction* action = Action(game, command.name);
            // The expected texts are narrow strings with umlauts, as in "Highscore &löschen...",
            // so they are decoded as UTF-8 before comparing.
            QCOMPARE(action->text(), QString::fromUtf8(command.caption));
            QCOMPARE(action->toolTip(), QString::fromUtf8(command.tooltip));
            QCOMPARE(action->statusTip(), QString::fromUtf8(command.status));
            QCOMPARE(action->shortcut(), command.shortcut);
            QVERIFY2(action->isEnabled() == command.enabled, command.name);
            // Both sides are truth values: the icon must be missing for ActionStatstik1 and
            // present for the other commands in the table. The name is wrapped in QByteArray so
            // that == compares characters and not pointers.
            QVERIFY2(action->icon().isNull() == (QByteArray(command.name) == "ActionStatstik1"),
                     command.name);
        }
    }

    void toolbarAndMenuAreLaidOutInOrder() {
        GameFixture game;
        auto* toolBar = game.main->findChild<QToolBar*>(QStringLiteral("ToolBar1"));
        QStringList toolbarItems;
        // actions() returns the items in the order they are shown. Separators are written as "-",
        // which lets one list comparison check both the order and the grouping.
        for (QAction* action : toolBar->actions()) {
            toolbarItems.append(action->isSeparator() ? QStringLiteral("-") : action->objectName());
        }
        QCOMPARE(toolbarItems,
                 QStringList({"Neu1", "FileExit1", "-", "ActionSpieler1", "ActionSpieler2",
                              "ActionDemo1", "ActionSpielerComputer1", "-", "Options1",
                              "ActionHigh1", "-", "HilfeEintrag1", "HelpAbout1"}));
        // The help command is reached by F1 alone.
        QVERIFY(!Action(game, "HilfeEintrag1")->isVisible());
        // Hilfe1 appears in neither the toolbar nor the menus, yet it has to stay visible: Qt
        // disables an invisible action, and its shortcut with it.
        QVERIFY(Action(game, "Hilfe1")->isVisible());
        // These are the names of the button widgets, separate from the names of the actions they
        // show, so the action list above does not cover them.
        for (const char* button : {"ToolButton9", "ToolButtonSpieler1", "ToolButtonSpieler2",
                                   "ToolButtonDemo", "ToolButtonSpielerComputer"}) {
            QVERIFY2(toolBar->findChild<QToolButton*>(QLatin1String(button)) != nullptr, button);
        }

        QStringList menus;
        for (QAction* menuAction : game.main->menuBar()->actions()) {
            // Builds one line per menu, the title followed by its items, such as "&Spiel: Neu1 -
            // Beenden1".
            QString line = menuAction->text() + QStringLiteral(":");
            for (QAction* item : menuAction->menu()->actions()) {
                line += QStringLiteral(" ") +
                        (item->isSeparator() ? QStringLiteral("-") : item->objectName());
            }
            menus.append(line);
        }
        QCOMPARE(menus, QStringList({"&Spiel: Neu1 - Beenden1",
                                     "E&xtras: Options1 - ActionHigh1 HighscoreLoeschen1 - "
                                     "ActionStatstik1 - OptimalerVorschlag1 Zugbewertung1 Warnen1 "
                                     "- SpielAnalysieren1",
                                     "&Hilfe: HilfeEintrag1 HelpAbout1"}));
    }

    void theModeButtonsAreOneGroup() {
        GameFixture game;
        const QStringList modes = {"ActionSpieler1", "ActionSpieler2", "ActionDemo1",
                                   "ActionSpielerComputer1"};
        // Counts the pressed buttons over all four modes, so both none pressed and two pressed at
        // once fail the final comparison with 1.
        int down = 0;
        for (const QString& mode : modes) {
            QAction* action = Action(game, qPrintable(mode));
            QVERIFY(action->isCheckable());
            QVERIFY(action->actionGroup() != nullptr);
            QCOMPARE(action->actionGroup(), Action(game, "ActionSpieler1")->actionGroup());
            down += action->isChecked() ? 1 : 0;
        }
        QCOMPARE(down, 1);
    }

    void theLayoutFollowsTheWindowSize() {
        GameFixture game;
        game.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(game.main.get()));
        const QWidget* client = game.main->centralWidget();
        QCOMPARE(client->height() + game.main->statusBar()->height(), 577);
        QCOMPARE(client->width(), 432);
        // The panel's place is mapped to the central widget because the panel sits inside a scroll
        // area, and its own geometry() would be relative to its direct parent.
        const auto panelPlace = [&game, client] {
            return QRect(game.Panel().mapTo(client, QPoint(0, 0)), game.Panel().size());
        };
        QCOMPARE(panelPlace(), QRect(278, 27, 147, 527));
        QCOMPARE(game.Sheet().geometry(), QRect(13, 43, 254, 504));
        QCOMPARE(game.main->findChild<QToolBar*>(QStringLiteral("ToolBar1"))->height(), 30);

        // The extra width goes to the sheet and the extra height to both: the panel moves from x
        // 278 to 378 and keeps its width of 147, while the sheet grows from 254 to 354 wide and
        // from 504 to 544 high.
        game.main->resize(game.main->width() + 100, game.main->height() + 40);
        // The new layout may arrive with a later event, so this check retries; the sheet is
        // compared once the panel has settled.
        QTRY_COMPARE(panelPlace(), QRect(378, 27, 147, 567));
        QCOMPARE(game.Sheet().geometry(), QRect(13, 43, 354, 544));
    }

    void theSmallestWindowKeepsEveryPanelControlReachable() {
        GameFixture game;
        game.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(game.main.get()));
        // Asks for less than the window allows, so Qt stops at the minimum size.
        game.main->resize(1, 1);
        // Frame included.
        QTRY_COMPARE(game.main->frameGeometry().size(), QSize(329, 480));
        auto* scroller = game.main->findChild<QScrollArea*>(QStringLiteral("PanelScroller"));
        QVERIFY(scroller != nullptr);
        // Scrolls to the panel's controls one after another and returns the name of the first that
        // cannot be shown whole, or an empty string if there is none. Comparing with an empty
        // string thus prints the culprit's name on failure. The scroll position is changed on the
        // way.
        const auto everyControlReachable = [&game, scroller]() -> QString {
            for (QWidget* control : game.Panel().findChildren<QWidget*>()) {
                // The seat's marking is a frame drawn over the whole panel, not a control.
                if (!control->isVisibleTo(&game.Panel()) || control->objectName().isEmpty() ||
                    control->testAttribute(Qt::WA_TransparentForMouseEvents)) {
                    continue;
                }
                // What Tab does on the way to the control (Qt shows a line edit's cursor only,
                // so the whole control is asked for).
                const QRect whole(control->mapTo(&game.Panel(), QPoint(0, 0)), control->size());
                // The margins reach from the centre past both edges; the added 1 makes up for the
                // integer division. A control 25 wide has its centre 12 from the left, and a
                // margin of 25 / 2 + 1 = 13 covers it on both sides.
                scroller->ensureVisible(whole.center().x(), whole.center().y(),
                                        whole.width() / 2 + 1, whole.height() / 2 + 1);
                // Measured after scrolling, in viewport coordinates; a control that is partly cut
                // off counts as unreachable.
                const QRect place(control->mapTo(scroller->viewport(), QPoint(0, 0)),
                                  control->size());
                if (!scroller->viewport()->rect().contains(place)) {
                    return control->objectName();
                }
            }
            return {};
        };
        QCOMPARE(everyControlReachable(), QString());
        QVERIFY(!scroller->verticalScrollBar()->isVisible());
        // Under a title bar as tall as a desktop's, less is left: the panel scrolls.
        game.main->setMinimumSize(0, 0);
        // The minimum had to be lifted first, or this resize would be held at the old limit. At a
        // height of 440 the panel no longer fits.
        game.main->resize(329, 480 - 40);
        QTRY_VERIFY(scroller->verticalScrollBar()->isVisible());
        QCOMPARE(everyControlReachable(), QString());
    }

    void commandKeysWorkFromTheOpponentWindow() {
        GameFixture game(GameFixture::Start::AsTheProgramOpens);
        game.main->show();
        game.opponent->show();
        game.opponent->activateWindow();
        // Shortcuts are matched against the active window, so the keys may be sent only once the
        // opponent window really is active.
        QVERIFY(QTest::qWaitForWindowActive(game.opponent));
        QTest::keyClick(game.opponent, Qt::Key_F11);
        QCOMPARE(game.modalDialogs, QStringList{"THighForm"});
        // Typed into the opponent's name field, to show that a line edit holding the key does not
        // keep the command from running. F3 selects one player, which also hides the opponent
        // window.
        QTest::keyClick(Controls(game.OpponentPanel()).EditName, Qt::Key_F3);
        QCOMPARE(game.rules.PlayerCount, 1);
        QVERIFY(!game.opponent->isVisible());
    }

    void ctrlDelInTheNameFieldClearsTheHighscore() {
        GameFixture game;
        game.main->show();
        game.main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(game.main.get()));
        QLineEdit& name = *Controls(game.Panel()).EditName;
        name.setFocus();
        // With the cursor at the start, a Ctrl+Del handled by the line edit itself would delete
        // the first word, so the unchanged name below proves that the command took the key.
        name.setCursorPosition(0);
        // Taken in order, one per question: the first Ctrl+Del is declined and the second
        // confirmed.
        game.messages.scriptedAnswers = {false, true};
        QTest::keyClick(&name, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(game.MessageTexts(),
                 QStringList{"Sollen alle Einträge aus dem Highscore unwiederbringlich gelöscht "
                             "werden?"});
        QCOMPARE(name.text(), QStringLiteral("Spieler 1"));
        // Answered with Yes, the list is emptied.
        game.nameToType = QStringLiteral("Emil");
        // Puts a recognisable entry into the list, so that its absence after the second Ctrl+Del
        // shows the list was really cleared.
        QVERIFY(game.highscores->InsertScore(5));
        QCOMPARE(game.highscores->Table().NamesColumn().first().trimmed(), QStringLiteral("Emil"));
        QTest::keyClick(&name, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(game.MessageTexts().size(), 2);
        QCOMPARE(name.text(), QStringLiteral("Spieler 1"));
        QVERIFY(!game.highscores->Table().NamesColumn().join(' ').contains("Emil"));
        // Keys that are no command still edit the name.
        QTest::keyClick(&name, Qt::Key_Delete);
        QCOMPARE(name.text(), QStringLiteral("pieler 1"));
    }

    void helpHighscoreAndExitCommandsWork() {
        GameFixture game;
        // Start-up already wrote the help page. Without removing it, the check below would pass
        // even if the command wrote nothing.
        QFile::remove(game.folder.filePath("vandrel.htm"));
        Action(game, "Hilfe1")->trigger();
        QVERIFY(QFile::exists(game.folder.filePath("vandrel.htm")));
        QCOMPARE(game.shell.OpenedTargets(), QStringList{game.folder.filePath("vandrel.htm")});

        Action(game, "ActionHigh1")->trigger();
        QCOMPARE(game.modalDialogs, QStringList{"THighForm"});

        // The window is shown first because a window never shown would count as not visible and
        // the exit check would prove nothing.
        game.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(game.main.get()));
        Action(game, "FileExit1")->trigger();
        QVERIFY(!game.main->isVisible());
    }

    void aWholeOnePlayerGame() {
        GameFixture game;
        PlayPanel& panel = game.Panel();
        int moves = 0;
        // The bound turns a game that never ends into a failed GameOver check instead of a hanging
        // test.
        while (!panel.Turn().GameOver && moves < 5000) {
            game.Click("ButtonWuerfeln");
            game.Click("ButtonBerechne");
            ++moves;
        }
        QVERIFY(panel.Turn().GameOver);
        QVERIFY(panel.Turn().TurnCount >= 1);

        // Every turn wrote two rows into the lone player's column, each a running total.
        const std::span<const int32_t> column = game.Book().Column(0);
        // The column holds the start value plus two rows per turn, so three turns give 1 + 2 * 3 =
        // 7 values. The span is a view that does not own the book's values, and it is last used
        // before "Neu" starts another game.
        QCOMPARE(column.size(), static_cast<std::size_t>(1 + 2 * panel.Turn().TurnCount));
        QCOMPARE(game.Column(1).size(), static_cast<qsizetype>(column.size()));
        QCOMPARE(game.Column(1).last(), QString::number(column.back()));
        // The game ends below zero; a total of exactly zero is not yet a loss.
        QVERIFY(column.back() < 0);
        // Written as row + 1 < size because size() - 1 would wrap around for an empty column.
        // Totals may stay equal or fall, but not rise.
        for (std::size_t row = 0; row + 1 < column.size(); ++row) {
            QVERIFY(column[row + 1] <= column[row]);
        }
        // The only messages were the suggestion's proposals to write down, all answered OK.
        for (const auto& message : game.messages.Messages()) {
            QCOMPARE(message.text, QStringLiteral("Vorschlag: auswerten"));
        }
        QVERIFY(!game.messages.Messages().empty());

        // The order matters: the player's name is asked for before the list is shown.
        QCOMPARE(game.modalDialogs, QStringList({"TEnterNameForm", "THighForm"}));
        const auto& best = game.highscores->Table().Entries()[0];
        // The score is the number of turns survived, not the points left in the book.
        QCOMPARE(best.Points, panel.Turn().TurnCount);
        QCOMPARE(best.Name, QStringLiteral("Spieler 1"));

        // Drops the recorded suggestions, so that the refusal of a roll after the end is the one
        // message compared.
        game.ForgetMessages();
        game.Click("ButtonWuerfeln");
        QCOMPARE(game.MessageTexts(), QStringList{QStringLiteral("Das Spiel ist aus.")});

        // "Neu" starts the next game.
        Action(game, "Neu1")->trigger();
        QVERIFY(!panel.Turn().GameOver);
        QCOMPARE(game.Column(1), QStringList{"30"});
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
