// The game's own files under attack: links, FIFOs, devices and folders in their place, endless
// and huge files, two games at once and a save killed halfway. Nothing may be written through a
// link, nothing may block, and nothing the game already knows may be lost.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <future>
#include <vector>

#include "doubles/recording_message_service.h"
#include "support/config_file.h"
#include "support/config_names.h"
#include "support/data_folder.h"
#include "support/highscore_table.h"
#include "test_files.h"

namespace vandrel {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testing::FileSizeLimit;
using testing::ReadBytes;
using testing::WriteBytes;

const QString kSection = QString::fromLatin1(kNamesSection);
const QString kKey = QString::fromLatin1(kKeySpieler1);

// Runs the step on its own thread and fails when it has not finished within a second. A step
// stuck on a FIFO is then freed by opening the FIFO's other end, as often as it blocks again, so
// the test never hangs.
void ExpectFinishesWithinASecond(const std::function<void()>& step, const QString& fifo) {
    // The launch policy forces a real thread; a deferred step would never become ready in the wait
    // below.
    auto done = std::async(std::launch::async, step);
    if (done.wait_for(1s) == std::future_status::ready) {
        // Rethrows in the test's thread whatever exception the step ended with.
        done.get();
        return;
    }
    ADD_FAILURE() << "blocked on " << fifo.toStdString();
    const QByteArray name = QFile::encodeName(fifo);
    // Giving up here would not help: the destructor of a future from std::async waits for its
    // thread, so a blocked step has to be freed first.
    while (done.wait_for(50ms) != std::future_status::ready) {
        // The read end comes first because opening a FIFO for writing with O_NONBLOCK fails while
        // nobody reads it. The reader frees a step stuck opening for writing, the writer one stuck
        // opening for reading; closing both ends then lets a waiting read see the end of the file.
        const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
        const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
        for (const int end : {writer, reader}) {
            if (end >= 0) {
                ::close(end);
            }
        }
    }
}

// dir_ is the game's data folder, outside_ holds what links in it point to, so a write through a
// link shows up as a change in outside_. Tables and config files of one test share messages_, so
// its count covers them together.
class StoredFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(outside_.isValid());
    }

    QString InData(const QString& name) const { return dir_.filePath(name); }
    QString Outside(const QString& name) const { return outside_.filePath(name); }

    void MakeFifo(const QString& path) const {
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }

    QTemporaryDir dir_;
    QTemporaryDir outside_;
    RecordingMessageService messages_;
};

TEST_F(StoredFilesTest, AHighscoreFileLinkedElsewhereIsNeverWrittenThrough) {
    const QByteArray precious = "eine Datei, die dem Spiel nicht gehört\n";
    WriteBytes(Outside(u"precious"_s), precious);
    // QFile::link takes the target first and the name of the link second.
    ASSERT_TRUE(QFile::link(Outside(u"precious"_s), InData(u"highscore.dat"_s)));

    HighscoreTable table(dir_.path(), messages_);
    // InsertScore answers whether the result entered the list, not whether it was saved, so it
    // returns true although the file behind the link stays untouched.
    EXPECT_TRUE(table.InsertScore(7, u"Anna"_s));
    EXPECT_TRUE(table.InsertScore(9, u"Bert"_s));
    table.Clear();
    EXPECT_TRUE(table.InsertScore(3, u"Carla"_s));

    EXPECT_EQ(ReadBytes(Outside(u"precious"_s)), precious);
    EXPECT_TRUE(QFileInfo(InData(u"highscore.dat"_s)).isSymLink()) << "the link stays a link";
    EXPECT_EQ(table.Entries()[0].Name, u"Carla"_s) << "the list goes on in memory";
}

