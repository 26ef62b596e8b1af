// The game kept as its record: a played game replays to the very game, the game in progress is
// saved after every finished action and taken up at the next start as it was left (dice, sheet,
// whose turn, the computer's run, the generator), the item that turns keeping off, a game that
// ended, "Spiel speichern unter…" and a damaged kept game.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <optional>

#include "game_fixture.h"
#include "play/record/game_replay.h"
#include "record_file/game_in_progress_claim.h"
#include "record_file/game_record_file.h"
#include "session/random_moves.h"
#include "support/config_file.h"
#include "ui/app/game_keeping.h"
#include "window_controls.h"

using namespace vandrel;
using vandrel::testing::Controls;
using vandrel::testing::GameFixture;
using vandrel::testing::PlayRandomMove;
using vandrel::testing::RunComputer;
using vandrel::testing::ShowAndActivate;
using vandrel::testing::Tick;
using vandrel::testing::Type;

Q_DECLARE_METATYPE(vandrel::GameMode)

namespace {

PlayPanel& PanelOf(GameFixture& game, int32_t seat) {
    return seat == 0 ? game.Panel() : game.OpponentPanel();
}

int32_t SeatToMoveShown(const ReplayedGame& game) {
    return game.Rules.PlayerCount < 2 ? 0 : game.SeatToMove;
}

// The session's game against a replayed one: every seat's dice and phase, its column and name,
// the rules and whose turn it is.
void CompareWithGame(const GameSession& session, const ReplayedGame& replayed) {
    QVERIFY(replayed.Rules == session.Settings());
    QCOMPARE(SeatToMoveShown(replayed), session.SeatToMove());
    for (int32_t seat = 0; seat < session.SeatCount(); ++seat) {
        const auto index = static_cast<std::size_t>(seat);
        QVERIFY2(replayed.Turns[index] == session.Turn(seat), qPrintable(QString::number(seat)));
        QVERIFY(std::ranges::equal(replayed.Book.Column(seat), session.Book().Column(seat)));
        QCOMPARE(QString::fromStdString(replayed.Names[index]), session.PlayerName(seat));
    }
}

// Whether the game is kept at the end, as the names file holds the choice for the next run.
QString KeepingStored(const GameFixture& game) {
    RecordingMessageService messages;
    ConfigFile names(game.ConfigPath(), messages);
    return names.ReadString(QStringLiteral("Extras"), QStringLiteral("SpielMerken"), {});
}

void CompareWithReplay(const GameSession& session, const GameRecord& record) {
    const ReplayResult replay = ReplayGame(record);
    QVERIFY2(replay.error.empty(), replay.error.c_str());
    QCOMPARE(replay.played, record.Events.size());
    CompareWithGame(session, replay.game);
}

// Two runs of the game show the same: the sheet cell by cell, every panel's controls, whose turn
// it is, the mode.
void CompareScreens(GameFixture& left, GameFixture& right) {
    QVERIFY(left.rules == right.rules);
    QCOMPARE(left.session->SeatToMove(), right.session->SeatToMove());
    QCOMPARE(left.SheetModel().ColumnCount(), right.SheetModel().ColumnCount());
    const int rows = std::max(left.SheetModel().RowCount(), right.SheetModel().RowCount());
    for (int column = 1; column < left.SheetModel().ColumnCount(); ++column) {
        for (int row = 0; row < rows; ++row) {
            QCOMPARE(right.SheetModel().Cell(column, row), left.SheetModel().Cell(column, row));
        }
    }
    for (int32_t seat = 0; seat < 2; ++seat) {
        QVERIFY(left.session->Turn(seat) == right.session->Turn(seat));
        if (seat >= left.rules.PlayerCount) {
            continue;  // a seat not at the table shows no panel
        }
        const auto was = Controls(PanelOf(left, seat));
        const auto is = Controls(PanelOf(right, seat));
        const QString where = QStringLiteral("seat %1").arg(seat);
        QCOMPARE(is.EditName->text(), was.EditName->text());
        QCOMPARE(is.LabelPhase->text(), was.LabelPhase->text());
        QCOMPARE(is.EditAuswertung->text(), was.EditAuswertung->text());
        QCOMPARE(is.ProgressBar1->value(), was.ProgressBar1->value());
        QVERIFY2(is.ButtonWuerfeln->isEnabled() == was.ButtonWuerfeln->isEnabled(),
                 qPrintable(where));
        QCOMPARE(is.ButtonWuerfeln->text(), was.ButtonWuerfeln->text());
        QVERIFY2(is.ButtonBerechne->isEnabled() == was.ButtonBerechne->isEnabled(),
                 qPrintable(where));
        QVERIFY2(is.ButtonAuswertung->isEnabled() == was.ButtonAuswertung->isEnabled(),
                 qPrintable(where));
        for (std::size_t die = 0; die < kMaxDice; ++die) {
            QCOMPARE(is.ImageBecher[die]->isVisibleTo(&PanelOf(right, seat)),
                     was.ImageBecher[die]->isVisibleTo(&PanelOf(left, seat)));
        }
    }
    QCOMPARE(right.opponent->isVisible(), left.opponent->isVisible());
}

// Copies the files of a data folder into the one a run is given.
std::function<void(const QString&)> FilesIn(const QString& from) {
    return [from](const QString& to) {
        QDir().mkpath(to);
        for (const QString& name : QDir(from).entryList(QDir::Files)) {
            QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name));
        }
    };
}

