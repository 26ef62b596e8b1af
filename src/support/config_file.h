#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "support/message_service.h"

namespace vandrel {

// The names file: an INI file in Windows-1252, other sections and keys in it kept. A file an
// editor saved with a byte-order mark (UTF-8 or UTF-16) is read in that encoding; the next write
// stores it in Windows-1252. Every read looks at the file again. A write reads the file again,
// changes its one key and replaces the file at once, all under a lock file beside it
// ("<name>.lock"): several games may run at once, and none writes over another's names. A missing
// or unreadable file, section or key gives the default.
//
// The file is left alone for the rest of the run, and the user told once, when it is not a plain
// file of the game's (a link, a FIFO, a device, a folder) or when it is larger than any names file
// can be (then it counts as damaged): it is never read or written again, and the names live in
// memory until the game ends.
class ConfigFile {
public:
    // A names file above this size is damaged.
    static constexpr qint64 kLargestFile = 1024 * 1024;

    ConfigFile(QString path, MessageService& messages);

    const QString& Path() const { return path_; }

    // The value with its control characters shown as blanks.
    QString ReadString(const QString& section, const QString& key, const QString& defaultValue);

    // Writes the value as one line (its line breaks removed). A value that would read back as the
    // stored one is not written at all. When the file cannot be read, cannot be written, or
    // another game holds its lock for longer than a save takes, the error "Unable to write to
    // <path>" is shown — once, until a write succeeds again — and the result is false: the caller
    // ends the command that changed the name at this step. A file left alone takes the value in
    // memory and gives true.
    [[nodiscard]] bool WriteString(const QString& section, const QString& key,
                                   const QString& value);

private:
    void ReadFile();
    void LeaveAlone(const QString& reason);

    QString path_;
    MessageService& messages_;
    // The file's lines as last read or written; nothing when the file exists but cannot be read.
    std::optional<QStringList> lines_;
    bool leftAlone_ = false;
    bool writeFailureShown_ = false;
};

}  // namespace vandrel