TEST_F(StoredFilesTest, ANamesFileLinkedElsewhereIsNeverWrittenThrough) {
    const QByteArray precious = "[Namen]\r\nSpieler1=Fremd\r\n";
    WriteBytes(Outside(u"precious"_s), precious);
    ASSERT_TRUE(QFile::link(Outside(u"precious"_s), InData(u"vandrel.ini"_s)));

    ConfigFile config(InData(u"vandrel.ini"_s), messages_);
    // Reading comes first, so the writes are tried both by a game that has already looked at the
    // file and with two different names. Their results are dropped: this test only judges the
    // target and the link.
    config.ReadString(kSection, kKey, u"Spieler 1"_s);
    (void)config.WriteString(kSection, kKey, u"Otto"_s);
    (void)config.WriteString(kSection, kKey, u"Ottokar"_s);

    EXPECT_EQ(ReadBytes(Outside(u"precious"_s)), precious);
    EXPECT_TRUE(QFileInfo(InData(u"vandrel.ini"_s)).isSymLink());
}

TEST_F(StoredFilesTest, AFifoInPlaceOfTheHighscoreFileNeverBlocks) {
    // The FIFO stands behind a link here; the names file test below puts one directly in the data
    // folder.
    MakeFifo(Outside(u"fifo"_s));
    ASSERT_TRUE(QFile::link(Outside(u"fifo"_s), InData(u"highscore.dat"_s)));
    ExpectFinishesWithinASecond(
        [&] {
            // Loading and saving both belong in the step, since either could block on opening the
            // FIFO. Capturing by reference is possible because the helper does not return before
            // the step has ended.
            HighscoreTable table(dir_.path(), messages_);
            EXPECT_TRUE(table.InsertScore(4, u"Dora"_s));
        },
        Outside(u"fifo"_s));
    EXPECT_TRUE(QFileInfo(InData(u"highscore.dat"_s)).isSymLink());
    EXPECT_FALSE(QFileInfo(Outside(u"fifo"_s)).isFile()) << "the FIFO is still a FIFO";
}

TEST_F(StoredFilesTest, AFifoAsNamesFileNeverBlocks) {
    MakeFifo(InData(u"vandrel.ini"_s));
    ExpectFinishesWithinASecond(
        [&] {
            ConfigFile config(InData(u"vandrel.ini"_s), messages_);
            // A FIFO holds no names to read, so the default passed in has to come back.
            EXPECT_EQ(config.ReadString(kSection, kKey, u"Spieler 1"_s), u"Spieler 1"_s);
            (void)config.WriteString(kSection, kKey, u"Emil"_s);
        },
        InData(u"vandrel.ini"_s));
    EXPECT_FALSE(QFileInfo(InData(u"vandrel.ini"_s)).isFile()) << "the FIFO is still a FIFO";
}

TEST_F(StoredFilesTest, TwoGamesSavingIntoOneFolderKeepBothResults) {
    // Both tables load before either saves, so neither learns of the other's result from its
    // constructor. The second save has to join 7 with the 5 in the file, and the third adds 6 to
    // both, which gives 7, 6, 5.
    HighscoreTable first(dir_.path(), messages_);
    HighscoreTable second(dir_.path(), messages_);
    ASSERT_TRUE(first.InsertScore(5, u"Erstes Spiel"_s));
    ASSERT_TRUE(second.InsertScore(7, u"Zweites Spiel"_s));
    ASSERT_TRUE(first.InsertScore(6, u"Erstes Spiel, später"_s));

    const HighscoreTable reloaded(dir_.path(), messages_);
    EXPECT_EQ(reloaded.Entries()[0], (THighscoreEntry{7, u"Zweites Spiel"_s, {}}));
    EXPECT_EQ(reloaded.Entries()[1], (THighscoreEntry{6, u"Erstes Spiel, später"_s, {}}));
    EXPECT_EQ(reloaded.Entries()[2], (THighscoreEntry{5, u"Erstes Spiel"_s, {}}));
    EXPECT_EQ(first.Entries(), reloaded.Entries()) << "the saving game sees the merged list";
}