// The data folder of one run as the next run finds it.
std::function<void(const QString&)> FilesOf(const GameFixture& earlier) {
    return FilesIn(earlier.DataFolderPath());
}

void EnterMode(GameFixture& game, GameMode mode) {
    game.modes->Enter(mode);
}

// Plays moves until one of a person's moves was the last (the computer's moves are kept about
// once a second, a person's at once).
void PlayMoves(GameFixture& game, QRandomGenerator& chooser, int count) {
    for (int move = 0; move < count || game.session->ComputerPlays(game.session->SeatToMove());
         ++move) {
        PlayRandomMove(game, chooser);
    }
    // The save of a finished action runs once the handler that made it returned.
    QCoreApplication::processEvents();
}

// Takes out the dice of three pips or fewer and writes down: a turn below the limit, which ends
// a game begun with no start points.
void WriteDownLowDice(GameFixture& game) {
    for (int die = 1; die <= kMaxDice; ++die) {
        if (game.Panel().Die(die).Value <= 3) {
            game.Panel().CupDieClick(die);
        }
    }
    game.Panel().ButtonAuswertungClick(&game.Panel());
    QCoreApplication::processEvents();
}

// Where the keyboard is: the focus control's name and its window's.
QString KeyboardPlace() {
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) {
        return QStringLiteral("no focus");
    }
    return focus->window()->objectName() + QLatin1Char('/') + focus->objectName();
}

// What a seat's panel shows besides its controls' state: the last action and the result.
QStringList PanelTexts(GameFixture& game, int32_t seat) {
    const auto panel = Controls(PanelOf(game, seat));
    return {panel.LabelEintrag->text(), panel.EditAuswertung->text()};
}

}  // namespace

class GameKeepingTest : public QObject {
    Q_OBJECT

private slots:
    void aPlayedGameReplaysToTheSameGameCellByCell_data() {
        QTest::addColumn<GameMode>("mode");
        QTest::addColumn<uint>("seed");
        QTest::newRow("one seat") << GameMode::OnePlayer << 1u;
        QTest::newRow("two persons") << GameMode::TwoPlayers << 2u;
        QTest::newRow("against the computer") << GameMode::AgainstComputer << 3u;
        QTest::newRow("against the computer, other moves") << GameMode::AgainstComputer << 4u;
    }
    void aPlayedGameReplaysToTheSameGameCellByCell() {
        QFETCH(GameMode, mode);
        QFETCH(uint, seed);
        GameFixture game;
        EnterMode(game, mode);
        QRandomGenerator chooser(seed);
        int newGames = 0;
        for (int move = 0; move < 400; ++move) {
            const std::size_t eventsBefore = game.session->Record().Events.size();
            // The computer's turn step by step: its gathering and its dice reset are moves too.
            if (game.opponent->ComputerRunNow().Running) {
                Tick(Controls(game.opponent).Timer1);
            } else {
                PlayRandomMove(game, chooser);
            }
            if (game.session->Record().Events.size() < eventsBefore) {
                ++newGames;
            }
            CompareWithReplay(*game.session, game.session->Record());
            if (QTest::currentTestFailed()) {
                qWarning("after move %d", move);
                return;
            }
        }
        // The games ended and began anew: the records that began with the seats as they stood
        // replayed too.
        QVERIFY(newGames > 0);
        QVERIFY(game.session->LastFinishedGame().has_value());

        // Saved, read back and replayed: the same game.
        const QString path = game.folder.filePath(QStringLiteral("gespielt.vandrel"));
        const GameRecordFileSaving saving =
            SaveGameRecordFile(path, game.session->Record(), GameRecordLock::None);
        QVERIFY2(saving.saved, qPrintable(saving.error));
        const GameRecordFileReading reading = ReadGameRecordFile(path);
        QVERIFY2(reading.record.has_value(), qPrintable(reading.error));
        QVERIFY(reading.record->Events == game.session->Record().Events);
        CompareWithReplay(*game.session, *reading.record);
    }

    void theDemosGamesReplayStepByStep() {
        GameFixture game;
        int newGames = 0;
        game.whileOpen = [&](QDialog& dialog) {
            if (&dialog != game.demo) {
                return;
            }
            dialog.show();
            for (int tick = 0; tick < 1500; ++tick) {
                const std::size_t eventsBefore = game.session->Record().Events.size();
                Tick(Controls(game.demo).Timer1);
                if (game.session->Record().Events.size() < eventsBefore) {
                    ++newGames;
                }
                CompareWithReplay(*game.session, game.session->Record());
                if (QTest::currentTestFailed()) {
                    qWarning("after tick %d", tick);
                    return;
                }
            }
            dialog.reject();
        };
        game.main->ToolButtonDemoClick();
        QVERIFY(newGames > 0);
        // Closing the dialog gathered the dice: recorded too.
        CompareWithReplay(*game.session, game.session->Record());
    }

