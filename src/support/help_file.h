#pragma once

#include <QStringList>

#include "support/message_service.h"
#include "support/shell_service.h"
#include "support/text_file.h"

namespace vandrel {

// Writes the help page to HelpFilePath() unless a file is already there: a page written once,
// or edited by hand, is never replaced. When it cannot be created, the installation error is
// shown and the program ends (see EnsureTextFile), except where the page would go into a data
// folder the start found unusable (UnusableDataFolderText, told at the start): the game plays on
// without saving, as that message says, and nothing more is said. True when the file exists
// afterwards.
bool WriteHelpFile(const QStringList& helpLines, MessageService& messages,
                   const EndProgram& endProgram);

// Writes the help page if it is missing and opens it in the browser. A browser that cannot be
// started gives an information box with the path and the error code; a page that has no place
// (see WriteHelpFile) one that says so, and the game plays on.
void ShowHelp(const QStringList& helpLines, ShellService& shell, MessageService& messages,
              const EndProgram& endProgram);

}  // namespace vandrel
