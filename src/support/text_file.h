#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "support/message_service.h"

namespace vandrel {

// Ends the program after an installation error. The application decides how (during start-up
// the remaining windows are still created, then the event loop stops at once); tests record it.
using EndProgram = std::function<void()>;

// Writes the lines to a new file at the path, each ended by CR LF, in Windows-1252. A file that
// already exists is left alone: never rewritten, never read. When the file cannot be written,
// the installation error is shown and endProgram is called once the box is closed. True when the
// file exists afterwards.
bool EnsureTextFile(const QString& path, const QStringList& lines, MessageService& messages,
                    const EndProgram& endProgram);

}  // namespace vandrel