    void theNextStartShowsTheGameAsItWasLeft_data() {
        QTest::addColumn<GameMode>("mode");
        QTest::addColumn<uint>("seed");
        for (uint seed = 1; seed <= 4; ++seed) {
            QTest::addRow("one seat %u", seed) << GameMode::OnePlayer << seed;
            QTest::addRow("two persons %u", seed) << GameMode::TwoPlayers << seed;
            QTest::addRow("against the computer %u", seed) << GameMode::AgainstComputer << seed;
        }
    }
    void theNextStartShowsTheGameAsItWasLeft() {
        QFETCH(GameMode, mode);
        QFETCH(uint, seed);
        GameFixture first(GameFixture::Start::KeepingGames);
        EnterMode(first, mode);
        QRandomGenerator chooser(seed);
        PlayMoves(first, chooser, static_cast<int>(chooser.bounded(3, 80)));
        // Left without a save at the end, as after kill -9: what the finished actions saved.
        const GameRecordFileReading kept =
            ReadGameRecordFile(GameInProgressPath(first.DataFolderPath()));
        if (first.session->Record().Finished) {
            QVERIFY(!kept.record);
            return;
        }
        QVERIFY2(kept.record.has_value(), qPrintable(kept.error));
        QVERIFY(kept.record->Events == first.session->Record().Events);

        GameFixture next(FilesOf(first), GameFixture::Start::KeepingGames);
        CompareScreens(first, next);
        CompareWithReplay(*next.session, first.session->Record());
        QVERIFY(next.session->Record() == first.session->Record());
        QVERIFY(next.MessageTexts().isEmpty());
        // No roll was made by restarting: the next roll shows the same faces.
        QVERIFY(next.random == first.random);
        const int32_t seat = first.session->SeatToMove();
        if (!first.session->ComputerPlays(seat)) {
            PanelOf(first, seat).ButtonWuerfelnClick(nullptr);
            PanelOf(next, seat).ButtonWuerfelnClick(nullptr);
            CompareScreens(first, next);
        }
    }

    // The play panels take a seat's moves whenever its buttons allow, not only in turn: a person
    // may roll for the other seat, or start the computer, in the middle of a turn. Such a game is
    // the game's own record, kept and taken up like any other.
    void movesOutOfTurnAreKeptAndTakenUp_data() {
        QTest::addColumn<GameMode>("mode");
        QTest::newRow("two persons") << GameMode::TwoPlayers;
        QTest::newRow("against the computer") << GameMode::AgainstComputer;
    }
    void movesOutOfTurnAreKeptAndTakenUp() {
        QFETCH(GameMode, mode);
        GameFixture first(GameFixture::Start::KeepingGames);
        EnterMode(first, mode);
        QCOMPARE(first.session->SeatToMove(), 0);
        first.Panel().ButtonWuerfelnClick(&first.Panel());
        first.Panel().CupDieClick(1);  // set aside, as the next roll asks
        QPushButton& otherSeatsButton = *Controls(first.OpponentPanel()).ButtonWuerfeln;
        QVERIFY(otherSeatsButton.isEnabled());
        otherSeatsButton.click();
        RunComputer(first);
        first.Panel().ButtonWuerfelnClick(&first.Panel());
        QCoreApplication::processEvents();

        // Seat 1 rolled between two rolls of seat 0's turn.
        const GameRecord played = first.session->Record();
        std::vector<int32_t> rollers;
        for (const RecordEvent& event : played.Events) {
            if (event.Kind == RecordEventKind::Roll) {
                rollers.push_back(event.Seat);
            }
        }
        QVERIFY(rollers.size() >= 3);
        QCOMPARE(rollers.front(), 0);
        QCOMPARE(rollers.back(), 0);
        QVERIFY(std::ranges::count(rollers, 1) > 0);

        const GameRecordFileReading kept =
            ReadGameRecordFile(GameInProgressPath(first.DataFolderPath()));
        QVERIFY2(kept.record.has_value(), qPrintable(kept.error));
        QVERIFY(kept.record->Events == played.Events);
        GameFixture next(FilesOf(first), GameFixture::Start::KeepingGames);
        QVERIFY(next.MessageTexts().isEmpty());
        QVERIFY(next.session->Record() == played);
        CompareScreens(first, next);
    }

