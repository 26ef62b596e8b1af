#pragma once

#include <QString>

#include "support/message_service.h"

namespace vandrel {

// The names file: an INI file in Windows-1252. Every read and every write goes to the file at
// once, so the file on disk is always what the program last wrote; other sections and keys in it
// are kept. A missing or unreadable file, section or key gives the default.
class ConfigFile {
public:
    ConfigFile(QString path, MessageService& messages);

    const QString& Path() const { return path_; }

    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue) const;

    // Writes the value as one line (its line breaks removed), replacing the file whole. When the
    // file cannot be written the error "Unable to write to <path>" is shown and the result is
    // false: the caller ends the command that changed the name at this step.
    [[nodiscard]] bool WriteString(const QString& section, const QString& key,
                                   const QString& value);

private:
    QString path_;
    MessageService& messages_;
};

}  // namespace vandrel
