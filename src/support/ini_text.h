#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vandrel {

// The INI layout of the names file, on decoded text: "[Section]" lines, then "Key=Value" lines.
// Section and key names compare without regard to case, blanks around them and around values do
// not count, and lines that are neither are kept but ignored.

// Splits a file's text at CR LF, LF or CR; a final line end gives no extra empty line.
QStringList SplitIniLines(const QString& text);

// The value of the first such key in the first such section, or nothing.
std::optional<QString> FindIniValue(const QStringList& lines, const QString& section,
                                    const QString& key);

// Sets the first such key of the first such section to the value, adding the key at the end of
// the section or the section at the end of the file when missing. Every other line stays as it
// was. Line breaks in the value are removed first, so a value can never add a line.
void SetIniValue(QStringList& lines, const QString& section, const QString& key,
                 const QString& value);

// The value without its line breaks.
QString WithoutLineBreaks(QString value);

}  // namespace vandrel