    // A game taken up at the start tells where the seats stand and whose turn it is, under the
    // game's own names, once: not the mode it was entered in as well.
    void aTakenUpGameTellsWhereTheSeatsStand() {
        GameFixture first(GameFixture::Start::KeepingGames);
        first.SeedForFaces({6, 6, 5, 4, 3, 2});
        first.Panel().ButtonWuerfelnClick(nullptr);
        first.Panel().ButtonAuswertungClick(first.main.get());
        QCoreApplication::processEvents();
        first.main->close();
        first.opponent->close();
        (void)first.keeper->SaveNow();  // as the program does once its event loop has ended

        GameFixture next(FilesOf(first), GameFixture::Start::KeepingGames);
        QCOMPARE(next.Book().SeatTotal(0), 26);
        QCOMPARE(next.session->LastNews(),
                 QStringLiteral("Spiel fortgesetzt. Stand: Spieler 1 26 Punkte, HAL %1 Punkte; "
                                "%2 ist am Zug")
                     .arg(next.Book().SeatTotal(1))
                     .arg(next.session->PlayerName(next.session->SeatToMove())));
    }

    // Closing the main window closes the opponent's too, which returns to the one-player mode:
    // the game is kept as the player left it, in the mode he played.
    void aCleanCloseKeepsTheGameInTheModeItWasPlayed() {
        GameFixture first(GameFixture::Start::KeepingGames);
        QCOMPARE(first.session->Mode(), GameMode::AgainstComputer);
        first.Panel().ButtonWuerfelnClick(nullptr);
        QCoreApplication::processEvents();
        const GameRecord left = first.session->Record();
        first.main->close();
        first.opponent->close();
        QCOMPARE(first.session->Mode(), GameMode::OnePlayer);
        (void)first.keeper->SaveNow();  // as the program does once its event loop has ended

        GameFixture next(FilesOf(first), GameFixture::Start::KeepingGames);
        QCOMPARE(next.session->Mode(), GameMode::AgainstComputer);
        QVERIFY(next.session->Record() == left);
        QVERIFY(next.opponent->isVisible());
    }

    // The folder's game in progress is the first running game's until its main window closes: a
    // start meanwhile finds it kept by another game; one after takes it up, also while the
    // closed game's process has not ended yet (an analysis still finishing).
    void theFoldersGameIsLetGoWhenTheMainWindowCloses() {
        GameFixture first(GameFixture::Start::KeepingGames);
        first.Panel().ButtonWuerfelnClick(nullptr);
        QCoreApplication::processEvents();
        QVERIFY(GameInProgressClaim(first.DataFolderPath()).HeldByAnother());
        first.main->close();
        QVERIFY(!GameInProgressClaim(first.DataFolderPath()).HeldByAnother());
        QVERIFY(first.MessageTexts().isEmpty());
    }

    // Another running game keeps the folder's game: this one says so once, when it would keep
    // its own (at the start, or once keeping is turned on), begins a game of its own and never
    // writes the other's, not even at its close.
    void anotherRunningGamesKeptGameIsLeftAlone_data() {
        QTest::addColumn<bool>("keepingAtStart");
        QTest::newRow("keeping on") << true;
        QTest::newRow("keeping turned on later") << false;
    }
    void anotherRunningGamesKeptGameIsLeftAlone() {
        QFETCH(bool, keepingAtStart);
        GameFixture first(GameFixture::Start::KeepingGames);
        first.Panel().ButtonWuerfelnClick(nullptr);
        QCoreApplication::processEvents();
        auto* firstKeep = first.main->findChild<QAction*>(QStringLiteral("SpielMerken1"));
        if (!keepingAtStart) {
            firstKeep->trigger();
        }
        std::optional<GameInProgressClaim> otherGame;
        GameFixture second(
            [&](const QString& folder) {
                FilesOf(first)(folder);
                otherGame.emplace(folder);
            },
            GameFixture::Start::KeepingGames);
        const GameRecordFileReading others =
            ReadGameRecordFile(GameInProgressPath(second.DataFolderPath()));
        QVERIFY2(others.record.has_value(), qPrintable(others.error));
        QVERIFY(second.session->Record() != *others.record);
        QVERIFY(std::ranges::none_of(second.session->Record().Events, [](const RecordEvent& event) {
            return event.Kind == RecordEventKind::Roll;
        }));
        if (!keepingAtStart) {
            QVERIFY(second.MessageTexts().isEmpty());
            second.main->findChild<QAction*>(QStringLiteral("SpielMerken1"))->trigger();
            QCOMPARE(KeepingStored(second), QStringLiteral("1"));
        }
        QCOMPARE(second.MessageTexts().size(), 1);
        QVERIFY2(second.MessageTexts().front().startsWith(
                     QStringLiteral("Ein anderes laufendes Vandrel merkt sich schon sein Spiel "
                                    "in ")),
                 qPrintable(second.MessageTexts().front()));
        QVERIFY(!second.MessageTexts().front().contains(QLatin1Char('\n')));

        second.Panel().ButtonWuerfelnClick(nullptr);
        QCoreApplication::processEvents();
        QVERIFY(!second.keeper->SaveNow());
        second.main->close();
        const GameRecordFileReading after =
            ReadGameRecordFile(GameInProgressPath(second.DataFolderPath()));
        QVERIFY2(after.record.has_value(), qPrintable(after.error));
        QVERIFY(*after.record == *others.record);
        QCOMPARE(second.MessageTexts().size(), 1);
    }

