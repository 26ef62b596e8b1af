// The highscore list and the name entry: ranking a lost game, asking for the name, the demo's
// silent entries, showing, clearing and keeping the list in its file.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "engine/rule_settings.h"
#include "game_fixture.h"
#include "support/highscore_entry.h"
#include "window_controls.h"

using namespace vandrel;
using vandrel::testing::Controls;
using vandrel::testing::GameFixture;

namespace {

// Ends seat 0's game after its first turn: two points left, then a turn that costs four.
void LoseAfterOneTurn(GameFixture& game) {
    // Counts on a start of 30 points: 30 - 28 leaves 2. The roll set next adds up to 26, four
    // short of 30, so writing it down takes the seat from 2 to below zero and ends the game. The
    // result offered to the list is then 1, as the tests below expect.
    game.Book().AddToScore(0, -28);
    game.RollTo({6, 5, 5, 4, 3, 3});
    game.Click("ButtonAuswertung");
}

// Two lines "0" and "0" give "0\n0\n": the last line ends with a line break too, so splitting a
// ten-row text yields eleven parts.
QString ExpectedListText(const QStringList& lines) {
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Writes the places into "highscore.dat" of the data folder, best first as given.
void WriteList(const QString& dataFolder, const std::vector<std::pair<int, QString>>& places) {
    // QFile creates the file but not its folder, so the folder has to exist first.
    QDir().mkpath(dataFolder);
    QFile file(dataFolder + "/highscore.dat");
    // A failed QVERIFY returns from this helper alone; the failure is recorded, but the calling
    // test goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (const auto& [points, name] : places) {
        // Just the given places are written, not the 256 records a saved list has. Tests that use
        // this helper still expect ten rows on display.
        file.write(EncodeHighscoreRecord({points, name, {}}));
    }
}

// The label shows its text as these very characters: no markup, no pictures.
bool ShowsPlainText(const QLabel& label) {
    // PlainText holds for whatever text comes later. With AutoText the answer is good for the
    // present text alone, and any other format counts as markup.
    return label.textFormat() == Qt::PlainText ||
           (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text()));
}

// What the tooltip over the place's row of the label says; empty when none shows.
QString ToolTipOfRow(QLabel& label, int place) {
    // A tooltip may linger a moment after hideText(), so the helper waits until it is gone.
    // Otherwise the text of an earlier row could be taken for this one's.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) {
        // This text equals no expected tooltip, so the caller's comparison fails and shows the
        // reason.
        return QStringLiteral("(an old tooltip stayed)");
    }
    const int lineSpacing = QFontMetrics(label.font()).lineSpacing();
    // The middle of the row, counted from 0 at the label's top. With a line spacing of 16, place 2
    // lies at 2 * 16 + 8 = 40 pixels below the top, inside the third row.
    const QPoint inRow(label.width() / 2,
                       label.contentsRect().top() + place * lineSpacing + lineSpacing / 2);
    // Sending the help event directly replaces hovering and its delay. sendEvent() returns after
    // the label has handled it, so the tooltip can be checked at once.
    QHelpEvent help(QEvent::ToolTip, inRow, label.mapToGlobal(inRow));
    QApplication::sendEvent(&label, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

}  // namespace

// Entries reach the list in three ways here: through a lost game, through InsertScore, or from a
// file that a callback given to the fixture's constructor writes. The tests then compare the
// table, the two label columns and the saved file, which must agree.
class HighscoreTest : public QObject {
    Q_OBJECT

private slots:
    void withoutAFileTheListShowsTenEmptyPlaces() {
        GameFixture game;
        game.highscores->FormShow();
        QCOMPARE(Controls(game.highscores).LblNr->text(), ExpectedListText(QStringList(10, "0")));
        // The name column puts a blank before the name: a stored "Anna" is shown as " Anna".
        QCOMPARE(Controls(game.highscores).LblName->text(),
                 ExpectedListText(QStringList(10, " ???")));
    }

