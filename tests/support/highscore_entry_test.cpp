/*
 * Pins down the byte layout of one highscore record and how entries pass through it. A record
 * holds four bytes of points, a length byte with 40 bytes of name, and a length byte with 80 bytes
 * of remark, so the lengths sit at offsets 4 and 45. The tests encode an entry, damage chosen
 * bytes where needed, and decode it again.
 */
#include "support/highscore_entry.h"

#include <gtest/gtest.h>

namespace vandrel {
namespace {

using namespace Qt::StringLiterals;

QByteArray Record(int32_t points, QByteArray name, QByteArray remark) {
    return EncodeHighscoreRecord({points, QString::fromLatin1(name), QString::fromLatin1(remark)});
}

TEST(HighscoreEntryTest, RecordLayoutIs126BytesWithLengthBytes) {
    const QByteArray record = EncodeHighscoreRecord({258, u"Jörg"_s, u"gut"_s});
    ASSERT_EQ(record.size(), 126);
    // The lowest byte comes first: 258 is 1 * 256 + 2, hence 02 01 00 00.
    EXPECT_EQ(record.left(4), QByteArray("\x02\x01\x00\x00", 4));
    EXPECT_EQ(record.mid(4, 5), QByteArray("\x04J\xF6rg"));
    // The unused rest of a field is zeroed: 40 - 4 = 36 bytes here, 80 - 3 = 77 behind the remark.
    EXPECT_EQ(record.mid(9, 36), QByteArray(36, '\0'));
    EXPECT_EQ(record.mid(45, 4), QByteArray("\x03gut"));
    EXPECT_EQ(record.mid(49), QByteArray(77, '\0'));
}

TEST(HighscoreEntryTest, PointsKeepTheirSignAndRange) {
    for (const int32_t points : {0, 1, -1, 7, 123456789, INT32_MIN, INT32_MAX}) {
        const THighscoreEntry entry{points, u"x"_s, {}};
        EXPECT_EQ(DecodeHighscoreRecord(EncodeHighscoreRecord(entry)), entry) << points;
    }
    EXPECT_EQ(Record(-2, "", "").left(4), QByteArray("\xFE\xFF\xFF\xFF"));
}

TEST(HighscoreEntryTest, LengthBytesBeyondTheirFieldsAreClamped) {
    // Both fields are filled to the brim, so a clamped length gives back exactly 40 and 80
    // characters.
    QByteArray record = Record(5, QByteArray(40, 'N'), QByteArray(80, 'R'));
    record[4] = static_cast<char>(200);
    record[45] = static_cast<char>(255);
    const THighscoreEntry entry = DecodeHighscoreRecord(record);
    EXPECT_EQ(entry.Name, QString(40, u'N'));
    EXPECT_EQ(entry.Remark, QString(80, u'R'));

    record[4] = 41;  // one too many would reach the remark's length byte
    EXPECT_EQ(DecodeHighscoreRecord(record).Name, QString(40, u'N'));
}

TEST(HighscoreEntryTest, BytesBehindTheLengthAreIgnored) {
    QByteArray record = Record(9, "Eva", "");
    // "Eva" takes bytes 5 to 7, so the filler covers the other 37 bytes of the name field, up to
    // byte 44.
    record.replace(8, 37, QByteArray(37, 'X'));
    record.replace(46, 80, QByteArray(80, 'Y'));
    EXPECT_EQ(DecodeHighscoreRecord(record), (THighscoreEntry{9, u"Eva"_s, u""_s}));
}

TEST(HighscoreEntryTest, MadeEntriesHoldWhatTheFileWillHold) {
    const THighscoreEntry entry =
        MakeHighscoreEntry(3, QString(45, u'ä'), u"Łódź "_s + QString(90, u'x'));
    EXPECT_EQ(entry.Name, QString(40, u'ä'));
    // Ł and ź have no place in Windows-1252 and become question marks, while ó stays. These five
    // characters leave room for 75 of the 90 x.
    EXPECT_EQ(entry.Remark, u"?ód? "_s + QString(75, u'x'));
    EXPECT_EQ(DecodeHighscoreRecord(EncodeHighscoreRecord(entry)), entry);
}

TEST(HighscoreEntryTest, AnEmptyEntryIsZeroPointsForNobody) {
    const THighscoreEntry empty;
    EXPECT_EQ(empty.Points, 0);
    EXPECT_EQ(empty.Name, u"???"_s);
    EXPECT_TRUE(empty.Remark.isEmpty());
}

}  // namespace
}  // namespace vandrel