    void theComputersRunGoesOnWhereItStood() {
        GameFixture first(GameFixture::Start::KeepingGames);
        QCOMPARE(first.session->Mode(), GameMode::AgainstComputer);
        first.Panel().ButtonWuerfelnClick(nullptr);
        first.Panel().ButtonAuswertungClick(&first.Panel());
        // The turn passed: the computer rolls at once and goes on tick by tick.
        QVERIFY(first.opponent->ComputerRunNow().Running);
        Tick(Controls(first.opponent).Timer1);
        Tick(Controls(first.opponent).Timer1);
        QVERIFY(first.opponent->ComputerRunNow().Running);
        QVERIFY(first.keeper->SaveNow());

        GameFixture next(FilesOf(first), GameFixture::Start::KeepingGames);
        QCOMPARE(next.opponent->ComputerRunNow(), first.opponent->ComputerRunNow());
        QVERIFY(next.session->Turn(1) == first.session->Turn(1));
        QVERIFY(!Controls(next.OpponentPanel()).ButtonWuerfeln->isEnabled());
        RunComputer(first);
        RunComputer(next);
        CompareScreens(first, next);
    }

    void theDemosRunGoesOnWhereItStood() {
        GameFixture first(GameFixture::Start::KeepingGames);
        // The folder as a kill -9 in the middle of the demo leaves it.
        QTemporaryDir killed;
        ComputerRun left;
        first.whileOpen = [&](QDialog& dialog) {
            if (&dialog != first.demo) {
                return;
            }
            dialog.show();
            for (int tick = 0; tick < 7; ++tick) {
                Tick(Controls(first.demo).Timer1);
            }
            left = first.demo->ComputerRunNow();
            QVERIFY(first.keeper->SaveNow());
            FilesIn(first.DataFolderPath())(killed.path());
            dialog.reject();
        };
        first.main->ToolButtonDemoClick();
        QVERIFY(left.Running);

        GameFixture next(FilesIn(killed.path()), GameFixture::Start::KeepingGames);
        ComputerRun taken;
        SeatTurn shown;
        next.whileOpen = [&](QDialog& dialog) {
            if (&dialog != next.demo) {
                return;
            }
            shown = next.session->Turn(0);
            dialog.show();
            taken = next.demo->ComputerRunNow();
            dialog.reject();
        };
        // The demo's dialog opens once the first activation is over.
        QTRY_VERIFY(next.modalDialogs.contains(QStringLiteral("TFormDemo")));
        QVERIFY(shown ==
                ReplayGame(ReadGameRecordFile(GameInProgressPath(killed.path())).record.value())
                    .game.Turns[0]);
        QCOMPARE(taken, left);
    }

    void keepingTurnedOffStartsAsAlways() {
        GameFixture first(GameFixture::Start::KeepingGames);
        auto* keep = first.main->findChild<QAction*>(QStringLiteral("SpielMerken1"));
        QVERIFY(keep != nullptr);
        QVERIFY(keep->isCheckable());
        QVERIFY(keep->isChecked());
        first.Panel().ButtonWuerfelnClick(nullptr);
        QCoreApplication::processEvents();
        QVERIFY(QFile::exists(GameInProgressPath(first.DataFolderPath())));
        keep->trigger();
        QCOMPARE(KeepingStored(first), QStringLiteral("0"));
        QVERIFY(!first.keeper->SaveNow());

        GameFixture next(FilesOf(first), GameFixture::Start::KeepingGames);
        auto* nextKeep = next.main->findChild<QAction*>(QStringLiteral("SpielMerken1"));
        QVERIFY(!nextKeep->isChecked());
        // The documented start: against the computer, both seats' new games, nothing rolled.
        QCOMPARE(next.session->Mode(), GameMode::AgainstComputer);
        QCOMPARE(next.session->Turn(0).RollCount, 0);
        QCOMPARE(next.Column(1), QStringList{QStringLiteral("30")});

        // Turned on again, the game is kept at once.
        nextKeep->trigger();
        const GameRecordFileReading kept =
            ReadGameRecordFile(GameInProgressPath(next.DataFolderPath()));
        QVERIFY(kept.record && kept.record->Events == next.session->Record().Events);
        RecordingMessageService messages;
        ConfigFile names(next.ConfigPath(), messages);
        QCOMPARE(names.ReadString(QStringLiteral("Extras"), QStringLiteral("SpielMerken"), {}),
                 QStringLiteral("1"));
    }

