/*
 * Carries game records between memory and disk and turns failures into German sentences that name
 * the path. A read lets ReadStoredFile settle the kind and size of the file before ReadGameRecord
 * parses and replays the text. A save makes the text first, then takes the lock if asked to, and
 * replaces the file last. Setting aside and removing take that same lock before they look at the
 * file, so neither runs in the middle of a locked save. Reading takes no lock.
 */
#include "record_file/game_record_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "support/file_lock.h"
#include "support/path_text.h"
#include "support/stored_file.h"
#include "support/whole_file.h"

namespace vandrel {

namespace {

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Saving, setting aside and removing must all build the lock's name here, or they would not
// exclude one another: "a.vandrel" is guarded by "a.vandrel.lock".
QString LockPath(const QString& path) {
    return path + QStringLiteral(".lock");
}

QString Foreign(const QString& path) {
    return QStringLiteral(
               "%1 ist keine gewöhnliche Datei, sondern etwa eine Verknüpfung, ein "
               "Ordner oder eine Pipe. Das Spiel liest und schreibt dort nicht.")
        .arg(Shown(path));
}

QString NotSaved(const QString& path) {
    return QStringLiteral("Das Spiel konnte nicht in %1 gespeichert werden.").arg(Shown(path));
}

// A failed TryLock does not tell why it failed, so the lock file itself is inspected to choose
// between the two messages.
QString Busy(const QString& path) {
    // A lock that is no plain file (a FIFO, a folder, a link) is nobody's save: told as such.
    if (InspectStoredFile(LockPath(path)) == StoredFileKind::Foreign) {
        return NotSaved(path) + QLatin1Char(' ') + Foreign(LockPath(path));
    }
    return QStringLiteral(
               "%1 wird gerade von einem anderen laufenden Vandrel gespeichert; das "
               "Spiel konnte nicht gespeichert werden.")
        .arg(Shown(path));
}

}  // namespace

QString GameInProgressPath(const QString& dataFolder) {
    return JoinPath(dataFolder, QStringLiteral("laufendes-spiel") + GameRecordSuffix());
}

QString LastFinishedGamePath(const QString& dataFolder) {
    return JoinPath(dataFolder, QStringLiteral("letztes-spiel") + GameRecordSuffix());
}

// The one source of the ending: the kept files' names, the dialog filter and the set-aside names
// are built from it and must agree.
QString GameRecordSuffix() {
    return QStringLiteral(".vandrel");
}

QString GameRecordFileFilter() {
    return QStringLiteral("Vandrel-Spiele (*%1)").arg(GameRecordSuffix());
}

GameRecordFileReading ReadGameRecordFile(const QString& path) {
    const auto limit = static_cast<qint64>(kMaxGameRecordBytes);
    const StoredFileContents contents = ReadStoredFile(path, limit);
    GameRecordFileReading reading;
    switch (contents.outcome) {
        // Sets the flag besides the text, so that a caller can tell an absent file from a damaged
        // one without comparing messages.
        case StoredFileContents::Outcome::Missing:
            reading.missing = true;
            reading.error = QStringLiteral("Die Datei %1 gibt es nicht.").arg(Shown(path));
            return reading;
        case StoredFileContents::Outcome::Foreign:
            reading.error = Foreign(path);
            return reading;
        case StoredFileContents::Outcome::Unreadable:
            reading.error =
                QStringLiteral("Die Datei %1 kann nicht gelesen werden.").arg(Shown(path));
            return reading;
        case StoredFileContents::Outcome::Read:
            break;
    }
    // An outcome of Read can still mean a file over the limit, so this must be checked before the
    // bytes are parsed.
    if (contents.beyondLimit) {
        reading.error = QStringLiteral(
                            "Die Datei %1 ist größer, als ein Spielprotokoll sein kann "
                            "(%2 MB).")
                            .arg(Shown(path))
                            .arg(kMaxGameRecordBytes >> 20);
        return reading;
    }
    // The view points into contents.bytes without a copy, which holds because contents lives until
    // the function returns. The length is passed along, so a zero byte in the file does not cut
    // the text short.
    GameRecordReading read = ReadGameRecord(
        std::string_view(contents.bytes.constData(), static_cast<size_t>(contents.bytes.size())));
    if (!read.record) {
        reading.error =
            QStringLiteral("Die Datei %1 ist kein lesbares Spielprotokoll.\n").arg(Shown(path)) +
            QString::fromStdString(read.error);
        return reading;
    }
    // Record and replayed game are handed over together, only after every check has passed; on the
    // error paths the record stays empty.
    reading.record = std::move(read.record);
    reading.game = std::move(read.game);
    return reading;
}

GameRecordFileSaving SaveGameRecordFile(const QString& path, const GameRecord& record,
                                        GameRecordLock lock) {
    // The temporary object starts with a fresh text_, so no earlier save's check is reused and the
    // whole record is checked.
    return GameRecordFile(path, lock).Save(record);
}

GameRecordFileSaving GameRecordFile::Save(const GameRecord& record) {
    // Done before the lock is taken: a record that is refused touches neither the lock nor the old
    // file, and the lock is not held while the text is made.
    const GameRecordWriting writing = text_.Write(record);
    if (!writing.error.empty()) {
        return {.saved = false,
                .error = NotSaved(path_) +
                         QStringLiteral("\nDas Spielprotokoll wäre nicht lesbar: ") +
                         QString::fromStdString(writing.error)};
    }
    const std::string& text = writing.text;
    // Declared outside the if so that the lock is held until the function returns, past the
    // replacement below. For GameRecordLock::None it stays empty.
    std::optional<FileLock> fileLock;
    if (lock_ == GameRecordLock::BesideFile) {
        fileLock.emplace(LockPath(path_));
        if (!fileLock->TryLock(kSaveLockWaitMilliseconds)) {
            return {.saved = false, .error = Busy(path_)};
        }
    }
    switch (
        ReplaceFileContents(path_, QByteArray(text.data(), static_cast<qsizetype>(text.size())))) {
        case SaveResult::Saved:
            return {.saved = true, .error = {}};
        case SaveResult::Foreign:
            return {.saved = false, .error = Foreign(path_)};
        case SaveResult::Failed:
            // Leaves the switch for the general message at the end, since no more exact reason is
            // known here.
            break;
    }
    return {.saved = false, .error = NotSaved(path_)};
}

QString SetAsideGameRecordPath(const QString& path, int number) {
    const QFileInfo info(path);
    // completeBaseName drops just the last ending, so "a.b.vandrel" becomes
    // "a.b-nicht-fortsetzbar.vandrel".
    QString name = info.completeBaseName() + QStringLiteral("-nicht-fortsetzbar");
    // The first name carries no number: 1 gives "-nicht-fortsetzbar", 2 gives
    // "-nicht-fortsetzbar-2".
    if (number > 1) {
        name += QStringLiteral("-%1").arg(number);
    }
    return JoinPath(info.path(), name + GameRecordSuffix());
}

GameRecordSetAside SetAsideGameRecordFile(const QString& path) {
    // The most names tried: a folder that holds that many set-aside records is told, not searched.
    constexpr int kMostNames = 1000;
    FileLock fileLock(LockPath(path));
    if (!fileLock.TryLock(kSaveLockWaitMilliseconds)) {
        // Busy is not used here because its sentences speak of a failed save, while this is a
        // failed rename; the distinction it makes is the same.
        const bool foreignLock = InspectStoredFile(LockPath(path)) == StoredFileKind::Foreign;
        return {.outcome = GameRecordSetAside::Outcome::Failed,
                .path = {},
                .error = foreignLock
                             ? QStringLiteral("Die Datei %1 konnte nicht umbenannt werden. ")
                                       .arg(Shown(path)) +
                                   Foreign(LockPath(path))
                             : QStringLiteral("%1 wird gerade von einem anderen laufenden Vandrel "
                                              "gespeichert und konnte nicht umbenannt werden.")
                                   .arg(Shown(path))};
    }
    // Looked at under the lock, so that a save by another game cannot change the answer before the
    // rename.
    switch (InspectStoredFile(path)) {
        case StoredFileKind::Missing:
            return {.outcome = GameRecordSetAside::Outcome::Missing, .path = {}, .error = {}};
        case StoredFileKind::Foreign:
            return {.outcome = GameRecordSetAside::Outcome::Foreign,
                    .path = {},
                    .error = Foreign(path)};
        case StoredFileKind::Regular:
            break;
    }
    for (int number = 1; number <= kMostNames; ++number) {
        const QString aside = SetAsideGameRecordPath(path, number);
        // Whatever occupies the name counts as taken, a folder or a link included. With the first
        // two names in use, the loop goes on to number 3.
        if (InspectStoredFile(aside) != StoredFileKind::Missing) {
            continue;
        }
        // A rename never replaces a file that is there (and fails when one came in between).
        if (QFile::rename(path, aside)) {
            return {.outcome = GameRecordSetAside::Outcome::Moved, .path = aside, .error = {}};
        }
        // If the name is occupied by now, something took it after the check above, and the loop
        // tries the next number.
        if (InspectStoredFile(aside) == StoredFileKind::Missing) {
            break;  // not for want of a free name: the folder cannot be written
        }
    }
    // Reached when a rename failed although its name was free, or when all 1000 names were in use.
    return {
        .outcome = GameRecordSetAside::Outcome::Failed,
        .path = {},
        .error = QStringLiteral("Die Datei %1 konnte nicht umbenannt werden.").arg(Shown(path))};
}

GameRecordFileSaving RemoveGameRecordFile(const QString& path) {
    FileLock fileLock(LockPath(path));
    if (!fileLock.TryLock(kSaveLockWaitMilliseconds)) {
        return {.saved = false, .error = Busy(path)};
    }
    switch (InspectStoredFile(path)) {
        // The wanted state already holds, so a second call for the same path succeeds as well. In
        // this function, saved means that the removal is settled.
        case StoredFileKind::Missing:
            return {.saved = true, .error = {}};
        case StoredFileKind::Foreign:
            return {.saved = false, .error = Foreign(path)};
        case StoredFileKind::Regular:
            break;
    }
    if (!QFile::remove(path)) {
        return {
            .saved = false,
            .error = QStringLiteral("Die Datei %1 konnte nicht entfernt werden.").arg(Shown(path))};
    }
    return {.saved = true, .error = {}};
}

}  // namespace vandrel
