// The game kept as its record: a played game replays to the very game, the game in progress is
// saved after every finished action and taken up at the next start as it was left (dice, sheet,
// whose turn, the computer's run, the generator), the item that turns keeping off, a game that
// ended, "Spiel speichern unter…" and a damaged kept game.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "game_fixture.h"
#include "play/record/game_replay.h"
#include "session/random_moves.h"
#include "support/config_file.h"
#include "support/game_record_file.h"
#include "ui/app/game_keeping.h"
#include "window_controls.h"

using namespace vandrel;
using vandrel::testing::Controls;
using vandrel::testing::GameFixture;
using vandrel::testing::PlayRandomMove;
using vandrel::testing::RunComputer;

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
                game.opponent->Timer1Timer();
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
                game.demo->Timer1Timer();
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
        const GameRecordFileReading kept = ReadGameRecordFile(first.keeper->InProgressPath());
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

    void theComputersRunGoesOnWhereItStood() {
        GameFixture first(GameFixture::Start::KeepingGames);
        QCOMPARE(first.session->Mode(), GameMode::AgainstComputer);
        first.Panel().ButtonWuerfelnClick(nullptr);
        first.Panel().ButtonAuswertungClick(&first.Panel());
        // The turn passed: the computer rolls at once and goes on tick by tick.
        QVERIFY(first.opponent->ComputerRunNow().Running);
        first.opponent->Timer1Timer();
        first.opponent->Timer1Timer();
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
                first.demo->Timer1Timer();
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
        QVERIFY(QFile::exists(first.keeper->InProgressPath()));
        keep->trigger();
        QVERIFY(!first.keeper->KeepsGame());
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
        QVERIFY(next.keeper->KeepsGame());
        const GameRecordFileReading kept = ReadGameRecordFile(next.keeper->InProgressPath());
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
        for (int die = 1; die <= kMaxDice; ++die) {
            if (first.Panel().Die(die).Value <= 3) {
                first.Panel().CupDieClick(die);
            }
        }
        first.Panel().ButtonAuswertungClick(&first.Panel());
        QCoreApplication::processEvents();
        QVERIFY(first.session->Turn(0).GameOver);
        QCOMPARE(first.modalDialogs.count(QStringLiteral("TEnterNameForm")), 1);
        QVERIFY(!QFile::exists(first.keeper->InProgressPath()));
        const GameRecordFileReading last = ReadGameRecordFile(first.keeper->LastFinishedPath());
        QVERIFY2(last.record.has_value(), qPrintable(last.error));
        QVERIFY(last.record->Finished);
        QVERIFY(*last.record == *first.session->LastFinishedGame());
        CompareWithReplay(*first.session, *last.record);
        QVERIFY(!first.keeper->SaveNow() || !QFile::exists(first.keeper->InProgressPath()));

        GameFixture next(FilesOf(first), GameFixture::Start::KeepingGames);
        QVERIFY(!next.modalDialogs.contains(QStringLiteral("TEnterNameForm")));
        QVERIFY(!next.session->Turn(0).GameOver);
        QCOMPARE(next.session->Mode(), GameMode::AgainstComputer);
        // The last game that ended is there for the analysis.
        QVERIFY(next.session->LastFinishedGame().has_value());
        QVERIFY(next.session->LastFinishedGame()->Events == last.record->Events);
    }

    void saveAsWritesTheCurrentGameWhereThePlayerChose() {
        GameFixture game(GameFixture::Start::KeepingGames);
        QRandomGenerator chooser(7);
        PlayMoves(game, chooser, 20);
        game.ForgetMessages();
        QString proposed;
        const QString chosen = game.folder.filePath(QStringLiteral("mein Spiel"));
        game.keeper->UseSavePathChooser([&](const QString& path) {
            proposed = path;
            return chosen;
        });
        game.main->findChild<QAction*>(QStringLiteral("SpielSpeichernUnter1"))->trigger();
        QVERIFY(proposed.endsWith(QStringLiteral(".vandrel")));
        const GameRecordFileReading saved = ReadGameRecordFile(chosen + QStringLiteral(".vandrel"));
        QVERIFY2(saved.record.has_value(), qPrintable(saved.error));
        QVERIFY(saved.record->Events == game.session->Record().Events);
        QVERIFY(game.MessageTexts().isEmpty());

        // Nothing chosen, nothing saved; a place that cannot be written is told.
        game.keeper->UseSavePathChooser([](const QString&) { return QString(); });
        game.keeper->SaveAs();
        QVERIFY(game.MessageTexts().isEmpty());
        game.keeper->UseSavePathChooser([&](const QString&) {
            return game.folder.filePath(QStringLiteral("fehlt/spiel.vandrel"));
        });
        game.keeper->SaveAs();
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
        QCOMPARE(next.session->Mode(), GameMode::AgainstComputer);
        QCOMPARE(next.Column(1), QStringList{QStringLiteral("30")});
    }
};

QTEST_MAIN(GameKeepingTest)
#include "game_keeping_test.moc"
