#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "support/message_service.h"

namespace vandrel {

// The names file: an INI file in Windows-1252, other sections and keys in it kept. Every read
// looks at the file again; a write changes the lines of the last read (or write) and replaces the
// file with them at once, so typing a name does not read the file per keystroke. A missing or
// unreadable file, section or key gives the default.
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
    // stored one is not written at all. When the file
    // cannot be written the error "Unable to write to <path>" is shown — once, until a write
    // succeeds again — and the result is false: the caller ends the command that changed the name
    // at this step. A file left alone takes the value in memory and gives true.
    [[nodiscard]] bool WriteString(const QString& section, const QString& key,
                                   const QString& value);

private:
    void ReadFile();
    void LeaveAlone(const QString& reason);

    QString path_;
    MessageService& messages_;
    // The file's lines as last read or written; nothing when the file exists but cannot be read.
    std::optional<QStringList> lines_;
    bool linesKnown_ = false;
    bool leftAlone_ = false;
    bool writeFailureShown_ = false;
};

}  // namespace vandrel