TEST_F(StoredFilesTest, AStaleTemporaryFileOfAKilledSaveIsRemoved) {
    const QString stale = InData(u"highscore.dat.Ab3xYz"_s);
    const QString fresh = InData(u"highscore.dat.Qw7rTz"_s);
    const QString notOurs = InData(u"highscore.dat.backup"_s);
    for (const QString& path : {stale, fresh, notOurs}) {
        WriteBytes(path, "x");
    }
    QFile oldFile(stale);
    // setFileTime works only on an open file. The hour taken off here makes this file stale, while
    // the other two keep the time of their writing just now.
    ASSERT_TRUE(oldFile.open(QIODevice::ReadWrite));
    ASSERT_TRUE(oldFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                    QFileDevice::FileModificationTime));
    oldFile.close();

    // The constructor alone does the clearing; no save is needed for it.
    const HighscoreTable table(dir_.path(), messages_);
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_TRUE(QFile::exists(fresh)) << "a save of another game may be under way";
    EXPECT_TRUE(QFile::exists(notOurs));
}

TEST_F(StoredFilesTest, WithoutAUsableHomeThereIsNoPerUserFolder) {
    // Unset, empty and relative: a relative home would make the data folder depend on the
    // directory the game was started from.
    const std::optional<QString> unusableHomes[] = {std::nullopt, u""_s, u"relative/home"_s};
    // With XDG_DATA_HOME set, HOME would not be asked at all.
    testing::ScopedEnvironment noXdg("XDG_DATA_HOME", std::nullopt);
    for (const auto& home : unusableHomes) {
        testing::ScopedEnvironment scopedHome("HOME", home);
        EXPECT_EQ(PlatformUserDataFolder(), QString()) << home.value_or(u"(unset)"_s).toStdString();
    }
    // The test creates no such folder: the path is formed from the variable without asking the
    // disk.
    testing::ScopedEnvironment realHome("HOME", u"/home/anna"_s);
    EXPECT_EQ(PlatformUserDataFolder(), u"/home/anna/.local/share"_s);
}

// Runs in a child process whose memory is capped far below what an endless or huge file would
// take: reads and writes the names file and ends normally only when nothing was read without
// bound. An alarm ends a child that reads forever where the cap cannot apply (AddressSanitizer
// reserves more address space than any cap).
[[noreturn]] void UseNamesFileWithLittleMemory(const QString& path) {
    // The signal's default action kills the child, and ExitedWithCode(0) does not accept a death
    // by signal.
    alarm(10);
#ifndef __SANITIZE_ADDRESS__
    rlimit memory{};
    // One GiB of address space, a quarter of the 4 GiB file used below, so reading that file whole
    // cannot succeed.
    memory.rlim_cur = memory.rlim_max = rlim_t{1} << 30;
    setrlimit(RLIMIT_AS, &memory);
#endif
    RecordingMessageService messages;
    ConfigFile config(path, messages);
    const bool defaulted = config.ReadString(kSection, kKey, u"Spieler 1"_s) == u"Spieler 1"_s;
    (void)config.WriteString(kSection, kKey, u"Otto"_s);
    // Code 0 needs both the default name and exactly one message; anything else ends with 3. _Exit
    // leaves at once, without destructors or exit handlers.
    std::_Exit(defaulted && messages.Messages().size() == 1 ? 0 : 3);
}

void ExpectBoundedNamesFile(const QString& path) {
    // In this style the child starts the test program afresh and runs the current test up to this
    // point, instead of going on from a fork of a process that may have threads. SetUp therefore
    // runs again there, and the child uses a folder and a names file of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(UseNamesFileWithLittleMemory(path), ::testing::ExitedWithCode(0), "");
}

TEST_F(StoredFilesTest, AnEndlessNamesFileIsNeverReadWithoutBound) {
    // /dev/zero delivers zero bytes without end, so only a limit on the reading itself can stop
    // it.
    ASSERT_TRUE(QFile::link(u"/dev/zero"_s, InData(u"vandrel.ini"_s)));
    ExpectBoundedNamesFile(InData(u"vandrel.ini"_s));
}

