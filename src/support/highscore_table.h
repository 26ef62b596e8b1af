#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstdint>

#include "support/highscore_entry.h"

namespace vandrel {

inline constexpr int kHighscoreSlotCount = 256;
inline constexpr qsizetype kHighscoreFileSize = kHighscoreSlotCount * kHighscoreRecordSize;

// The highscore list: 256 slots, of which slots 0..LastShown are the ten places, best first. The
// slots behind them are kept and saved but never shown or ranked. The file is read once when the
// table is made and written whole after every change; its errors are never reported: an
// unreadable file gives the records read so far, an unwritable one leaves the list correct in
// memory for the rest of the run.
class HighscoreTable {
public:
    static constexpr int LastShown = 9;

    // Reads "highscore.dat" in the data folder.
    explicit HighscoreTable(const QString& dataFolder);

    using Slots = std::array<THighscoreEntry, kHighscoreSlotCount>;
    const Slots& Entries() const { return Entries_; }
    const QString& HighscorePath() const { return HighscorePath_; }

    // True when the score beats the last place.
    bool QualifiesForList(int32_t score) const;

    // Ranks a qualifying score behind every entry with the same points, moves the places below it
    // down (the last one drops out), stores the entry with its texts cut to their fields and saves.
    // False, with nothing changed, when the score does not qualify.
    bool InsertScore(int32_t score, QStringView name, QStringView remark = {});

    // Empties all 256 slots and saves.
    void Clear();

    // Writes all 256 slots, 32256 bytes, replacing the file whole. False when it could not.
    bool SaveTable() const;

    // The lines of the list as shown: the points of each place without sign, and each name behind
    // a blank.
    QStringList PointsColumn() const;
    QStringList NamesColumn() const;

private:
    void LoadTable();

    Slots Entries_;
    QString HighscorePath_;
};

}  // namespace vandrel
