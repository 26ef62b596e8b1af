/*
 * Builds and takes apart paths as text, and derives the names of the names file and the help page
 * from the program's file name.
 */
#include "support/path_text.h"

#include <QFileInfo>

namespace vandrel {

QString JoinPath(const QString& folder, const QString& name) {
    if (folder.isEmpty()) {
        return kPathSeparator + name;
    }
    if (folder.endsWith(kPathSeparator)) {
        return folder + name;
    }
    return folder + kPathSeparator + name;
}

QString ProgramBaseName(const QString& filePath) {
    return QFileInfo(filePath).completeBaseName();
}

QString FolderWithSeparator(const QString& filePath) {
    QString folder = QFileInfo(filePath).absolutePath();
    // The root folder already comes as "/", and a second separator would make it "//".
    if (!folder.endsWith(kPathSeparator)) {
        folder += kPathSeparator;
    }
    return folder;
}

bool IsSystemFolder(const QString& folder) {
    for (const char* root : {"/usr", "/opt"}) {
        const QString rootFolder = QString::fromLatin1(root);
        // The added separator keeps a folder such as "/usrdata" from matching "/usr".
        if (folder == rootFolder || folder.startsWith(rootFolder + kPathSeparator)) {
            return true;
        }
    }
    return false;
}

QString ConfigFileName(const QString& programFileName) {
    const QString name = QFileInfo(programFileName).fileName();
    if (name.size() <= 4) {
        return QStringLiteral("config.ini");
    }
    // For "game.exe", size 8, the dot is at 4, and left(5) keeps "game." for the new ending.
    const bool hasThreeLetterExtension = name[name.size() - 4] == u'.';
    if (hasThreeLetterExtension) {
        return name.left(name.size() - 3) + QStringLiteral("ini");
    }
    return ProgramBaseName(name) + QStringLiteral(".ini");
}

QString HelpFileName(const QString& programFilePath) {
    return ProgramBaseName(programFilePath) + QStringLiteral(".htm");
}

}  // namespace vandrel