TEST_F(StoredFilesTest, AHugeNamesFileIsDamagedNeitherReadNorOverwrittenAndToldOnce) {
    const QString path = InData(u"vandrel.ini"_s);
    {
        QFile huge(path);
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        // The file begins with a valid name, so getting "Spieler 1" below shows that its contents
        // were not used.
        ASSERT_TRUE(huge.write("[Namen]\r\nSpieler1=Riese\r\n") > 0);
        ASSERT_TRUE(huge.resize(qint64{4} << 30)) << "a sparse file of 4 GB";
    }
    ExpectBoundedNamesFile(path);

    ConfigFile config(path, messages_);
    EXPECT_EQ(config.ReadString(kSection, kKey, u"Spieler 1"_s), u"Spieler 1"_s);
    // Succeeds although nothing reaches the disk: with a damaged file the names go on in memory. A
    // file that merely cannot be written gives false instead, as the next test shows.
    EXPECT_TRUE(config.WriteString(kSection, kKey, u"Otto"_s));
    EXPECT_TRUE(config.WriteString(kSection, kKey, u"Ottokar"_s));
    EXPECT_EQ(config.ReadString(kSection, kKey, u"Spieler 1"_s), u"Ottokar"_s)
        << "the names live in memory";
    EXPECT_EQ(QFileInfo(path).size(), qint64{4} << 30);
    // Counts the messages of this process only; those of the child went into its own service.
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_TRUE(messages_.Messages()[0].text.contains(u"beschädigt"_s));
}

TEST_F(StoredFilesTest, AnUnwritableNamesFileIsReportedOnceAndUnchangedNamesAreNotWritten) {
    const QString path = InData(u"vandrel.ini"_s);
    const QByteArray stored = "[Namen]\r\nSpieler1=Anna\r\nComputer2=HAL\r\n";
    WriteBytes(path, stored);
    ConfigFile config(path, messages_);
    // Has to follow WriteBytes, which could not store the names under this limit.
    FileSizeLimit nothingCanBeWritten(0);

    // As at every start: each mode sets the names it has just read.
    for (int start = 0; start < 3; ++start) {
        // With writing impossible, true can only mean that the name was found equal to the stored
        // one and no save was tried.
        EXPECT_TRUE(config.WriteString(kSection, kKey, config.ReadString(kSection, kKey, {})));
        EXPECT_TRUE(config.WriteString(kSection, u"Computer2"_s,
                                       config.ReadString(kSection, u"Computer2"_s, {})));
    }
    EXPECT_TRUE(messages_.Messages().empty()) << "nothing changed, nothing to write";

    // Each text differs from the stored "Anna", so every call really tries to save and fails.
    for (const QString& typed : {u"A"_s, u"An"_s, u"Ann"_s}) {
        EXPECT_FALSE(config.WriteString(kSection, kKey, typed));
    }
    ASSERT_EQ(messages_.Messages().size(), 1u) << "one box, not one per keystroke";
    EXPECT_EQ(messages_.Messages()[0].text, u"Unable to write to "_s + path);
    EXPECT_EQ(ReadBytes(path), stored);
}

TEST_F(StoredFilesTest, ControlCharactersInAStoredNameShowAsBlanksAndTheFileStays) {
    const QString path = InData(u"vandrel.ini"_s);
    // The literal is split after \x0b because a hex escape takes in all hex digits that follow,
    // and the E of "End" is one. The last byte, \x81, also shows as a blank, which is why the
    // expected name ends with one.
    const QByteArray stored =
        "[Namen]\r\nSpieler1=Tab\tBell\x07Vt\x0b"
        "End\x81\r\n";
    WriteBytes(path, stored);
    ConfigFile config(path, messages_);
    const QString shown = config.ReadString(kSection, kKey, {});
    EXPECT_EQ(shown, u"Tab Bell Vt End "_s);
    // The comparison uses the name as shown. Comparing raw text would find a difference and
    // replace the control characters in the file by blanks.
    EXPECT_TRUE(config.WriteString(kSection, kKey, shown));
    EXPECT_EQ(ReadBytes(path), stored) << "the name as shown is the stored name";
}