    void aGameThatEndedIsOfferedToTheHighscoreListOnceAndNotTakenUp() {
        GameFixture first(GameFixture::Start::KeepingGames);
        first.modes->Enter(GameMode::OnePlayer);
        // With no start points the first turn below the limit ends the game.
        first.rules.StartPoints = 0;
        first.modes->NewGameForBoth();
        first.Panel().ButtonWuerfelnClick(nullptr);
        WriteDownLowDice(first);
        QVERIFY(first.session->Turn(0).GameOver);
        QCOMPARE(first.modalDialogs.count(QStringLiteral("TEnterNameForm")), 1);
        QVERIFY(!QFile::exists(GameInProgressPath(first.DataFolderPath())));
        const GameRecordFileReading last =
            ReadGameRecordFile(LastFinishedGamePath(first.DataFolderPath()));
        QVERIFY2(last.record.has_value(), qPrintable(last.error));
        QVERIFY(last.record->Finished);
        QVERIFY(*last.record == *first.session->LastFinishedGame());
        CompareWithReplay(*first.session, *last.record);
        QVERIFY(!first.keeper->SaveNow() ||
                !QFile::exists(GameInProgressPath(first.DataFolderPath())));

        GameFixture next(FilesOf(first), GameFixture::Start::KeepingGames);
        QVERIFY(!next.modalDialogs.contains(QStringLiteral("TEnterNameForm")));
        QVERIFY(!next.session->Turn(0).GameOver);
        QCOMPARE(next.session->Mode(), GameMode::AgainstComputer);
        // The last game that ended is there for the analysis.
        QVERIFY(next.session->LastFinishedGame().has_value());
        QVERIFY(next.session->LastFinishedGame()->Events == last.record->Events);
    }

    // The last game cannot be written when the game ends (a full disk; here a folder stands in
    // its place): it is told once, the game in progress stays on the disk, and the save is tried
    // again at the next save, here once the place is free.
    void theLastGameIsKeptWhenItsSaveFailsAtTheEnd() {
        GameFixture first(
            [](const QString& folder) {
                QDir().mkpath(folder);
                QDir().mkpath(LastFinishedGamePath(folder));
            },
            GameFixture::Start::KeepingGames);
        first.modes->Enter(GameMode::OnePlayer);
        first.rules.StartPoints = 0;
        first.modes->NewGameForBoth();
        first.Panel().ButtonWuerfelnClick(nullptr);
        QCoreApplication::processEvents();
        QVERIFY(QFile::exists(GameInProgressPath(first.DataFolderPath())));
        first.ForgetMessages();
        WriteDownLowDice(first);
        QVERIFY(first.session->Turn(0).GameOver);
        QCOMPARE(first.MessageTexts().size(), 1);
        QVERIFY2(first.MessageTexts().front().contains(QStringLiteral("letztes-spiel")),
                 qPrintable(first.MessageTexts().front()));
        // Not removed: until the last game is saved, it is the only trace of the game.
        QVERIFY(QFile::exists(GameInProgressPath(first.DataFolderPath())));
        QVERIFY(!first.keeper->SaveNow());
        QCOMPARE(first.MessageTexts().size(), 1);
        QVERIFY(QFile::exists(GameInProgressPath(first.DataFolderPath())));

        // Space again: the next save writes the last game and only then removes the other.
        QVERIFY(QDir().rmdir(LastFinishedGamePath(first.DataFolderPath())));
        (void)first.keeper->SaveNow();
        const GameRecordFileReading last =
            ReadGameRecordFile(LastFinishedGamePath(first.DataFolderPath()));
        QVERIFY2(last.record.has_value(), qPrintable(last.error));
        QVERIFY(*last.record == *first.session->LastFinishedGame());
        QVERIFY(!QFile::exists(GameInProgressPath(first.DataFolderPath())));
        QCOMPARE(first.MessageTexts().size(), 1);
    }

    void saveAsWritesTheCurrentGameWhereThePlayerChose() {
        GameFixture game(GameFixture::Start::KeepingGames);
        QRandomGenerator chooser(7);
        PlayMoves(game, chooser, 20);
        game.ForgetMessages();
        // The player's answer in the file dialog: a path, or nothing for "Abbrechen".
        QString proposed;
        QString answer;
        game.whileOpen = [&](QDialog& dialog) {
            auto& files = dynamic_cast<QFileDialog&>(dialog);
            proposed = files.selectedFiles().value(0);
            if (!answer.isEmpty()) {
                files.selectFile(answer);
                files.setResult(QDialog::Accepted);
            }
        };
        QAction* saveAs = game.main->findChild<QAction*>(QStringLiteral("SpielSpeichernUnter1"));
        QVERIFY(saveAs != nullptr);
        const QString chosen = game.folder.filePath(QStringLiteral("mein Spiel"));
        answer = chosen;
        saveAs->trigger();
        QVERIFY(proposed.endsWith(QStringLiteral(".vandrel")));
        const GameRecordFileReading saved = ReadGameRecordFile(chosen + QStringLiteral(".vandrel"));
        QVERIFY2(saved.record.has_value(), qPrintable(saved.error));
        QVERIFY(saved.record->Events == game.session->Record().Events);
        QVERIFY(game.MessageTexts().isEmpty());

        // Nothing chosen, nothing saved; a place that cannot be written is told.
        const qsizetype modalsBefore = game.modalDialogs.size();
        answer.clear();
        saveAs->trigger();
        QCOMPARE(game.modalDialogs.size(), modalsBefore + 1);
        QVERIFY(game.MessageTexts().isEmpty());
        answer = game.folder.filePath(QStringLiteral("fehlt/spiel.vandrel"));
        saveAs->trigger();
        QCOMPARE(game.MessageTexts().size(), 1);
        QCOMPARE(game.messages.Messages().back().kind, RecordingMessageService::Kind::Error);
    }

