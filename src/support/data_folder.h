#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace vandrel {

// Where the data folder may be put, gathered by the caller so that the search can run on any
// folders (tests use temporary ones).
struct DataFolderSources {
    QString appData;          // the "AppData" environment variable, possibly empty
    QString userDataFolder;   // the platform's per-user data folder, used when AppData names none
    QString programFilePath;  // the executable
    // Why there is no per-user data folder, when userDataFolder is empty (see
    // PlatformUserDataFolderProblem).
    QString userDataProblem;
};

// A folder the search passed over, and why, in the words of the message that names it.
struct PassedOverFolder {
    QString folder;
    QString reason;
};

// Finds and creates the data folder: <base>/Harlund/<program base name>, where <base> is AppData
// when it names an existing folder, else the per-user data folder (created with its parents if
// missing). When no base is usable or "Harlund" cannot be created, the folder "home" beside the
// program file takes its place; when the final folder cannot be created either, the program
// folder itself is used. Folders below the base are created one level at a time, never with
// missing parents, and every failure silently takes the next fallback. An installed program (in a
// system folder, see IsSystemFolder) never creates or uses the fallbacks beside itself, also when
// it could: with no usable per-user folder its data folder is its own folder, where nothing is
// ever written (see ReplaceFileContents).
// `passedOver`, when given, receives every folder the search tried and left, in order.
QString FindDataFolder(const DataFolderSources& sources,
                       std::vector<PassedOverFolder>* passedOver = nullptr);

// The message when the folder the search ended in cannot take the game's files (no folder, or
// not writable): it names every folder tried, and why each could not be used. Nothing when the
// folder is usable.
std::optional<QString> UnusableDataFolderText(const QString& folder,
                                              const std::vector<PassedOverFolder>& passedOver);

// An environment variable that names a path, as the file system's bytes. Empty when it is unset
// or when its bytes are no valid text in the file names' encoding (UTF-8): a folder made from a
// replacement character would not be the one the variable names.
QString PathFromEnvironment(const char* name);

// The platform's per-user data folder: XDG_DATA_HOME (default ~/.local/share) on Linux. Empty
// when there is none: without an absolute home folder (HOME unset, empty, relative or not valid
// UTF-8) and no absolute XDG_DATA_HOME.
QString PlatformUserDataFolder();

// Why PlatformUserDataFolder() is empty, for the message above; empty when it is not.
QString PlatformUserDataFolderProblem();

}  // namespace vandrel
