/*
 * Runs the highscore table against a real highscore.dat in a temporary folder. The file has 256
 * slots of 126 bytes, of which the first ten form the ranked list and the others are carried along
 * unranked. Tests prepare the file as raw bytes, load a table, insert or clear, and then compare
 * the entries in memory with the bytes on disk. InsertScore and Clear save on their own, so a
 * second Load shows what was really stored.
 */
#include "support/highscore_table.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "doubles/recording_message_service.h"
#include "support/windows1252.h"
#include "test_files.h"

namespace vandrel {
namespace {

using namespace Qt::StringLiterals;
using testing::ReadBytes;
using testing::WriteBytes;

QByteArray Records(std::initializer_list<THighscoreEntry> entries) {
    QByteArray bytes;
    for (const THighscoreEntry& entry : entries) {
        bytes += EncodeHighscoreRecord(entry);
    }
    return bytes;
}

QByteArray EmptyRecords(int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        bytes += EncodeHighscoreRecord({});
    }
    return bytes;
}

class HighscoreTableTest : public ::testing::Test {
protected:
    QString FilePath() const { return dir_.filePath(u"highscore.dat"_s); }
    // Builds a new table from the disk on each call, so nothing held in memory by an earlier table
    // can hide a missing save.
    HighscoreTable Load() { return HighscoreTable(dir_.path(), messages_); }

    static std::vector<int32_t> ListPoints(const HighscoreTable& table) {
        std::vector<int32_t> points;
        // LastShown is the index of the last ranked place, not a count, hence the inclusive
        // comparison.
        for (int place = 0; place <= HighscoreTable::LastShown; ++place) {
            points.push_back(table.Entries()[static_cast<std::size_t>(place)].Points);
        }
        return points;
    }

