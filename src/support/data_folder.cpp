#include "support/data_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "support/path_text.h"

namespace vandrel {

namespace {

bool IsFolder(const QString& path) {
    return QFileInfo(path).isDir();
}

// Creates one level only: the parent must exist already.
bool EnsureFolder(const QString& path) {
    return IsFolder(path) || QDir().mkdir(path);
}

// The folder under which "Harlund" goes, or empty when there is none.
QString ApplicationDataBase(const DataFolderSources& sources) {
    if (!sources.appData.isEmpty() && IsFolder(sources.appData)) {
        return sources.appData;
    }
    const QString& userData = sources.userDataFolder;
    if (!userData.isEmpty() && (IsFolder(userData) || QDir().mkpath(userData))) {
        return userData;
    }
    return {};
}

}  // namespace

QString FindDataFolder(const DataFolderSources& sources) {
    const QString programFolder = FolderWithSeparator(sources.programFilePath);
    const QString homeBesideProgram = JoinPath(programFolder, QStringLiteral("home"));

    // An installed program neither creates nor uses the fallbacks beside itself; its own folder,
    // the last fallback, is then only the place that the installation error names.
    const bool installed = IsSystemFolder(programFolder);
    const auto ensureFolder = [&](const QString& path) {
        return !(installed && path.startsWith(programFolder)) && EnsureFolder(path);
    };

    QString folder;
    const QString base = ApplicationDataBase(sources);
    if (!base.isEmpty()) {
        folder = JoinPath(base, QStringLiteral("Harlund"));
        if (!ensureFolder(folder)) {
            folder = homeBesideProgram;
        }
        folder = JoinPath(folder, ProgramBaseName(sources.programFilePath));
    } else {
        folder = homeBesideProgram;
    }

    if (!ensureFolder(folder)) {
        folder = programFolder;
    }
    return folder;
}

QString PlatformUserDataFolder() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Qt would make "//.local/share" of a missing home, a folder at the root of the file system,
    // and a relative one would move with the working folder. Neither is a per-user folder.
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (QDir::isAbsolutePath(dataHome)) {
        return QDir::cleanPath(dataHome);
    }
    const QString home = qEnvironmentVariable("HOME");
    if (!QDir::isAbsolutePath(home)) {
        return {};
    }
    return QDir::cleanPath(home + QStringLiteral("/.local/share"));
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
}

}  // namespace vandrel
