/*
 * Converts highscore entries between their strings in memory and fixed 126-byte records.
 * MakeHighscoreEntry shortens a new entry's texts with the same FieldBytes that PutText uses for
 * writing, and HighscoreTable ranks that shortened entry before it saves. Writing and reading
 * share the offsets below, and neither reports an error.
 */
#include "support/highscore_entry.h"

#include <QtGlobal>
#include <algorithm>

#include "support/windows1252.h"

namespace vandrel {

namespace {

constexpr qsizetype kPointsOffset = 0;
constexpr qsizetype kNameOffset = 4;
// 4 + 1 + 40 puts the remark at byte 45, and 45 + 1 + 80 = 126 ends the record without a gap.
constexpr qsizetype kRemarkOffset = kNameOffset + 1 + kHighscoreNameCapacity;
static_assert(kRemarkOffset + 1 + kHighscoreRemarkCapacity == kHighscoreRecordSize);

QByteArray FieldBytes(QStringView text, int capacity) {
    return EncodeWindows1252(text).left(capacity);
}

// A length byte followed by the text's bytes, into a zero-filled field.
void PutText(QByteArray& record, qsizetype offset, QStringView text, int capacity) {
    const QByteArray bytes = FieldBytes(text, capacity);
    record[offset] = static_cast<char>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), record.begin() + offset + 1);
}

QString TakeText(QByteArrayView record, qsizetype offset, int capacity) {
    // Without the step through unsigned char, a length byte of 200 could become -56 and pass the
    // limit; this way it is cut to 40 or 80.
    const int length =
        std::min(static_cast<int>(static_cast<unsigned char>(record[offset])), capacity);
    return DecodeWindows1252(record.sliced(offset + 1, length));
}

}  // namespace

THighscoreEntry MakeHighscoreEntry(int32_t points, QStringView name, QStringView remark) {
    return {
        .Points = points,
        .Name = DecodeWindows1252(FieldBytes(name, kHighscoreNameCapacity)),
        .Remark = DecodeWindows1252(FieldBytes(remark, kHighscoreRemarkCapacity)),
    };
}

QByteArray EncodeHighscoreRecord(const THighscoreEntry& entry) {
    QByteArray record(kHighscoreRecordSize, '\0');
    const auto points = static_cast<uint32_t>(entry.Points);
    for (qsizetype i = 0; i < 4; ++i) {
        // Points of -2 give the bytes FE FF FF FF, whatever the byte order of the machine.
        record[kPointsOffset + i] = static_cast<char>((points >> (8 * i)) & 0xFFu);
    }
    PutText(record, kNameOffset, entry.Name, kHighscoreNameCapacity);
    PutText(record, kRemarkOffset, entry.Remark, kHighscoreRemarkCapacity);
    return record;
}

THighscoreEntry DecodeHighscoreRecord(QByteArrayView record) {
    Q_ASSERT(record.size() == kHighscoreRecordSize);
    uint32_t points = 0;
    for (qsizetype i = 0; i < 4; ++i) {
        points |= uint32_t{static_cast<unsigned char>(record[kPointsOffset + i])} << (8 * i);
    }
    return {
        .Points = static_cast<int32_t>(points),
        .Name = TakeText(record, kNameOffset, kHighscoreNameCapacity),
        .Remark = TakeText(record, kRemarkOffset, kHighscoreRemarkCapacity),
    };
}

}  // namespace vandrel
