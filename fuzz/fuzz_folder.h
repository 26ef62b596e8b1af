#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"

// Saves replace files through a synced temporary file; on a memory file system the sync costs
// nothing, which lets the fuzzers run many times more inputs.
inline QString FuzzFolderTemplate() {
    const QString memory = QStringLiteral("/dev/shm");
    const QString base = QDir(memory).exists() ? memory : QDir::tempPath();
    return base + QStringLiteral("/vandrel-fuzz-XXXXXX");
}

// The fuzzer's input as the file's whole contents.
inline QByteArray WriteFuzzInput(const QString& path, const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
    return bytes;
}
