#pragma once

#include <QByteArray>
#include <QString>

namespace vandrel {

// Replaces the file at the path by the bytes, through a temporary file in the same folder that is
// renamed over the old one at the end. A write that fails midway leaves the old file as it was,
// never a truncated one. False when the file could not be written.
bool ReplaceFileContents(const QString& path, const QByteArray& bytes);

}  // namespace vandrel
