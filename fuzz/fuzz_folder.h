#pragma once

#include <QDir>
#include <QString>

// Saves replace files through a synced temporary file; on a memory file system the sync costs
// nothing, which lets the fuzzers run many times more inputs.
inline QString FuzzFolderTemplate() {
    const QString memory = QStringLiteral("/dev/shm");
    const QString base = QDir(memory).exists() ? memory : QDir::tempPath();
    return base + QStringLiteral("/vandrel-fuzz-XXXXXX");
}