    void aLostGameEntersWithTheNameThePersonGives() {
        GameFixture game;
        // Must be set before the game is lost, because the name dialog opens and closes within the
        // click that writes the turn down.
        game.nameToType = QStringLiteral("Anna");
        LoseAfterOneTurn(game);
        QCOMPARE(game.modalDialogs, QStringList({"TEnterNameForm", "THighForm"}));
        // The dialog proposed the seat's name and showed the score in its text.
        QCOMPARE(Controls(game.nameEntry).Label1->text(),
                 QStringLiteral("Du hast 1 Punkte. Damit kommst Du in die Bestenliste."));
        const auto& first = game.highscores->Table().Entries()[0];
        QCOMPARE(first.Points, 1);
        QCOMPARE(first.Name, QStringLiteral("Anna"));
        // Saved at once, whole: 256 records.
        QCOMPARE(QFile(game.DataFolderPath() + "/highscore.dat").size(), qint64{32256});
        game.highscores->FormShow();
        QVERIFY(Controls(game.highscores).LblNr->text().startsWith(QStringLiteral("1\n0\n")));
        QVERIFY(
            Controls(game.highscores).LblName->text().startsWith(QStringLiteral(" Anna\n ???\n")));
    }

    void theProposedNameIsTheSeatsName() {
        GameFixture game;
        game.Panel().SetPlayerName(QStringLiteral("Bert"));
        // nameToType stays unset, so the name that ends up in the table is the one the dialog
        // proposed.
        LoseAfterOneTurn(game);
        QCOMPARE(game.highscores->Table().Entries()[0].Name, QStringLiteral("Bert"));
    }

    void inTheDemoTheEntryIsSilent() {
        GameFixture game;
        // Marks the running game as the demo, so the lost game is entered without either dialog.
        game.rules.ComputerPlays = 1;
        game.Panel().SetPlayerName(QStringLiteral("Demo PC"));
        LoseAfterOneTurn(game);
        QVERIFY(game.modalDialogs.isEmpty());
        QCOMPARE(game.highscores->Table().Entries()[0].Name, QStringLiteral("Demo PC"));
        // The labels are up to date for a later showing.
        QVERIFY(Controls(game.highscores).LblName->text().startsWith(QStringLiteral(" Demo PC\n")));
        // A person's result offered after it is asked for and shown again.
        QVERIFY(game.highscores->InsertScore(3));
        QCOMPARE(game.modalDialogs, QStringList({"TEnterNameForm", "THighForm"}));
    }

    void scoresRankBehindEqualOnesAndMustBeatTheLastPlace() {
        GameFixture game;
        for (const auto& [score, name] : std::vector<std::pair<int, QString>>{
                 {5, "first five"}, {7, "seven"}, {5, "second five"}}) {
            // A demo offer asks nobody and takes the name standing in the edit field, so it is set
            // before the insertion.
            Controls(game.nameEntry).EditName->setText(name);
            QVERIFY(game.highscores->InsertScore(score, HighscoreOffer::FromDemo));
        }
        // A reference to the live table: the insertions further down show up in entries[9] without
        // fetching it again.
        const auto& entries = game.highscores->Table().Entries();
        QCOMPARE(entries[0].Name, QStringLiteral("seven"));
        QCOMPARE(entries[1].Name, QStringLiteral("first five"));
        QCOMPARE(entries[2].Name, QStringLiteral("second five"));
        // Three entries plus these seven fill the ten places, which puts a 3 on place 10. From
        // then on a 3 is refused and a 4 still qualifies.
        for (int i = 0; i < 7; ++i) {
            QVERIFY(game.highscores->InsertScore(3, HighscoreOffer::FromDemo));
        }
        QCOMPARE(entries[9].Points, 3);
        // Equal to place 10: does not enter.
        QVERIFY(!game.highscores->InsertScore(3, HighscoreOffer::FromDemo));
        QVERIFY(!game.highscores->QualifiesForList(3));
        QVERIFY(game.highscores->QualifiesForList(4));
    }

    void theNamePatternServesEveryUse() {
        GameFixture game;
        // Two scores in a row: had the first call used up the pattern in the label, the second
        // would still say 12 instead of 3.
        for (const int score : {12, 3}) {
            game.nameEntry->AskName(score);
            QCOMPARE(Controls(game.nameEntry).Label1->text(),
                     QStringLiteral("Du hast %1 Punkte. Damit kommst Du in die Bestenliste.")
                         .arg(score));
        }
        QCOMPARE(Controls(game.nameEntry).LabelSav->text(),
                 QStringLiteral("Du hast %d Punkte. Damit kommst Du in die Bestenliste."));
    }

