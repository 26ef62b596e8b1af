/*
 * Creates a text file where none exists yet, and turns a failed save into an error box followed by
 * the caller's way of ending the program.
 */
#include "support/text_file.h"

#include <QDir>
#include <QFileInfo>

#include "support/whole_file.h"
#include "support/windows1252.h"

namespace vandrel {

bool EnsureTextFile(const QString& path, const QStringList& lines, MessageService& messages,
                    const EndProgram& endProgram) {
    // isFile() follows links, so a link to a plain file counts as present, while one leading
    // nowhere goes on to the save, is refused there and ends in the error.
    if (QFileInfo(path).isFile()) {
        return true;
    }
    RemoveStaleSaveLeftovers(path);
    // A new file written through a temporary one: a truncated help page would count as written
    // forever.
    if (ReplaceFileContents(path, EncodeWindows1252Lines(lines)) == SaveResult::Saved) {
        return true;
    }
    messages.ShowError(QStringLiteral("Fehler bei der Installation. Datei konnte nicht angelegt "
                                      "werden: ") +
                       QDir::toNativeSeparators(path) +
                       QStringLiteral("\r\nDer Ordner kann nicht benutzt werden: ") +
                       QDir::toNativeSeparators(QFileInfo(path).absolutePath()) +
                       QStringLiteral("\r\nAnwendung wird beendet."));
    // Calling an empty std::function would throw.
    if (endProgram) {
        endProgram();
    }
    return false;
}

}  // namespace vandrel
