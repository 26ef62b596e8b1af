#include "support/highscore_table.h"

#include <QDir>
#include <algorithm>
#include <cstdlib>

#include "support/file_lock.h"
#include "support/path_text.h"
#include "support/printable_text.h"
#include "support/stored_file.h"
#include "support/whole_file.h"

namespace vandrel {

namespace {

constexpr std::size_t kLastPlace = HighscoreTable::LastShown;

using Slots = HighscoreTable::Slots;

// A damaged file's order is not trusted: its places are shown best first, equal points in file
// order. The slots behind the list are left as they are.
void SortPlaces(Slots& list) {
    std::stable_sort(
        list.begin(), list.begin() + kLastPlace + 1,
        [](const THighscoreEntry& a, const THighscoreEntry& b) { return a.Points > b.Points; });
}

// Ranks the entry behind every place with the same points; the last place drops out. Slots above
// the list are not touched. Nothing happens when it does not beat the last place.
void RankEntry(Slots& list, const THighscoreEntry& entry) {
    if (!(list[kLastPlace].Points < entry.Points)) {
        return;
    }
    std::size_t place = 0;
    while (!(list[place].Points < entry.Points)) {
        ++place;
    }
    for (std::size_t i = kLastPlace; i > place; --i) {
        list[i] = list[i - 1];
    }
    list[place] = entry;
}

QString TillTheEnd() {
    return QStringLiteral("\nDie neuen Einträge gelten nur, bis das Spiel beendet wird.");
}

}  // namespace

HighscoreTable::HighscoreTable(const QString& dataFolder, MessageService& messages)
    : messages_(messages), HighscorePath_(JoinPath(dataFolder, QStringLiteral("highscore.dat"))) {
    RemoveStaleSaveLeftovers(HighscorePath_);
    ReadFile();
    ApplyChanges();
}

void HighscoreTable::ReadFile() {
    if (leftAlone_) {
        return;
    }
    const StoredFileContents contents = ReadStoredFile(HighscorePath_, kHighscoreFileSize);
    switch (contents.outcome) {
        case StoredFileContents::Outcome::Missing:
            unreadable_ = false;
            saved_.fill(THighscoreEntry{});
            return;
        case StoredFileContents::Outcome::Unreadable:
            // The results in it are not lost by a save: the file is kept until it can be read
            // again, and what was read before stays in the list.
            unreadable_ = true;
            if (!failureShown_) {
                failureShown_ = true;
                messages_.ShowInformation(
                    QStringLiteral("Die Bestenliste ") + QDir::toNativeSeparators(HighscorePath_) +
                    QStringLiteral(
                        " kann nicht gelesen werden. Das Spiel überschreibt sie nicht.") +
                    TillTheEnd());
            }
            return;
        case StoredFileContents::Outcome::Foreign:
            leftAlone_ = true;
            messages_.ShowInformation(
                QStringLiteral("Die Bestenliste ") + QDir::toNativeSeparators(HighscorePath_) +
                QStringLiteral(" ist keine gewöhnliche Datei. Das Spiel liest und schreibt sie "
                               "nicht.") +
                TillTheEnd());
            return;
        case StoredFileContents::Outcome::Read:
            unreadable_ = false;
            break;
    }
    // Whole records only: an incomplete last record and anything beyond 256 records are dropped,
    // and the next save writes a clean file.
    saved_.fill(THighscoreEntry{});
    const qsizetype wholeRecords = contents.bytes.size() / kHighscoreRecordSize;
    for (qsizetype i = 0; i < wholeRecords; ++i) {
        saved_[static_cast<std::size_t>(i)] = DecodeHighscoreRecord(
            QByteArrayView(contents.bytes).sliced(i * kHighscoreRecordSize, kHighscoreRecordSize));
    }
    SortPlaces(saved_);
}

void HighscoreTable::ApplyChanges() {
    Entries_ = saved_;
    for (const Change& change : unsaved_) {
        if (change.clear) {
            Entries_.fill(THighscoreEntry{});
        } else {
            RankEntry(Entries_, change.entry);
        }
    }
}

void HighscoreTable::Reload() {
    ReadFile();
    ApplyChanges();
}

bool HighscoreTable::QualifiesForList(int32_t score) const {
    return Entries_[kLastPlace].Points < score;
}

bool HighscoreTable::InsertScore(int32_t score, QStringView name, QStringView remark) {
    if (!QualifiesForList(score)) {
        return false;
    }
    unsaved_.push_back({.clear = false, .entry = MakeHighscoreEntry(score, name, remark)});
    RankEntry(Entries_, unsaved_.back().entry);
    SaveTable();
    return true;
}

void HighscoreTable::Clear() {
    // Whatever was not saved before is cleared as well.
    unsaved_.assign(1, Change{.clear = true, .entry = {}});
    Entries_.fill(THighscoreEntry{});
    SaveTable();
}

void HighscoreTable::ReportSaveFailure(const QString& text) {
    if (!failureShown_) {
        failureShown_ = true;
        messages_.ShowInformation(text);
    }
}

bool HighscoreTable::SaveTable() {
    if (leftAlone_) {
        return false;
    }
    const QString failed = QStringLiteral("Die Bestenliste konnte nicht gespeichert werden: ") +
                           QDir::toNativeSeparators(HighscorePath_) + TillTheEnd();
    FileLock lock(HighscorePath_ + QStringLiteral(".lock"));
    if (!lock.TryLock(kSaveLockWaitMilliseconds)) {
        ReportSaveFailure(failed);
        return false;
    }
    // Under the lock, the file is what the other games saved: merge into it.
    Reload();
    if (leftAlone_) {
        return false;
    }
    if (unreadable_) {
        ReportSaveFailure(failed);
        return false;
    }
    QByteArray bytes;
    bytes.reserve(kHighscoreFileSize);
    for (const THighscoreEntry& entry : Entries_) {
        bytes += EncodeHighscoreRecord(entry);
    }
    switch (ReplaceFileContents(HighscorePath_, bytes)) {
        case SaveResult::Saved:
            saved_ = Entries_;
            unsaved_.clear();
            failureShown_ = false;
            return true;
        case SaveResult::Foreign:  // something took the file's place since it was read
        case SaveResult::Failed:
            ReportSaveFailure(failed);
            return false;
    }
    return false;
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
        lines.append(u' ' + PrintableText(Entries_[place].Name));
    }
    return lines;
}

}  // namespace vandrel
