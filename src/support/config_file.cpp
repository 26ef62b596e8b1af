#include "support/config_file.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <optional>
#include <utility>

#include "support/ini_text.h"
#include "support/whole_file.h"
#include "support/windows1252.h"

namespace vandrel {

namespace {

// The file's lines; empty for a missing file, nothing for a file that exists but cannot be read.
std::optional<QStringList> ReadLines(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        return QStringList{};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return SplitIniLines(DecodeWindows1252(file.readAll()));
}

}  // namespace

ConfigFile::ConfigFile(QString path, MessageService& messages)
    : path_(std::move(path)), messages_(messages) {}

QString ConfigFile::ReadString(const QString& section, const QString& key,
                               const QString& defaultValue) const {
    const std::optional<QStringList> lines = ReadLines(path_);
    if (!lines) {
        return defaultValue;
    }
    return FindIniValue(*lines, section, key).value_or(defaultValue);
}

bool ConfigFile::WriteString(const QString& section, const QString& key, const QString& value) {
    // A file that exists but cannot be read is not replaced: its other entries would be lost.
    std::optional<QStringList> lines = ReadLines(path_);
    if (lines) {
        SetIniValue(*lines, section, key, value);
    }
    if (!lines || !ReplaceFileContents(path_, EncodeWindows1252Lines(*lines))) {
        messages_.ShowError(QStringLiteral("Unable to write to ") +
                            QDir::toNativeSeparators(path_));
        return false;
    }
    return true;
}

}  // namespace vandrel
