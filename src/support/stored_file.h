#pragma once

#include <QByteArray>
#include <QString>

namespace vandrel {

// The files the game keeps (names file, highscore file, help page) are plain files of its own.
// Anything else in their place — a symbolic link, a FIFO, a device, a folder — belongs to someone
// else: the game never reads it, never writes through it and never replaces it.

enum class StoredFileKind {
    Missing,  // nothing there
    Regular,  // a plain file of the game's
    Foreign,  // a link (even one that leads nowhere) or anything that is not a plain file
};

// Looks at the entry itself without following a link and without opening it.
StoredFileKind InspectStoredFile(const QString& path);

struct StoredFileContents {
    enum class Outcome { Missing, Read, Foreign, Unreadable };

    Outcome outcome = Outcome::Missing;
    QByteArray bytes;          // the file's first bytes, at most the limit
    bool beyondLimit = false;  // the file holds more than the limit
};

// Reads at most `limit` bytes of a plain file. The file is checked before it is opened and opened
// without blocking, so neither a FIFO nor an endless device can hold the game up.
StoredFileContents ReadStoredFile(const QString& path, qint64 limit);

}  // namespace vandrel
