// Files that another game, another user or a killed game has a hand on: a highscore file the game
// may not read, a lock left behind or held, a names file that two games change at once, and a
// names file saved by an editor with a byte-order mark. Nothing the files hold may be lost.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <csignal>
#include <optional>
#include <vector>

#include "doubles/recording_message_service.h"
#include "support/config_file.h"
#include "support/config_names.h"
#include "support/file_lock.h"
#include "support/highscore_table.h"
#include "test_files.h"

namespace vandrel {
namespace {

using namespace Qt::StringLiterals;
using testing::ReadBytes;
using testing::WriteBytes;

const QString kSection = QString::fromLatin1(kNamesSection);

QByteArray Records(std::initializer_list<THighscoreEntry> entries) {
    QByteArray bytes;
    for (const THighscoreEntry& entry : entries) {
        bytes += EncodeHighscoreRecord(entry);
    }
    return bytes;
}

class SharedFilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString InData(const QString& name) const { return dir_.filePath(name); }
    QString HighscorePath() const { return InData(u"highscore.dat"_s); }
    QString NamesPath() const { return InData(u"vandrel.ini"_s); }

    QTemporaryDir dir_;
    RecordingMessageService messages_;
};

// Root reads a file whatever its mode; these cases need an ordinary user. The test
// support_files_as_user runs them as one when the tests run as root, and says so through
// VANDREL_ORDINARY_USER: there a skip would hide that the case never ran.
#define SKIP_AS_ROOT()                                                                         \
    if (::geteuid() == 0) {                                                                    \
        ASSERT_FALSE(qEnvironmentVariableIsSet("VANDREL_ORDINARY_USER"))                       \
            << "meant to run as an ordinary user, but runs as root";                           \
        GTEST_SKIP() << "root reads every file whatever its mode; support_files_as_user runs " \
                        "this as an ordinary user";                                            \
    }

TEST_F(SharedFilesTest, AnUnreadableHighscoreFileIsToldOnceKeptAndJoinedOnceReadableAgain) {
    SKIP_AS_ROOT();
    for (const QFile::Permissions mode :
         {QFile::Permissions(QFile::WriteOwner), QFile::Permissions()}) {
        QFile::remove(HighscorePath());
        RecordingMessageService messages;
        const QByteArray before = Records({{30, u"Anna"_s, {}}, {20, u"Bert"_s, {}}});
        WriteBytes(HighscorePath(), before);
        ASSERT_TRUE(QFile::setPermissions(HighscorePath(), mode));

        HighscoreTable table(dir_.path(), messages);
        ASSERT_EQ(messages.Messages().size(), 1u) << "the player hears why the list is empty";
        EXPECT_TRUE(messages.Messages()[0].text.startsWith(
            u"Die Bestenliste "_s + QDir::toNativeSeparators(HighscorePath()) +
            u" kann nicht gelesen werden."_s))
            << messages.Messages()[0].text.toStdString();

        EXPECT_TRUE(table.InsertScore(25, u"Carla"_s));
        table.Reload();
        EXPECT_FALSE(table.SaveTable());
        EXPECT_EQ(table.Entries()[0], (THighscoreEntry{25, u"Carla"_s, {}}))
            << "the new result stays in the list of this game";
        EXPECT_EQ(messages.Messages().size(), 1u) << "told once, not per save or reload";
        ASSERT_TRUE(QFile::setPermissions(HighscorePath(), QFile::ReadOwner | QFile::WriteOwner));
        EXPECT_EQ(ReadBytes(HighscorePath()), before) << "the results in the file are kept";

        // Readable again: the next save joins the file's results and the one kept in memory.
        ASSERT_TRUE(table.InsertScore(10, u"Dora"_s));
        const HighscoreTable reloaded(dir_.path(), messages);
        const std::vector<THighscoreEntry> expected = {
            {30, u"Anna"_s, {}}, {25, u"Carla"_s, {}}, {20, u"Bert"_s, {}}, {10, u"Dora"_s, {}}};
        for (std::size_t place = 0; place < expected.size(); ++place) {
            EXPECT_EQ(reloaded.Entries()[place], expected[place]) << "place " << place + 1;
        }
    }
}

TEST_F(SharedFilesTest, ANamesFileTheGameMayNotReadIsNeverReplaced) {
    SKIP_AS_ROOT();
    const QByteArray before = "[Namen]\r\nSpieler1=Anna\r\nComputer2=Robo\r\n";
    WriteBytes(NamesPath(), before);
    ASSERT_TRUE(QFile::setPermissions(NamesPath(), QFile::WriteOwner));
    ConfigFile names(NamesPath(), messages_);
    EXPECT_FALSE(names.WriteString(kSection, u"Spieler1"_s, u"Bert"_s));
    ASSERT_TRUE(QFile::setPermissions(NamesPath(), QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(ReadBytes(NamesPath()), before);
    ASSERT_EQ(messages_.Messages().size(), 1u);
}

// What a kill -9 of a game between creating its lock file and writing into it left behind, and
// a lock file of a game killed while it held the lock.
TEST_F(SharedFilesTest, ALockFileLeftByAKilledGameBlocksNoSave) {
    const std::vector<QByteArray> leftovers = {QByteArray(), QByteArray("4711\nvandrel\nhost\n")};
    for (const QByteArray& leftover : leftovers) {
        WriteBytes(HighscorePath() + u".lock"_s, leftover);
        WriteBytes(NamesPath() + u".lock"_s, leftover);
        HighscoreTable table(dir_.path(), messages_);
        EXPECT_TRUE(table.InsertScore(7, u"Anna"_s));
        EXPECT_TRUE(table.SaveTable());
        ConfigFile names(NamesPath(), messages_);
        EXPECT_TRUE(names.WriteString(kSection, u"Spieler1"_s,
                                      u"Anna"_s + QString::number(leftover.size())));
        EXPECT_TRUE(messages_.Messages().empty());
    }
}

TEST_F(SharedFilesTest, ALockAKilledProcessHeldEndsWithIt) {
    const QString lockPath = HighscorePath() + u".lock"_s;
    std::array<int, 2> ready{};
    ASSERT_EQ(::pipe(ready.data()), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        FileLock lock(lockPath);
        const char held = lock.TryLock(0) ? 'y' : 'n';
        (void)!::write(ready[1], &held, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(held, 'y');
    EXPECT_FALSE(FileLock(lockPath).TryLock(50)) << "a live holder keeps the lock";
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_TRUE(FileLock(lockPath).TryLock(0)) << "the lock died with its process";
}

// A lock another running game holds: the save waits, then fails and says so; the result stays
// in memory and goes into the save after the other game let go.
TEST_F(SharedFilesTest, ALockHeldByALiveGameMakesTheSaveWaitAndFailWithTheMessage) {
    {
        std::optional<FileLock> otherGame;
        otherGame.emplace(HighscorePath() + u".lock"_s);
        ASSERT_TRUE(otherGame->TryLock(0));
        HighscoreTable table(dir_.path(), messages_);
        EXPECT_TRUE(table.InsertScore(9, u"Anna"_s));
        EXPECT_FALSE(QFile::exists(HighscorePath()));
        ASSERT_EQ(messages_.Messages().size(), 1u);
        EXPECT_TRUE(messages_.Messages()[0].text.startsWith(
            u"Die Bestenliste konnte nicht gespeichert werden: "_s));

        FileLock otherNames(NamesPath() + u".lock"_s);
        ASSERT_TRUE(otherNames.TryLock(0));
        ConfigFile names(NamesPath(), messages_);
        EXPECT_FALSE(names.WriteString(kSection, u"Spieler1"_s, u"Anna"_s));
        ASSERT_EQ(messages_.Messages().size(), 2u);
        EXPECT_EQ(messages_.Messages()[1].text,
                  u"Unable to write to "_s + QDir::toNativeSeparators(NamesPath()));
        EXPECT_FALSE(QFile::exists(NamesPath()));

        otherGame.reset();
        EXPECT_TRUE(table.SaveTable());
    }
    EXPECT_EQ(HighscoreTable(dir_.path(), messages_).Entries()[0],
              (THighscoreEntry{9, u"Anna"_s, {}}));
}

TEST_F(SharedFilesTest, TwoGamesChangingNamesKeepEachOthersNames) {
    ConfigFile first(NamesPath(), messages_);
    ConfigFile second(NamesPath(), messages_);
    // Both have read the file before either wrote.
    EXPECT_EQ(first.ReadString(kSection, u"Spieler1"_s, u"Spieler 1"_s), u"Spieler 1"_s);
    EXPECT_EQ(second.ReadString(kSection, u"Computer2"_s, u"HAL"_s), u"HAL"_s);

    ASSERT_TRUE(first.WriteString(kSection, u"Spieler1"_s, u"Anna"_s));
    ASSERT_TRUE(second.WriteString(kSection, u"Computer2"_s, u"Robo"_s));
    ASSERT_TRUE(first.WriteString(kSection, u"Spieler1"_s, u"Annabell"_s));
    ASSERT_TRUE(second.WriteString(kSection, u"Spieler2"_s, u"Bert"_s));

    EXPECT_EQ(ReadBytes(NamesPath()),
              "[Namen]\r\nSpieler1=Annabell\r\nComputer2=Robo\r\nSpieler2=Bert\r\n");
    EXPECT_TRUE(messages_.Messages().empty());
}

TEST_F(SharedFilesTest, ANameAnotherGameWroteMeanwhileIsWrittenAgainWhenThisGameChangesIt) {
    // "The same name needs no write" compares with the file as it is now, not as last read.
    ConfigFile first(NamesPath(), messages_);
    ConfigFile second(NamesPath(), messages_);
    ASSERT_TRUE(first.WriteString(kSection, u"Spieler1"_s, u"Anna"_s));
    ASSERT_TRUE(second.WriteString(kSection, u"Spieler1"_s, u"Bert"_s));
    ASSERT_TRUE(first.WriteString(kSection, u"Spieler1"_s, u"Anna"_s));
    EXPECT_EQ(ReadBytes(NamesPath()), "[Namen]\r\nSpieler1=Anna\r\n");
}

}  // namespace
}  // namespace vandrel