    void aDamagedKeptGameIsToldAndTheStartIsAsAlways() {
        GameFixture next(
            [](const QString& folder) {
                QDir().mkpath(folder);
                QFile file(GameInProgressPath(folder));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("kein Spiel\n");
            },
            GameFixture::Start::KeepingGames);
        QCOMPARE(next.messages.Messages().size(), std::size_t{1});
        QVERIFY(next.messages.Messages()[0].text.contains(QStringLiteral("neues Spiel")));
        QVERIFY(
            QFile::exists(SetAsideGameRecordPath(GameInProgressPath(next.DataFolderPath()), 1)));
        QCOMPARE(next.session->Mode(), GameMode::AgainstComputer);
        QCOMPARE(next.Column(1), QStringList{QStringLiteral("30")});
    }

    // Killed after a roll: the next start has the keyboard where the roll left it, on
    // "V&orschlag", so that Enter asks for the suggestion as it would have.
    void afterARollTheResumedGameTakesEnterAsBefore() {
        GameFixture first(GameFixture::Start::KeepingGamesWhenShown);
        ShowAndActivate(*first.main);
        QCOMPARE(QApplication::focusWidget(), Controls(first.Panel()).ButtonWuerfeln);
        Type(Qt::Key_Space);
        QCoreApplication::processEvents();
        QTemporaryDir killed;
        FilesIn(first.DataFolderPath())(killed.path());
        const QString place = KeyboardPlace();
        QCOMPARE(QApplication::focusWidget(), Controls(first.Panel()).ButtonBerechne);

        GameFixture next(FilesIn(killed.path()), GameFixture::Start::KeepingGamesWhenShown);
        ShowAndActivate(*next.main);
        QCOMPARE(KeyboardPlace(), place);
        CompareScreens(first, next);
        QCOMPARE(PanelTexts(next, 0), PanelTexts(first, 0));
        Type(Qt::Key_Return);
        QCOMPARE(next.MessageTexts(), QStringList());
        QVERIFY(AnyDieTakenOutSinceRoll(next.Panel().Turn(), next.rules));
        // Enter again rolls, as the suggestion hands the keyboard on.
        QCOMPARE(QApplication::focusWidget(), Controls(next.Panel()).ButtonWuerfeln);
    }

    // Killed in the middle of the computer's turn: the next start gives the keyboard to the
    // computer's window as the turn's start did, its panel says what it last did, the results
    // stand as they stood, and neither Space nor Enter plays for anybody.
    void duringTheComputersTurnTheResumedGameHasTheKeyboardInItsWindow() {
        GameFixture first(GameFixture::Start::KeepingGamesWhenShown);
        ShowAndActivate(*first.main);
        Type(Qt::Key_Space);
        first.Click("ButtonAuswertung");
        QVERIFY(first.opponent->ComputerRunNow().Running);
        QTRY_VERIFY(first.opponent->isActiveWindow());
        Tick(Controls(first.opponent).Timer1);
        QVERIFY2(first.keeper->SaveNow(), qPrintable(first.MessageTexts().join(QLatin1Char('\n'))));
        QTemporaryDir killed;
        FilesIn(first.DataFolderPath())(killed.path());
        const QString place = KeyboardPlace();
        QVERIFY2(place.startsWith(QStringLiteral("TForm2/")), qPrintable(place));
        QVERIFY(!Controls(first.OpponentPanel()).LabelEintrag->text().isEmpty());
        const ComputerRun left = first.opponent->ComputerRunNow();
        first.opponent->StopComputer();

        GameFixture next(FilesIn(killed.path()), GameFixture::Start::KeepingGamesWhenShown);
        ShowAndActivate(*next.main);
        QTRY_VERIFY(next.opponent->isActiveWindow());
        QCOMPARE(KeyboardPlace(), place);
        CompareScreens(first, next);
        for (int32_t seat = 0; seat < 2; ++seat) {
            QCOMPARE(PanelTexts(next, seat), PanelTexts(first, seat));
        }
        const SeatTurn person = next.session->Turn(0);
        const SeatTurn computer = next.session->Turn(1);
        const std::size_t events = next.session->Record().Events.size();
        Type(Qt::Key_Space);
        Type(Qt::Key_Return);
        QVERIFY(next.session->Turn(0) == person);
        QVERIFY(next.session->Turn(1) == computer);
        QCOMPARE(next.session->Record().Events.size(), events);
        QCOMPARE(next.MessageTexts(), QStringList());
        QCOMPARE(next.opponent->ComputerRunNow(), left);
    }

