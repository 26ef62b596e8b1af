// Two real game processes on one data folder: their saves meet in the same names file and the
// same highscore list, and a game killed with SIGKILL in the middle of a save leaves nothing that
// keeps a later save from succeeding.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include "doubles/recording_message_service.h"
#include "support/config_file.h"
#include "support/file_lock.h"
#include "support/highscore_table.h"
#include "test_files.h"

namespace vandrel {
namespace {

using namespace Qt::StringLiterals;

// Rounds per process in the first test, kills in the second. The expected scores and names are
// derived from it.
constexpr int kRounds = 20;

// Returns void because ASSERT_TRUE requires it. A failed start leaves only this helper, and the
// calling test then stops at its own wait for the process.
void StartGame(QProcess& game, const QStringList& arguments) {
    game.setProgram(QStringLiteral(SHARED_FILES_GAME_PATH));
    game.setArguments(arguments);
    game.start();
    ASSERT_TRUE(game.waitForStarted()) << game.errorString().toStdString();
}

TEST(TwoGames, TwentyRoundsOfSavesOnOneFolderLoseNoNameAndNoResult) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess first;
    QProcess second;
    StartGame(first, {dir.path(), u"rounds"_s, u"1"_s, QString::number(kRounds)});
    StartGame(second, {dir.path(), u"rounds"_s, u"2"_s, QString::number(kRounds)});
    // The empty file appears only once both processes are running; the kill test below creates it
    // before its first start.
    testing::WriteBytes(dir.filePath(u"go"_s), {});
    for (QProcess* game : {&first, &second}) {
        ASSERT_TRUE(game->waitForFinished(120000));
        // The exit code means something only after a normal end, so a crash is checked for
        // separately.
        EXPECT_EQ(game->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game->exitCode(), 0) << game->readAllStandardError().toStdString();
    }

    RecordingMessageService messages;
    ConfigFile names(dir.filePath(u"vandrel.ini"_s), messages);
    // Rounds count from 0: with 20 rounds the last is 19, and the names expected are "Name 1-19"
    // and "Name 2-19".
    const QString last = QString::number(kRounds - 1);
    EXPECT_EQ(names.ReadString(u"Namen"_s, u"Spieler1"_s, {}), u"Name 1-"_s + last);
    EXPECT_EQ(names.ReadString(u"Namen"_s, u"Computer2"_s, {}), u"Name 2-"_s + last);
    for (int game = 1; game <= 2; ++game) {
        // Each round of each process has its own key, 40 in all. If one process wrote back an old
        // copy of the file, keys of the other would be missing here.
        for (int round = 0; round < kRounds; ++round) {
            const QString tag = QStringLiteral("%1-%2").arg(game).arg(round);
            EXPECT_EQ(names.ReadString(u"Runden"_s, u"Runde"_s + tag, {}), tag)
                << "the name of round " << tag.toStdString() << " was lost";
        }
    }

    // The scores 1 .. 40 were entered; the ten best must be in the list, in order.
    const HighscoreTable table(dir.path(), messages);
    for (int place = 0; place <= HighscoreTable::LastShown; ++place) {
        // The best score comes first: place 0 expects 2 * 20 - 0 = 40, place 1 expects 39.
        const int32_t score = 2 * kRounds - place;
        // Reverses score = 2 * round + game, so odd scores belong to game 1 and even ones to game
        // 2. Score 40 gives game 2 and round (40 - 2) / 2 = 19; score 37 gives game 1 and round
        // 18.
        const int game = score % 2 == 1 ? 1 : 2;
        const int round = (score - game) / 2;
        EXPECT_EQ(table.Entries()[static_cast<size_t>(place)],
                  (THighscoreEntry{score, QStringLiteral("Spiel %1-%2").arg(game).arg(round), {}}))
            << "place " << place + 1;
    }
    // The size must match exactly, so a partial or appended write would show here.
    EXPECT_EQ(QFileInfo(table.HighscorePath()).size(), kHighscoreFileSize);
    EXPECT_TRUE(messages.Messages().empty());
}

// All kills hit the same folder, so each later round also meets whatever the earlier kills left
// behind.
TEST(TwoGames, AGameKilledInTheMiddleOfItsSavesLeavesNoLockThatBlocksALaterSave) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    testing::WriteBytes(dir.filePath(u"go"_s), {});
    for (int kill = 0; kill < kRounds; ++kill) {
        QProcess game;
        StartGame(game, {dir.path(), u"forever"_s, u"1"_s});
        // Waits for the first output, so that the kill does not hit a process that is still
        // starting up.
        ASSERT_TRUE(game.waitForReadyRead(30000)) << "the game did not start its saves";
        // The upper bound is excluded: the pause is 1 to 39 ms, and the kills fall at varying
        // points of the saves.
        QThread::msleep(QRandomGenerator::global()->bounded(1u, 40u));
        game.kill();  // SIGKILL
        ASSERT_TRUE(game.waitForFinished(30000));

        // A later game's saves succeed at once: the locks died with the killed game.
        EXPECT_TRUE(FileLock(dir.filePath(u"highscore.dat.lock"_s)).TryLock(0)) << kill;
        EXPECT_TRUE(FileLock(dir.filePath(u"vandrel.ini.lock"_s)).TryLock(0)) << kill;
        RecordingMessageService messages;
        HighscoreTable table(dir.path(), messages);
        EXPECT_TRUE(table.SaveTable()) << kill;
        EXPECT_EQ(QFileInfo(table.HighscorePath()).size(), kHighscoreFileSize) << kill;
        ConfigFile names(dir.filePath(u"vandrel.ini"_s), messages);
        // The loop number is a new value each time, so a value left from an earlier round cannot
        // pass the read below.
        EXPECT_TRUE(names.WriteString(u"Namen"_s, u"Spieler2"_s, QString::number(kill)));
        EXPECT_EQ(names.ReadString(u"Namen"_s, u"Spieler2"_s, {}), QString::number(kill));
        EXPECT_TRUE(messages.Messages().empty());
    }
}

}  // namespace
}  // namespace vandrel
