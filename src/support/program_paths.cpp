/*
 * Works out where the program's files lie and keeps the answers in one shared record. The
 * program's file path is the root of it all: the program folder, the search for the data folder
 * and both file names derive from it. That is why setting another path has to drop what was kept.
 */
#include "support/program_paths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <optional>
#include <vector>

#include "support/data_folder.h"
#include "support/path_text.h"

namespace vandrel {

namespace {

struct KeptPaths {
    std::optional<QString> programFileOverride;
    std::optional<QString> programFolder;
    std::optional<QString> dataFolder;
    std::vector<PassedOverFolder> passedOver;  // on the way to the data folder
    std::optional<QString> helpFilePath;
};

// Created on the first call, so it is ready even for a caller that runs during static
// initialisation.
KeptPaths& Kept() {
    static KeptPaths kept;
    return kept;
}

bool IsWritableFolder(const QString& path) {
    const QFileInfo info(path);
    return info.isDir() && info.isWritable();
}

}  // namespace

QString ProgramFilePath() {
    if (Kept().programFileOverride) {
        return *Kept().programFileOverride;
    }
    return QCoreApplication::applicationFilePath();
}

QString ProgramFolder() {
    if (!Kept().programFolder) {
        Kept().programFolder = FolderWithSeparator(ProgramFilePath());
    }
    return *Kept().programFolder;
}

QString DataFolder() {
    if (!Kept().dataFolder) {
        // ForgetKeptPaths() leaves this list alone, so a repeated search has to start by dropping
        // the folders of the one before.
        Kept().passedOver.clear();
        Kept().dataFolder = FindDataFolder(
            {
                .appData = PathFromEnvironment("AppData"),
                .userDataFolder = PlatformUserDataFolder(),
                .programFilePath = ProgramFilePath(),
                .userDataProblem = PlatformUserDataFolderProblem(),
            },
            &Kept().passedOver);
    }
    return *Kept().dataFolder;
}

std::optional<QString> UnusableDataFolderText() {
    return UnusableDataFolderText(DataFolder(), Kept().passedOver);
}

QString ConfigFilePath() {
    // Not kept itself: it is joined afresh from the kept data folder and the current program path.
    return JoinPath(DataFolder(), ConfigFileName(ProgramFilePath()));
}

QString HelpFilePath() {
    if (!Kept().helpFilePath) {
        const QString name = HelpFileName(ProgramFilePath());
        const QString besideProgram = ProgramFolder();
        // An installed program's folder may be writable, as for root, and still is no place for
        // a file of the user's.
        const bool besideProgramIsUsable =
            IsWritableFolder(besideProgram) && !IsSystemFolder(besideProgram);
        // The data folder is asked for only in the second case, so a usable program folder does
        // not set off the search for one.
        Kept().helpFilePath =
            besideProgramIsUsable ? JoinPath(besideProgram, name) : JoinPath(DataFolder(), name);
    }
    return *Kept().helpFilePath;
}

void UseProgramFilePath(const QString& programFilePath) {
    ForgetKeptPaths();
    if (programFilePath.isEmpty()) {
        Kept().programFileOverride.reset();
    } else {
        Kept().programFileOverride = programFilePath;
    }
}

// The override stays in place, so the next request derives the paths from the same program file as
// before.
void ForgetKeptPaths() {
    Kept().programFolder.reset();
    Kept().dataFolder.reset();
    Kept().helpFilePath.reset();
}

}  // namespace vandrel
