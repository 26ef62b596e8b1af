#include "support/help_file.h"

#include <QDir>
#include <QFileInfo>

#include "support/program_paths.h"

namespace vandrel {

namespace {

// The help page would go into the data folder, and the start found that folder unusable and
// told the player that the game plays on for this run without keeping anything: the page has no
// place, which is no installation error.
bool HelpPageHasNoPlace() {
    return UnusableDataFolderText().has_value() &&
           QDir::cleanPath(QFileInfo(HelpFilePath()).absolutePath()) ==
               QDir::cleanPath(QFileInfo(DataFolder()).absoluteFilePath()) &&
           !QFileInfo(HelpFilePath()).isFile();
}

}  // namespace

bool WriteHelpFile(const QStringList& helpLines, MessageService& messages,
                   const EndProgram& endProgram) {
    if (HelpPageHasNoPlace()) {
        return false;
    }
    return EnsureTextFile(HelpFilePath(), helpLines, messages, endProgram);
}

void ShowHelp(const QStringList& helpLines, ShellService& shell, MessageService& messages,
              const EndProgram& endProgram) {
    if (HelpPageHasNoPlace()) {
        messages.ShowInformation(
            QStringLiteral("Die Hilfeseite kann nicht angelegt werden: ") +
            QDir::toNativeSeparators(HelpFilePath()) +
            QStringLiteral("\nDas Spiel findet keinen Ordner, in dem es speichern kann, und "
                           "spielt ohne zu speichern weiter."));
        return;
    }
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
