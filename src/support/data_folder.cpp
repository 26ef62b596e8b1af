#include "support/data_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "support/path_text.h"

namespace vandrel {

namespace {

bool IsFolder(const QString& path) {
    return QFileInfo(path).isDir();
}

// Why a folder could not be created.
QString CreationFailure(const QString& path) {
    const QFileInfo entry(path);
    if (entry.exists() || entry.isSymLink()) {
        return QStringLiteral("kein Ordner, sondern eine Datei oder ein Verweis");
    }
    const QFileInfo parent(entry.absolutePath());
    if (!parent.isDir()) {
        return QStringLiteral("kann nicht angelegt werden: der übergeordnete Ordner fehlt");
    }
    if (!parent.isWritable()) {
        return QStringLiteral(
            "kann nicht angelegt werden: keine Schreibrechte im übergeordneten "
            "Ordner");
    }
    return QStringLiteral("kann nicht angelegt werden");
}

void PassOver(std::vector<PassedOverFolder>* passedOver, const QString& folder,
              const QString& reason) {
    if (passedOver != nullptr) {
        passedOver->push_back({folder, reason});
    }
}

// Creates one level only: the parent must exist already.
bool EnsureFolder(const QString& path, std::vector<PassedOverFolder>* passedOver) {
    if (IsFolder(path) || QDir().mkdir(path)) {
        return true;
    }
    PassOver(passedOver, path, CreationFailure(path));
    return false;
}

// The folder under which "Harlund" goes, or empty when there is none.
QString ApplicationDataBase(const DataFolderSources& sources,
                            std::vector<PassedOverFolder>* passedOver) {
    if (!sources.appData.isEmpty()) {
        if (IsFolder(sources.appData)) {
            return sources.appData;
        }
        PassOver(passedOver, sources.appData, QStringLiteral("AppData nennt keinen Ordner"));
    }
    const QString& userData = sources.userDataFolder;
    if (userData.isEmpty()) {
        PassOver(passedOver, QStringLiteral("~/.local/share"),
                 sources.userDataProblem.isEmpty() ? QStringLiteral("kein Ordner des Benutzers")
                                                   : sources.userDataProblem);
        return {};
    }
    if (IsFolder(userData) || QDir().mkpath(userData)) {
        return userData;
    }
    PassOver(passedOver, userData, CreationFailure(userData));
    return {};
}

// The bytes of the variable, when they are text in the file names' encoding.
std::optional<QString> RoundTrippedPath(const QByteArray& bytes) {
    const QString path = QFile::decodeName(bytes);
    if (QFile::encodeName(path) != bytes) {
        return std::nullopt;
    }
    return path;
}

}  // namespace

QString FindDataFolder(const DataFolderSources& sources,
                       std::vector<PassedOverFolder>* passedOver) {
    const QString programFolder = FolderWithSeparator(sources.programFilePath);
    const QString homeBesideProgram = JoinPath(programFolder, QStringLiteral("home"));

    // An installed program neither creates nor uses the fallbacks beside itself; its own folder,
    // the last fallback, is then only the place that the installation error names.
    const bool installed = IsSystemFolder(programFolder);
    const auto ensureFolder = [&](const QString& path) {
        return !(installed && path.startsWith(programFolder)) && EnsureFolder(path, passedOver);
    };

    QString folder;
    const QString base = ApplicationDataBase(sources, passedOver);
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

std::optional<QString> UnusableDataFolderText(const QString& folder,
                                              const std::vector<PassedOverFolder>& passedOver) {
    const QFileInfo last(folder);
    if (last.isDir() && last.isWritable()) {
        return std::nullopt;
    }
    QString text = QStringLiteral(
        "Das Spiel findet keinen Ordner, in dem es die Namen und die "
        "Bestenliste speichern kann. Versucht wurden:");
    for (const PassedOverFolder& tried : passedOver) {
        text += QStringLiteral("\n") + QDir::toNativeSeparators(tried.folder) +
                QStringLiteral(": ") + tried.reason;
    }
    text += QStringLiteral("\n") + QDir::toNativeSeparators(folder) + QStringLiteral(": ") +
            (last.isDir() ? QStringLiteral("keine Schreibrechte") : QStringLiteral("kein Ordner"));
    return text + QStringLiteral(
                      "\nDie Namen und neue Einträge der Bestenliste gelten nur, bis "
                      "das Spiel beendet wird.");
}

QString PathFromEnvironment(const char* name) {
    return RoundTrippedPath(qgetenv(name)).value_or(QString());
}

QString PlatformUserDataFolder() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Qt would make "//.local/share" of a missing home, a folder at the root of the file system,
    // and a relative one would move with the working folder. Neither is a per-user folder.
    // A name that is not valid UTF-8 would come back with replacement characters: a different
    // folder beside the real one. Such a variable counts as unset.
    const QString dataHome = PathFromEnvironment("XDG_DATA_HOME");
    if (QDir::isAbsolutePath(dataHome)) {
        return QDir::cleanPath(dataHome);
    }
    const QString home = PathFromEnvironment("HOME");
    if (!QDir::isAbsolutePath(home)) {
        return {};
    }
    return QDir::cleanPath(home + QStringLiteral("/.local/share"));
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
}

QString PlatformUserDataFolderProblem() {
    if (!PlatformUserDataFolder().isEmpty()) {
        return {};
    }
    const QByteArray home = qgetenv("HOME");
    if (home.isEmpty()) {
        return QStringLiteral("HOME ist nicht gesetzt");
    }
    if (!RoundTrippedPath(home)) {
        return QStringLiteral("HOME ist kein gültiger UTF-8-Name");
    }
    return QStringLiteral("HOME ist kein absoluter Pfad");
}

}  // namespace vandrel