    // A kept game the game will not resume is moved aside, the message says where, and the new
    // game's saves never write over it (they once did, at the first move: one bad line or a
    // downgrade cost the whole game).
    void aRefusedKeptGameIsSetAsideAndNeverWrittenOver_data() {
        QTest::addColumn<QByteArray>("text");
        GameFixture played(GameFixture::Start::KeepingGames);
        QRandomGenerator chooser(11);
        const auto writtenDown = [](const RecordEvent& event) {
            return event.Kind == RecordEventKind::WriteDown;
        };
        for (int round = 0;
             round < 50 && std::ranges::none_of(played.session->Record().Events, writtenDown);
             ++round) {
            PlayMoves(played, chooser, 10);
        }
        GameRecord record = played.session->Record();
        record.Finished = false;
        const std::string good = WriteGameRecord(record);
        const QByteArray bytes = QByteArray::fromStdString(good);
        QTest::newRow("no record") << QByteArray("kein Spiel\n");
        // A later version: the first line names version 2.
        QByteArray later = bytes;
        later.replace(later.indexOf('1'), 1, "2");
        QTest::newRow("a later version") << later;
        QTest::newRow("cut off") << bytes.left(bytes.size() / 2 + 3);
        QString utf16 = QString::fromUtf8(bytes);
        QTest::newRow("UTF-16") << QByteArray(reinterpret_cast<const char*>(utf16.utf16()),
                                              utf16.size() * 2);
        // A write-down that the rules make another number.
        const auto entry = std::ranges::find_if(record.Events, writtenDown);
        QVERIFY(entry != record.Events.end());
        GameRecord wrong = record;
        wrong.Events[static_cast<std::size_t>(entry - record.Events.begin())].Entry += 7;
        QTest::newRow("a wrong entry") << QByteArray::fromStdString(WriteGameRecord(wrong));
        GameRecord ended = record;
        ended.Finished = true;
        QTest::newRow("a game that ended") << QByteArray::fromStdString(WriteGameRecord(ended));
    }
    void aRefusedKeptGameIsSetAsideAndNeverWrittenOver() {
        QFETCH(QByteArray, text);
        const auto writeKept = [&text](const QString& folder) {
            QDir().mkpath(folder);
            QFile file(GameInProgressPath(folder));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        };
        GameFixture next(writeKept, GameFixture::Start::KeepingGames);
        const QString aside = SetAsideGameRecordPath(GameInProgressPath(next.DataFolderPath()), 1);
        QCOMPARE(next.MessageTexts().size(), 1);
        const QString message = next.MessageTexts().front();
        QVERIFY2(message.contains(QDir::toNativeSeparators(aside)), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("neues Spiel")), qPrintable(message));
        QVERIFY(!QFile::exists(GameInProgressPath(next.DataFolderPath())));
        const auto bytesOf = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(fehlt)");
        };
        QCOMPARE(bytesOf(aside), text);

        // The new game is kept where the old one was; the old one stays untouched.
        QCOMPARE(next.session->Mode(), GameMode::AgainstComputer);
        next.Panel().ButtonWuerfelnClick(nullptr);
        QCoreApplication::processEvents();
        QVERIFY(next.keeper->SaveNow());
        const GameRecordFileReading kept =
            ReadGameRecordFile(GameInProgressPath(next.DataFolderPath()));
        QVERIFY2(kept.record.has_value(), qPrintable(kept.error));
        QVERIFY(kept.record->Events == next.session->Record().Events);
        QCOMPARE(bytesOf(aside), text);

        // A second refused game goes beside the first, under the next free name.
        GameFixture third(
            [&](const QString& folder) {
                FilesOf(next)(folder);
                writeKept(folder);
            },
            GameFixture::Start::KeepingGames);
        const QString second =
            SetAsideGameRecordPath(GameInProgressPath(third.DataFolderPath()), 2);
        QVERIFY2(
            third.MessageTexts().join(QLatin1Char('\n')).contains(QDir::toNativeSeparators(second)),
            qPrintable(third.MessageTexts().join(QLatin1Char('\n'))));
        QCOMPARE(bytesOf(second), text);
        QCOMPARE(bytesOf(SetAsideGameRecordPath(GameInProgressPath(third.DataFolderPath()), 1)),
                 text);
    }

    // When the refused game cannot be moved (here its lock is a folder, so nothing may touch
    // it), the new game is played without being kept: the old one stays as it was.
    void aRefusedKeptGameThatCannotBeMovedIsNotWrittenOver() {
        const QByteArray text("kein Spiel\n");
        GameFixture next(
            [&](const QString& folder) {
                QDir().mkpath(folder);
                QDir().mkpath(GameInProgressPath(folder) + QStringLiteral(".lock"));
                QFile file(GameInProgressPath(folder));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(text);
            },
            GameFixture::Start::KeepingGames);
        QCOMPARE(next.MessageTexts().size(), 1);
        QVERIFY2(next.MessageTexts().front().contains(QStringLiteral("nicht gemerkt")),
                 qPrintable(next.MessageTexts().front()));
        next.Panel().ButtonWuerfelnClick(nullptr);
        QCoreApplication::processEvents();
        QVERIFY(!next.keeper->SaveNow());
        QFile file(GameInProgressPath(next.DataFolderPath()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), text);
        QCOMPARE(next.MessageTexts().size(), 1);
    }
};

QTEST_MAIN(GameKeepingTest)
#include "game_keeping_test.moc"
