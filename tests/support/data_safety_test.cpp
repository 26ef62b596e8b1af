// A save that fails midway (here: the disk allows only a few bytes more) must leave the old file
// exactly as it was, never truncated or half written.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "doubles/recording_message_service.h"
#include "support/config_file.h"
#include "support/highscore_table.h"
#include "test_files.h"

namespace vandrel {
namespace {

using namespace Qt::StringLiterals;
using testing::FileSizeLimit;
using testing::ReadBytes;
using testing::WriteBytes;

// The files of the folder but the lock files, which stay beside the files they lock.
QStringList FilesBesideTheLocks(const QString& folder) {
    QStringList files = QDir(folder).entryList(QDir::Files);
    files.removeIf([](const QString& name) { return name.endsWith(u".lock"_s); });
    return files;
}

TEST(DataSafety, AFailedHighscoreSaveKeepsTheOldFile) {
    QTemporaryDir dir;
    RecordingMessageService messages;
    {
        // The block ends this table before its file is read, so the bytes kept as the old state
        // are final and the second table opens on a finished file.
        HighscoreTable table(dir.path(), messages);
        ASSERT_TRUE(table.InsertScore(12, u"Jürgen"_s, u"erste Runde"_s));
    }
    const QString path = dir.filePath(u"highscore.dat"_s);
    const QByteArray before = ReadBytes(path);
    ASSERT_EQ(before.size(), kHighscoreFileSize);

    HighscoreTable table(dir.path(), messages);
    {
        // The limit holds until the end of the block and has to stay below kHighscoreFileSize, or
        // the save would succeed.
        FileSizeLimit limit(4096);
        EXPECT_TRUE(table.InsertScore(30, u"Anna"_s)) << "the list itself takes the score";
        EXPECT_FALSE(table.SaveTable());
    }
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(FilesBesideTheLocks(dir.path()), QStringList{u"highscore.dat"_s})
        << "no half-written temporary file stays behind";
    // Anna's 30 stands before Jürgen's 12 although the save failed: the failure takes nothing back
    // from the list in memory.
    EXPECT_EQ(table.Entries()[0].Name, u"Anna"_s);
    EXPECT_TRUE(table.SaveTable()) << "once there is room again, the save succeeds";
    // A new table knows only what is on the disk, so this shows that the second save reached the
    // file.
    EXPECT_EQ(HighscoreTable(dir.path(), messages).Entries()[0].Name, u"Anna"_s);
}

TEST(DataSafety, AFailedNamesWriteKeepsTheOldFileAndSaysSo) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"vandrel.ini"_s);
    QByteArray before = "[Namen]\r\nSpieler1=Anna\r\n[Fenster]\r\n";
    // The loop adds 3490 bytes to the 35 before it. A file of 3525 bytes cannot be rewritten
    // within the 1024 allowed below, so the write has to fail.
    for (int i = 0; i < 100; ++i) {
        before += "Eintrag" + QByteArray::number(i) + "=ein etwas l\xe4ngerer Wert\r\n";
    }
    WriteBytes(path, before);

    RecordingMessageService messages;
    ConfigFile config(path, messages);
    {
        FileSizeLimit limit(1024);
        EXPECT_FALSE(config.WriteString(u"Namen"_s, u"Spieler1"_s, u"Bernd"_s));
    }
    EXPECT_EQ(ReadBytes(path), before);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text,
              u"Unable to write to "_s + QDir::toNativeSeparators(path));
    EXPECT_EQ(FilesBesideTheLocks(dir.path()), QStringList{u"vandrel.ini"_s});
    // The refused value must not stay behind in the object either: reading still gives the name
    // from the file.
    EXPECT_EQ(config.ReadString(u"Namen"_s, u"Spieler1"_s, {}), u"Anna"_s);
}

}  // namespace
}  // namespace vandrel
