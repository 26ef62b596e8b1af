#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstdint>

namespace vandrel {

// One place of the highscore list and one record of "highscore.dat", 126 bytes without padding:
//   bytes 0..3     Points, signed 32-bit, least significant byte first
//   bytes 4..44    Name: a length byte 0..40, then up to 40 characters in Windows-1252
//   bytes 45..125  Remark: a length byte 0..80, then up to 80 characters
// Bytes behind a text's length carry no meaning; they are written as zeros.
struct THighscoreEntry {
    int32_t Points = 0;
    QString Name = QStringLiteral("???");
    QString Remark;

    bool operator==(const THighscoreEntry&) const = default;
};

inline constexpr int kHighscoreNameCapacity = 40;
inline constexpr int kHighscoreRemarkCapacity = 80;
inline constexpr qsizetype kHighscoreRecordSize = 126;

// An entry as the file will hold it: the texts cut to their fields, and characters Windows-1252
// cannot hold already shown as "?", so the list reads the same before and after a restart.
THighscoreEntry MakeHighscoreEntry(int32_t points, QStringView name, QStringView remark);

// The 126 bytes of the record.
QByteArray EncodeHighscoreRecord(const THighscoreEntry& entry);

// The entry of a 126-byte record. A length byte beyond its field is read as the full field, so a
// damaged record never reaches into its neighbour.
THighscoreEntry DecodeHighscoreRecord(QByteArrayView record);

}  // namespace vandrel
