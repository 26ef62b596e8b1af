#pragma once

#include <QString>
#include <optional>
#include <utility>

#include "play/record/game_record.h"
#include "play/record/game_record_text.h"

namespace vandrel {

// A game record as a file. The data folder keeps two: the game in progress, saved after every
// finished action so that the next start can resume it, and the last game that ended. The player
// keeps any other where he wants (the ending below).
QString GameInProgressPath(const QString& dataFolder);
QString LastFinishedGamePath(const QString& dataFolder);

// The ending of a record's file name, and the file dialogs' filter for it.
QString GameRecordSuffix();
QString GameRecordFileFilter();

struct GameRecordFileReading {
    std::optional<GameRecord> record;
    // The record replayed to its end while it was checked: the game to take up.
    ReplayedGame game;
    bool missing = false;  // no file there: nothing to resume, nothing damaged
    // Why there is no record, in German, naming the file; empty when it was read.
    QString error;
};

// Reads and replays a record, once. Only a plain file is read, at most a record's largest size,
// without blocking: a link, a FIFO, a device or a folder in its place, a file too large, a text
// that is no UTF-8 or no record, or events that do not fit the game give no record and the reason.
// Reading changes nothing on the disk.
GameRecordFileReading ReadGameRecordFile(const QString& path);

// Whether a save takes a lock beside the file ("<name>.lock"), which stays there. The data
// folder's records need one: two games may share the folder. A file the player chose for himself
// is written without one, so that his folder holds only what he saved.
enum class GameRecordLock : uint8_t { BesideFile, None };

struct GameRecordFileSaving {
    bool saved = false;
    QString error;  // why it was not saved, in German, naming the file
};

// Replaces the file by the record as a whole (see ReplaceFileContents: a save killed midway leaves
// the old file; never through a link, never into a system folder). A record that would not read
// back (beyond the reader's limits, or events the game refuses) is not written: the reader would
// refuse it at the next start, so the file keeps the last record that reads. Leftovers of saves
// killed halfway are the caller's to remove at start (RemoveStaleSaveLeftovers).
[[nodiscard]] GameRecordFileSaving SaveGameRecordFile(const QString& path, const GameRecord& record,
                                                      GameRecordLock lock);

// A file that one game is saved into again and again as its record grows (the game in progress,
// after every action): each save writes the whole file as SaveGameRecordFile does, but checks
// only the events that came since the last save.
class GameRecordFile {
public:
    GameRecordFile(QString path, GameRecordLock lock) : path_(std::move(path)), lock_(lock) {}

    [[nodiscard]] GameRecordFileSaving Save(const GameRecord& record);

private:
    QString path_;
    GameRecordLock lock_;
    GameRecordText text_;
};

struct GameRecordSetAside {
    enum class Outcome : uint8_t {
        Moved,    // the file is now at `path`
        Missing,  // no file there
        Foreign,  // a link, a FIFO, a folder: left alone (no save writes there either)
        Failed,   // the file stays where it was; `error` says why, in German, naming it
    };
    Outcome outcome = Outcome::Failed;
    QString path;
    QString error;
};

// The name beside a kept record that a record refused at the start is moved to:
// "<name>-nicht-fortsetzbar.vandrel", with "-2", "-3", … for the second and later ones.
QString SetAsideGameRecordPath(const QString& path, int number);

// Moves the data folder's record that the game will not resume (damaged, of a later version, not
// readable) out of the way of the new game's saves, under the save's lock, to the first free name
// of SetAsideGameRecordPath: never over another file. Only a plain file is moved.
[[nodiscard]] GameRecordSetAside SetAsideGameRecordFile(const QString& path);

// Removes the data folder's record (the game in progress, once it has ended) under the save's
// lock. Only a plain file goes; a link or anything else there is left alone and reported. No file
// counts as removed.
[[nodiscard]] GameRecordFileSaving RemoveGameRecordFile(const QString& path);

}  // namespace vandrel
