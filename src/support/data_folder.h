#pragma once

#include <QString>

namespace vandrel {

// Where the data folder may be put, gathered by the caller so that the search can run on any
// folders (tests use temporary ones).
struct DataFolderSources {
    QString appData;          // the "AppData" environment variable, possibly empty
    QString userDataFolder;   // the platform's per-user data folder, used when AppData names none
    QString programFilePath;  // the executable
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
QString FindDataFolder(const DataFolderSources& sources);

// The platform's per-user data folder: XDG_DATA_HOME (default ~/.local/share) on Linux. Empty
// when there is none: without an absolute home folder (HOME unset, empty or relative) and no
// absolute XDG_DATA_HOME.
QString PlatformUserDataFolder();

}  // namespace vandrel
