#pragma once

#include <QString>
#include <optional>

namespace vandrel {

// The places of the program's files. The program folder, the data folder and the help page path
// are computed on first request and then kept for the whole run, even if the folders change on
// disk meanwhile.

// The executable's full path; needs a QCoreApplication unless UseProgramFilePath() set one.
QString ProgramFilePath();

// The folder of the executable, ending with "/".
QString ProgramFolder();

// The per-user data folder, created on first use (see FindDataFolder).
QString DataFolder();

// When the data folder cannot take the game's files: the message naming every folder tried and
// why (see FindDataFolder). Nothing when it can.
std::optional<QString> UnusableDataFolderText();

// The names file in the data folder ("vandrel.ini" for the executable "vandrel").
QString ConfigFilePath();

// The help page: beside the executable when that folder is writable and no system folder (a
// build tree, ~/.local/bin), otherwise (an installed program, also when root runs it) the same
// file name in the data folder.
QString HelpFilePath();

// Lets tests and tools stand a file path in for the executable; an empty path returns to the
// executable. Forgets the kept paths.
void UseProgramFilePath(const QString& programFilePath);

// Forgets the kept paths so that the next request computes them afresh; for tests.
void ForgetKeptPaths();

}  // namespace vandrel
