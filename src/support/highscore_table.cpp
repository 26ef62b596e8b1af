#include "support/highscore_table.h"

#include <QFile>
#include <cstdlib>

#include "support/path_text.h"
#include "support/whole_file.h"

namespace vandrel {

namespace {

constexpr std::size_t kLastPlace = HighscoreTable::LastShown;

}  // namespace

HighscoreTable::HighscoreTable(const QString& dataFolder)
    : HighscorePath_(JoinPath(dataFolder, QStringLiteral("highscore.dat"))) {
    LoadTable();
}

void HighscoreTable::LoadTable() {
    QFile file(HighscorePath_);
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    // Whole records only: an incomplete last record and anything beyond 256 records are dropped,
    // and the next save writes a clean file.
    for (THighscoreEntry& entry : Entries_) {
        const QByteArray record = file.read(kHighscoreRecordSize);
        if (record.size() < kHighscoreRecordSize) {
            return;
        }
        entry = DecodeHighscoreRecord(record);
    }
}

bool HighscoreTable::QualifiesForList(int32_t score) const {
    return Entries_[kLastPlace].Points < score;
}

bool HighscoreTable::InsertScore(int32_t score, QStringView name, QStringView remark) {
    if (!QualifiesForList(score)) {
        return false;
    }
    // The first place it beats; equal points stay ahead. Qualifying guarantees one up to
    // kLastPlace.
    std::size_t place = 0;
    while (!(Entries_[place].Points < score)) {
        ++place;
    }
    for (std::size_t i = kLastPlace; i > place; --i) {
        Entries_[i] = Entries_[i - 1];
    }
    Entries_[place] = MakeHighscoreEntry(score, name, remark);
    SaveTable();
    return true;
}

void HighscoreTable::Clear() {
    Entries_.fill(THighscoreEntry{});
    SaveTable();
}

bool HighscoreTable::SaveTable() const {
    QByteArray bytes;
    bytes.reserve(kHighscoreFileSize);
    for (const THighscoreEntry& entry : Entries_) {
        bytes += EncodeHighscoreRecord(entry);
    }
    return ReplaceFileContents(HighscorePath_, bytes);
}

QStringList HighscoreTable::PointsColumn() const {
    QStringList lines;
    for (std::size_t place = 0; place <= kLastPlace; ++place) {
        // Widened first: the file may hold the smallest 32-bit value, whose negation overflows.
        const auto points = std::llabs(Entries_[place].Points);
        lines.append(QString::number(points));
    }
    return lines;
}

QStringList HighscoreTable::NamesColumn() const {
    QStringList lines;
    for (std::size_t place = 0; place <= kLastPlace; ++place) {
        lines.append(u' ' + Entries_[place].Name);
    }
    return lines;
}

}  // namespace vandrel