    void theNameDialogClosesOnlyThroughOk() {
        GameFixture game;
        NameEntryDialog& dialog = *game.nameEntry;
        // The results are kept in flags and checked after exec(). A failing QVERIFY inside the
        // callback would leave just the callback, with the dialog still open and exec() waiting.
        bool escapeLeftItOpen = false;
        bool closeLeftItOpen = false;
        // Drives the real modal dialog from inside its own event loop.
        QTimer::singleShot(0, &dialog, [&] {
            QTest::keyClick(&dialog, Qt::Key_Escape);
            escapeLeftItOpen = dialog.isVisible();
            dialog.close();
            closeLeftItOpen = dialog.isVisible();
            Controls(dialog).EditName->setText(QStringLiteral("Carla"));
            QTest::keyClick(Controls(dialog).EditName, Qt::Key_Return);
        });
        // Blocks until the dialog closes, so the timer has to be started before it; its callback
        // runs once this event loop does.
        const int result = dialog.exec();
        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY(escapeLeftItOpen);
        QVERIFY(closeLeftItOpen);
        QCOMPARE(Controls(dialog).EditName->text(), QStringLiteral("Carla"));
    }

    void keysCloseTheList() {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space}) {
            GameFixture game;
            HighscoreWindow& window = *game.highscores;
            bool closed = false;
            QTimer::singleShot(0, &window, [&] {
                QTest::keyClick(&window, key);
                closed = !window.isVisible();
                if (!closed) {
                    // Closes the window when the key did not, so that exec() returns and the test
                    // fails instead of hanging.
                    window.done(0);
                }
            });
            window.exec();
            QVERIFY(closed);
        }
    }

    void longNamesAreCutToForty() {
        GameFixture game;
        game.nameToType = QString(45, QLatin1Char('x'));
        LoseAfterOneTurn(game);
        QCOMPARE(game.highscores->Table().Entries()[0].Name, QString(40, QLatin1Char('x')));
    }

    void theListIsReadFromItsFile() {
        GameFixture game([](const QString& dataFolder) {
            QDir().mkpath(dataFolder);
            QFile file(dataFolder + "/highscore.dat");
            QVERIFY(file.open(QIODevice::WriteOnly));
            for (const int points : {9, 8, 7}) {
                file.write(EncodeHighscoreRecord(
                    MakeHighscoreEntry(points, QStringLiteral("P%1").arg(points), {})));
            }
            file.write("short");
        });
        game.highscores->FormShow();
        QVERIFY(Controls(game.highscores).LblNr->text().startsWith(QStringLiteral("9\n8\n7\n0\n")));
        QVERIFY(Controls(game.highscores)
                    .LblName->text()
                    .startsWith(QStringLiteral(" P9\n P8\n P7\n ???\n")));
    }

    void namesAreShownAsTheirCharactersNeverAsMarkup() {
        const QString markup[] = {QStringLiteral("<b>x</b>"), QStringLiteral("<img src=a>")};
        GameFixture game([&](const QString& dataFolder) {
            WriteList(dataFolder, {{9, markup[0]}, {8, markup[1]}});
        });
        game.highscores->show();
        const QStringList rows = Controls(game.highscores).LblName->text().split(QLatin1Char('\n'));
        QCOMPARE(rows.mid(0, 2), QStringList({" " + markup[0], " " + markup[1]}));
        // The comparison above would pass even if the label rendered the tags, since text()
        // returns the raw string. How it is displayed needs its own check.
        QVERIFY(ShowsPlainText(*Controls(game.highscores).LblName));
        QVERIFY(ShowsPlainText(*Controls(game.highscores).LblNr));
    }

    void aLongNameKeepsToItsRowCutWithItsWholeTextInTheTooltip() {
        const QString longName = QStringLiteral("Wilhelmine von Hohenzollern zu Sigmaring");
        // Forty characters are also the most the list keeps of an entered name, so this is the
        // longest such case.
        QCOMPARE(longName.size(), 40);
        GameFixture game([&](const QString& dataFolder) {
            WriteList(dataFolder, {{12, longName},
                                   {11, QStringLiteral("Zweite\r\nZeile")},
                                   {10, QStringLiteral("Kurz")}});
        });
        HighscoreWindow& window = *game.highscores;
        window.show();
        // The cut depends on the label's width, so the window is on screen before the rows are
        // measured.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QLabel& names = *Controls(window).LblName;
        const QStringList nameRows = names.text().split(QLatin1Char('\n'));
        const QStringList pointRows = Controls(window).LblNr->text().split(QLatin1Char('\n'));
        // Ten rows and a final line end in both columns: every place on one row.
        QCOMPARE(nameRows.size(), 11);
        QCOMPARE(pointRows.size(), 11);
        QCOMPARE(pointRows.mid(0, 3), QStringList({"12", "11", "10"}));
        QVERIFY(!names.wordWrap());
        const QFontMetrics metrics(names.font());
        // Qt writes the ellipsis as three dots where the font has no ellipsis character.
        QString shown = nameRows[0].mid(1);
        QVERIFY(shown.endsWith(QChar(0x2026)) || shown.endsWith(QStringLiteral("...")));
        shown.chop(shown.endsWith(QChar(0x2026)) ? 1 : 3);
        // An empty rest would pass the startsWith() check below, so a minimum length is asked for
        // first.
        QVERIFY(shown.size() >= 5);
        QVERIFY(longName.startsWith(shown));
        QVERIFY(metrics.horizontalAdvance(nameRows[0]) <= names.contentsRect().width());
        // The carriage return and the line feed each become a blank, hence two. A real line break
        // would push the later names one row below their points.
        QCOMPARE(nameRows[1], QStringLiteral(" Zweite  Zeile"));
        QCOMPARE(nameRows[2], QStringLiteral(" Kurz"));
        // Ten rows fit the label's height.
        QVERIFY(10 * metrics.lineSpacing() <= names.contentsRect().height());

        QCOMPARE(ToolTipOfRow(names, 0), longName);
        QCOMPARE(ToolTipOfRow(names, 2), QString());  // a name that fits needs none
    }

    void theListShowsWhatAnotherGameSavedMeanwhile() {
        GameFixture game;
        Controls(game.nameEntry).EditName->setText(QStringLiteral("Hier"));
        QVERIFY(game.highscores->InsertScore(4, HighscoreOffer::FromDemo));
        {
            RecordingMessageService otherMessages;
            // A second table on the same folder plays the part of another running game. Its 6
            // ranks above the 4 saved before, and both must appear once the window is shown.
            HighscoreTable otherGame(game.DataFolderPath(), otherMessages);
            QVERIFY(otherGame.InsertScore(6, QStringLiteral("Dort")));
        }
        game.highscores->show();
        QVERIFY(
            Controls(game.highscores).LblName->text().startsWith(QStringLiteral(" Dort\n Hier\n")));
        QVERIFY(Controls(game.highscores).LblNr->text().startsWith(QStringLiteral("6\n4\n")));
        QVERIFY(game.messages.Messages().empty());
    }

    void clearingAsksFirst() {
        for (const bool yes : {false, true}) {
            GameFixture game;
            Controls(game.nameEntry).EditName->setText(QStringLiteral("Dora"));
            game.highscores->InsertScore(4, HighscoreOffer::FromDemo);
            const QString path = game.DataFolderPath() + "/highscore.dat";
            const QByteArray before = [&] {
                QFile file(path);
                return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            }();
            // The answer has to be in place before the click, which asks the question and acts on
            // it before returning.
            game.messages.scriptedAnswers = {yes};
            game.main->HighscoreLoeschen1Click();
            QCOMPARE(game.MessageTexts(),
                     QStringList{QStringLiteral("Sollen alle Einträge aus dem Highscore "
                                                "unwiederbringlich gelöscht werden?")});
            QCOMPARE(game.messages.Messages()[0].kind, RecordingMessageService::Kind::Question);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray after = file.readAll();
            QCOMPARE(after.size(), qsizetype{32256});
            // After a "no" the file is the same byte for byte. After a "yes" it differs but keeps
            // its full size: the places are emptied, the records stay.
            QCOMPARE(after == before, !yes);
            QCOMPARE(game.highscores->Table().Entries()[0].Points, yes ? 0 : 4);
        }
    }
};

QTEST_MAIN(HighscoreTest)
#include "highscore_test.moc"
