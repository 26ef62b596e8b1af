/*
 * Keeps named values in an INI file, with lines_ as the working copy between disk and caller.
 * ReadString reloads the lines and searches them; WriteString locks, reloads, edits a copy and
 * replaces the file with it. After LeaveAlone has run, ReadFile returns at once and both methods
 * work on lines_ alone.
 */
#include "support/config_file.h"

#include <QDir>
#include <utility>

#include "support/file_lock.h"
#include "support/ini_text.h"
#include "support/printable_text.h"
#include "support/stored_file.h"
#include "support/whole_file.h"
#include "support/windows1252.h"

namespace vandrel {

namespace {

QString NotAPlainFileText(const QString& path) {
    return QStringLiteral("Die Namensdatei ") + QDir::toNativeSeparators(path) +
           QStringLiteral(" ist keine gewöhnliche Datei. Das Spiel liest und schreibt sie nicht.");
}

}  // namespace

ConfigFile::ConfigFile(QString path, MessageService& messages)
    : path_(std::move(path)), messages_(messages) {
    RemoveStaleSaveLeftovers(path_);
}

void ConfigFile::LeaveAlone(const QString& reason) {
    leftAlone_ = true;
    // Lines read earlier are kept, so known names stay valid. Otherwise an empty list is put in,
    // because WriteString dereferences lines_ unchecked once leftAlone_ is set.
    if (!lines_) {
        lines_ = QStringList{};
    }
    messages_.ShowInformation(reason + QStringLiteral("\nDie Namen gelten nur, bis das Spiel "
                                                      "beendet wird."));
}

void ConfigFile::ReadFile() {
    if (leftAlone_) {
        return;
    }
    const StoredFileContents contents = ReadStoredFile(path_, kLargestFile);
    switch (contents.outcome) {
        case StoredFileContents::Outcome::Missing:
            lines_ = QStringList{};
            return;
        case StoredFileContents::Outcome::Unreadable:
            // No list at all differs from the empty list of a missing file: the empty one may be
            // written out as a new file, this one stops the write.
            lines_.reset();
            return;
        case StoredFileContents::Outcome::Foreign:
            LeaveAlone(NotAPlainFileText(path_));
            return;
        case StoredFileContents::Outcome::Read:
            break;
    }
    if (contents.beyondLimit) {
        LeaveAlone(QStringLiteral("Die Namensdatei ") + QDir::toNativeSeparators(path_) +
                   QStringLiteral(" ist beschädigt (größer als 1 MB). Das Spiel liest und "
                                  "überschreibt sie nicht."));
        return;
    }
    lines_ = SplitIniLines(DecodeStoredText(contents.bytes));
}

QString ConfigFile::ReadString(const QString& section, const QString& key,
                               const QString& defaultValue) {
    ReadFile();
    const std::optional<QString> stored =
        lines_ ? FindIniValue(*lines_, section, key) : std::nullopt;
    return stored ? PrintableText(*stored) : defaultValue;
}

bool ConfigFile::WriteString(const QString& section, const QString& key, const QString& value) {
    if (leftAlone_) {
        SetIniValue(*lines_, section, key, value);
        return true;
    }
    // Read, change this one key, write, all under the lock: another game's names written since
    // the last read are in the file and stay there.
    FileLock lock(path_ + QStringLiteral(".lock"));
    const bool locked = lock.TryLock(kSaveLockWaitMilliseconds);
    if (locked) {
        ReadFile();
        // The reload just above may itself have called LeaveAlone, so the flag is tested a second
        // time.
        if (leftAlone_) {
            SetIniValue(*lines_, section, key, value);
            return true;
        }
        // What the file would give back after the write; the same value needs no write.
        const std::optional<QString> current =
            lines_ ? FindIniValue(*lines_, section, key) : std::nullopt;
        // Blanks at the ends do not count: a stored "Anna" and a new " Anna " are equal, and the
        // file stays untouched.
        if (current && PrintableText(*current).trimmed() == PrintableText(value).trimmed()) {
            return true;
        }
    }
    // A file that exists but cannot be read is not replaced: its other entries would be lost.
    std::optional<QStringList> changed = locked ? lines_ : std::nullopt;
    // Without the lock or without readable lines there is nothing to change, and both cases end as
    // Failed below. The edit goes to a copy, so lines_ still matches the last read if the
    // replacement fails.
    if (changed) {
        SetIniValue(*changed, section, key, value);
    }
    const SaveResult result =
        changed ? ReplaceFileContents(path_, EncodeWindows1252Lines(*changed)) : SaveResult::Failed;
    switch (result) {
        case SaveResult::Saved:
            lines_ = std::move(changed);
            writeFailureShown_ = false;
            return true;
        case SaveResult::Foreign:
            LeaveAlone(NotAPlainFileText(path_));
            // LeaveAlone kept the lines read under the lock, and the new value is set on top of
            // them in memory.
            SetIniValue(*lines_, section, key, value);
            return true;
        case SaveResult::Failed:
            break;
    }
    // Only the message is held back on repeated failures; the result is false each time.
    if (!writeFailureShown_) {
        writeFailureShown_ = true;
        messages_.ShowError(QStringLiteral("Unable to write to ") +
                            QDir::toNativeSeparators(path_));
    }
    return false;
}

}  // namespace vandrel