TEST_F(StoredFilesTest, AReadOnlyFolderGivesOneMessageAndKeepsTheResultsForTheNextSave) {
    HighscoreTable table(dir_.path(), messages_);
    {
        // Lives only in this block, so the saves further down can succeed again.
        FileSizeLimit nothingCanBeWritten(0);
        EXPECT_TRUE(table.InsertScore(5, u"Anna"_s));
        EXPECT_TRUE(table.InsertScore(8, u"Bert"_s));
        // No file exists to reload from, so a plain reload would empty the list; the unsaved 8 and
        // 5 have to outlast it.
        table.Reload();
        EXPECT_EQ(table.Entries()[0].Name, u"Bert"_s) << "the list keeps what it could not save";
        EXPECT_EQ(table.Entries()[1].Name, u"Anna"_s);
    }
    EXPECT_FALSE(QFile::exists(InData(u"highscore.dat"_s)));
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].kind, RecordingMessageService::Kind::Information);
    EXPECT_TRUE(messages_.Messages()[0].text.startsWith(
        u"Die Bestenliste konnte nicht gespeichert werden: "_s + InData(u"highscore.dat"_s)));

    // Another game saved meanwhile; once the folder takes writes again, both lists meet.
    HighscoreTable other(dir_.path(), messages_);
    ASSERT_TRUE(other.InsertScore(6, u"Carla"_s));
    ASSERT_TRUE(table.InsertScore(2, u"Dora"_s));
    const HighscoreTable reloaded(dir_.path(), messages_);
    QStringList names;
    for (int place = 0; place < 5; ++place) {
        names.append(reloaded.Entries()[static_cast<std::size_t>(place)].Name);
    }
    EXPECT_EQ(names, QStringList({u"Bert"_s, u"Carla"_s, u"Anna"_s, u"Dora"_s, u"???"_s}));
    EXPECT_EQ(messages_.Messages().size(), 1u);
}

TEST_F(StoredFilesTest, ADamagedFilesPlacesShowInOrderOfPointsAndTheFileWaitsForTheNextSave) {
    QByteArray file;
    // The order 3, 9, 0, 9 is not one of falling points. The two nines keep their order from the
    // file, and the line break inside a name shows as two blanks, one for each character.
    for (const auto& [points, name] : std::vector<std::pair<int32_t, QString>>{
             {3, u"Drei"_s}, {9, u"Neun\r\nZeile"_s}, {0, u"???"_s}, {9, u"Neun B"_s}}) {
        file += EncodeHighscoreRecord({points, name, {}});
    }
    WriteBytes(InData(u"highscore.dat"_s), file);
    HighscoreTable table(dir_.path(), messages_);
    EXPECT_EQ(table.PointsColumn().mid(0, 4), QStringList({u"9"_s, u"9"_s, u"3"_s, u"0"_s}));
    EXPECT_EQ(table.NamesColumn().mid(0, 3),
              QStringList({u" Neun  Zeile"_s, u" Neun B"_s, u" Drei"_s}));
    // Loading sorts the list in memory only, so the bytes on disk are still the old ones.
    EXPECT_EQ(ReadBytes(InData(u"highscore.dat"_s)), file);

    ASSERT_TRUE(table.InsertScore(4, u"Vier"_s));
    const QByteArray saved = ReadBytes(InData(u"highscore.dat"_s));
    // A record takes 126 bytes, so place n starts at byte (n - 1) * 126. The new 4 lands behind
    // the two nines at byte 252 and moves the 3 to byte 378, which shows that the save wrote the
    // sorted list.
    EXPECT_EQ(saved.mid(2 * 126, 126), EncodeHighscoreRecord({4, u"Vier"_s, {}}));
    EXPECT_EQ(saved.mid(3 * 126, 126), EncodeHighscoreRecord({3, u"Drei"_s, {}}));
}

}  // namespace
}  // namespace vandrel
