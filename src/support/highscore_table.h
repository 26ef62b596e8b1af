#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstdint>
#include <vector>

#include "support/highscore_entry.h"
#include "support/message_service.h"

namespace vandrel {

inline constexpr int kHighscoreSlotCount = 256;
inline constexpr qsizetype kHighscoreFileSize = kHighscoreSlotCount * kHighscoreRecordSize;

// The highscore list: 256 slots, of which slots 0..LastShown are the ten places, best first. The
// slots behind them are kept and saved but never shown or ranked.
//
// Several games may share the file. A change (a new result, a clear) is saved as read, merge and
// write under a lock file beside the list: the file is read again, the change made to what it
// holds, and the result written whole, so no game writes over another's results. A change that
// could not be saved stays in the list of this game and goes into every later save; the user is
// told once per failing file (again after a save succeeded in between). A file that is there but
// cannot be read (no permission, a read error) is never written over: the user is told once, and
// the changes wait in this game's list until the file can be read again. A link or anything else
// that is not a plain file in the list's place is left alone for the rest of the run, and the
// list lives in memory. A damaged file whose places are out of order is shown in order of points;
// the file itself is rewritten only by the next save.
class HighscoreTable {
public:
    static constexpr int LastShown = 9;

    // Reads "highscore.dat" in the data folder and removes leftovers of saves killed halfway.
    HighscoreTable(const QString& dataFolder, MessageService& messages);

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

    // Saves the changes not yet in the file (see above): all 256 slots, 32256 bytes, replacing
    // the file whole. False when the list could not be saved.
    bool SaveTable();

    // Reads the file again, so that the results other games saved meanwhile show; changes this
    // game could not save yet stay in the list.
    void Reload();

    // The lines of the list as shown: the points of each place without sign, and each name behind
    // a blank with its control characters as blanks.
    QStringList PointsColumn() const;
    QStringList NamesColumn() const;

private:
    struct Change {
        bool clear = false;
        THighscoreEntry entry;  // the new result when not clear
    };

    void ReadFile();
    void ApplyChanges();
    void ReportSaveFailure(const QString& text);

    MessageService& messages_;
    Slots Entries_;
    Slots saved_;  // the file as last read or written
    std::vector<Change> unsaved_;
    QString HighscorePath_;
    bool leftAlone_ = false;
    bool unreadable_ = false;  // the file is there but could not be read: never written over
    bool failureShown_ = false;
};

}  // namespace vandrel
