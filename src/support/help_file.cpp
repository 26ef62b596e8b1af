#include "support/help_file.h"

#include <QDir>

#include "support/program_paths.h"

namespace vandrel {

bool WriteHelpFile(const QStringList& helpLines, MessageService& messages,
                   const EndProgram& endProgram) {
    return EnsureTextFile(HelpFilePath(), helpLines, messages, endProgram);
}

void ShowHelp(const QStringList& helpLines, ShellService& shell, MessageService& messages,
              const EndProgram& endProgram) {
    // After the installation error the program is ending; a second box about the browser
    // would only repeat the failure.
    if (!WriteHelpFile(helpLines, messages, endProgram)) {
        return;
    }
    const QString path = HelpFilePath();
    const int result = shell.Open(path);
    if (!ShellSucceeded(result)) {
        messages.ShowInformation(QStringLiteral("Fehler beim Aufruf von ") +
                                 QDir::toNativeSeparators(path) + QStringLiteral(": ") +
                                 QString::number(result));
    }
}

}  // namespace vandrel