    QTemporaryDir dir_;
    RecordingMessageService messages_;
};

TEST_F(HighscoreTableTest, WithoutAFileTheListShowsTenEmptyPlaces) {
    const HighscoreTable table = Load();
    EXPECT_EQ(table.HighscorePath(), FilePath());
    EXPECT_EQ(table.PointsColumn(), QStringList(10, u"0"_s));
    // The names column puts a blank before each name; the entries themselves do not contain it.
    EXPECT_EQ(table.NamesColumn(), QStringList(10, u" ???"_s));
    EXPECT_FALSE(QFile::exists(FilePath())) << "loading never creates the file";
}

TEST_F(HighscoreTableTest, EqualScoresRankInOrderOfArrival) {
    HighscoreTable table = Load();
    EXPECT_TRUE(table.InsertScore(5, u"Erste Fünf"_s));
    EXPECT_TRUE(table.InsertScore(7, u"Sieben"_s));
    EXPECT_TRUE(table.InsertScore(5, u"Zweite Fünf"_s));
    // The second 5 is placed behind the first, since a new score passes just those it exceeds.
    EXPECT_EQ(table.NamesColumn().mid(0, 4),
              QStringList({u" Sieben"_s, u" Erste Fünf"_s, u" Zweite Fünf"_s, u" ???"_s}));
    EXPECT_EQ(table.PointsColumn().mid(0, 4), QStringList({u"7"_s, u"5"_s, u"5"_s, u"0"_s}));
}

TEST_F(HighscoreTableTest, AScoreMustBeatTheTenthPlace) {
    HighscoreTable table = Load();
    EXPECT_FALSE(table.QualifiesForList(0));
    EXPECT_TRUE(table.QualifiesForList(1)) << "a first game of one turn enters the empty list";
    // Fills the ten places with 20 down to 11, so 11 is the score to beat from here on.
    for (int32_t score = 20; score > 10; --score) {
        ASSERT_TRUE(table.InsertScore(score, QString::number(score)));
    }
    const QByteArray saved = ReadBytes(FilePath());

    EXPECT_FALSE(table.QualifiesForList(11));
    EXPECT_FALSE(table.InsertScore(11, u"gleich"_s));
    EXPECT_EQ(ReadBytes(FilePath()), saved) << "a refused score saves nothing";

    EXPECT_TRUE(table.InsertScore(12, u"knapp"_s));
    EXPECT_EQ(ListPoints(table), (std::vector<int32_t>{20, 19, 18, 17, 16, 15, 14, 13, 12, 12}));
    EXPECT_EQ(table.Entries()[8].Name, u"12"_s) << "the old 12 stays ahead";
    EXPECT_EQ(table.Entries()[9].Name, u"knapp"_s);
    // The entry pushed off place ten is discarded. It must not slide into slot 10, which does not
    // belong to the list.
    EXPECT_EQ(table.Entries()[10], THighscoreEntry{}) << "the 11 dropped out of the list";
}

TEST_F(HighscoreTableTest, InsertingShiftsOnlyTheListAndSavesIt) {
    QByteArray file = EmptyRecords(256);
    // Slot 10 is the first one behind the list. Its 99 points would win easily if ranking looked
    // beyond the tenth place.
    file.replace(10 * 126, 126, EncodeHighscoreRecord({99, u"verborgen"_s, u"Slot 10"_s}));
    file.replace(0, 126, EncodeHighscoreRecord({4, u"Vier"_s, {}}));
    WriteBytes(FilePath(), file);

    HighscoreTable table = Load();
    ASSERT_TRUE(table.InsertScore(6, u"Sechs"_s));
    EXPECT_EQ(table.Entries()[0].Name, u"Sechs"_s);
    EXPECT_EQ(table.Entries()[1].Name, u"Vier"_s);
    EXPECT_EQ(table.Entries()[10].Points, 99) << "slots behind the list are never ranked";

    // No SaveTable call comes before this, so equal entries prove that the insertion wrote all
    // slots, the hidden one included.
    const HighscoreTable reloaded = Load();
    EXPECT_EQ(reloaded.Entries(), table.Entries());
}

TEST_F(HighscoreTableTest, NamesAreCutTo40CharactersAndShownWithoutSign) {
    HighscoreTable table = Load();
    // The first part has 34 characters, so the cut at 40 keeps "ABCDEF" of the second.
    const QString longName = u"Größenwahnsinnige Würfelspielerin "_s + u"ABCDEFGHIJK"_s;
    ASSERT_EQ(longName.size(), 45);
    ASSERT_TRUE(table.InsertScore(3, longName));
    EXPECT_EQ(table.Entries()[0].Name, longName.left(40));
    EXPECT_EQ(Load().Entries()[0].Name, longName.left(40));
    EXPECT_EQ(Load().NamesColumn()[0], u" "_s + longName.left(40));

    // Negative points rank below the zeros of the empty places and so end up at indexes 8 and 9.
    // The magnitude of INT32_MIN is 2147483648, one more than int32_t can hold, so the sign cannot
    // be dropped by negating in that type.
    WriteBytes(FilePath(), Records({{-7, u"negativ"_s, {}}, {INT32_MIN, u"min"_s, {}}}));
    EXPECT_EQ(Load().PointsColumn().mid(8, 2), QStringList({u"7"_s, u"2147483648"_s}))
        << "below the eight empty places";
}

TEST_F(HighscoreTableTest, ClearingWritesAFullFileOfEmptyEntries) {
    WriteBytes(FilePath(), Records({{8, u"Acht"_s, u"x"_s}}));
    HighscoreTable table = Load();
    table.Clear();
    EXPECT_EQ(ReadBytes(FilePath()), EmptyRecords(256));
    EXPECT_EQ(ReadBytes(FilePath()).size(), kHighscoreFileSize);
    EXPECT_EQ(table.Entries()[0], THighscoreEntry{});
}

TEST_F(HighscoreTableTest, AFullFileMakesAByteExactRoundTrip) {
    QByteArray file;
    for (int slot = 0; slot < 256; ++slot) {
        QByteArray name;
        for (int i = 0; i < slot % 41; ++i) {
            // Also yields bytes to which Windows-1252 assigns no character: slot 11 with i = 4
            // gives 77 + 52 = 129, or 81 in hex. Decoding and encoding must bring these back
            // unchanged too.
            name.append(static_cast<char>((slot * 7 + i * 13) % 256));
        }
        // Points fall by 1000 per slot and turn negative at slot 78, so the list is already in
        // order and ranking it moves nothing. Name and remark lengths run through 0 to 40 and 0 to
        // 80, both limits included.
        file += EncodeHighscoreRecord(
            {77777 - slot * 1000, DecodeWindows1252(name), QString(slot % 81, u'é')});
    }
    ASSERT_EQ(file.size(), kHighscoreFileSize);
    WriteBytes(FilePath(), file);
    ASSERT_TRUE(Load().SaveTable());
    EXPECT_EQ(ReadBytes(FilePath()), file);
}

// A file content and the number of leading records that must survive loading it.
struct DamagedFile {
    const char* name;
    QByteArray bytes;
    int wholeRecords;
};

TEST_F(HighscoreTableTest, DamagedFilesKeepEveryWholeRecordBeforeTheDamage) {
    const QByteArray three = Records({{9, u"A"_s, {}}, {8, u"B"_s, {}}, {7, u"C"_s, {}}});
    // The last case puts real scores behind 256 empty records; slot 0 must still be empty, which
    // shows that the surplus is not read.
    const DamagedFile cases[] = {
        {"empty", QByteArray(), 0},
        {"shorter than one record", three.left(125), 0},
        {"three records", three, 3},
        {"incomplete last record", three + three.left(60), 3},
        {"longer than 256 records", EmptyRecords(256) + three, 256},
    };
    for (const auto& c : cases) {
        WriteBytes(FilePath(), c.bytes);
        HighscoreTable table = Load();
        for (int slot = 0; slot < 3; ++slot) {
            const THighscoreEntry expected =
                slot < c.wholeRecords ? DecodeHighscoreRecord(c.bytes.mid(slot * 126, 126))
                                      : THighscoreEntry{};
            EXPECT_EQ(table.Entries()[static_cast<std::size_t>(slot)], expected)
                << c.name << ", slot " << slot;
        }
        // Saving brings a file of whatever length to the full 256 slots, while the whole records
        // keep their bytes.
        ASSERT_TRUE(table.SaveTable()) << c.name;
        const QByteArray saved = ReadBytes(FilePath());
        EXPECT_EQ(saved.size(), kHighscoreFileSize) << c.name;
        EXPECT_EQ(saved.left(126 * c.wholeRecords), c.bytes.left(126 * c.wholeRecords)) << c.name;
    }
}

TEST_F(HighscoreTableTest, OverlongLengthBytesStayInsideTheirRecord) {
    QByteArray file = Records({{5, QString(40, u'n'), QString(80, u'r')}, {4, u"Zwei"_s, {}}});
    file[4] = static_cast<char>(255);
    // A remark of 81 characters would take in byte 126, the first byte of the next record's
    // points.
    file[45] = static_cast<char>(81);
    WriteBytes(FilePath(), file);
    const HighscoreTable table = Load();
    EXPECT_EQ(table.Entries()[0].Name, QString(40, u'n'));
    EXPECT_EQ(table.Entries()[0].Remark, QString(80, u'r'));
    EXPECT_EQ(table.Entries()[1], (THighscoreEntry{4, u"Zwei"_s, {}}));
}

TEST_F(HighscoreTableTest, UnreadableFileGivesAnEmptyList) {
    // A folder bearing the file's name exists but cannot be read as a file.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(u"highscore.dat"_s));
    const HighscoreTable table = Load();
    EXPECT_EQ(table.Entries()[0], THighscoreEntry{});
}

TEST_F(HighscoreTableTest, UnwritableFileKeepsTheListInMemory) {
    WriteBytes(dir_.filePath(u"file"_s), "x");
    // The table's folder is a regular file, so saving must fail. InsertScore still returns true,
    // because its result tells whether the score entered the list and not whether it reached the
    // disk.
    HighscoreTable table(dir_.filePath(u"file"_s), messages_);
    EXPECT_TRUE(table.InsertScore(3, u"Otto"_s));
    EXPECT_FALSE(table.SaveTable());
    EXPECT_EQ(table.Entries()[0], (THighscoreEntry{3, u"Otto"_s, {}}));
}

}  // namespace
}  // namespace vandrel
