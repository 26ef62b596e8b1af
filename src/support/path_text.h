#pragma once

#include <QString>

namespace vandrel {

// Path arithmetic on plain text; nothing here touches the disk. Paths use "/", which Qt accepts
// on every platform.

inline constexpr QChar kPathSeparator = u'/';

// The folder and the name with exactly one separator between them. An empty folder gives
// "/" + name.
QString JoinPath(const QString& folder, const QString& name);

// The file name of a path without its folder and without its last extension:
// "/opt/game/vandrel" and "C:/Spiele/vandrel.exe" both give "vandrel".
QString ProgramBaseName(const QString& filePath);

// The folder part of a file path, ending with the separator.
QString FolderWithSeparator(const QString& filePath);

// The names file's name for a program file name: short names (four characters or fewer) give
// "config.ini", a three-letter extension is replaced ("game.exe" gives "game.ini"), and a name
// without one gets ".ini" behind its base name ("vandrel" gives "vandrel.ini").
QString ConfigFileName(const QString& programFileName);

// Whether a folder belongs to the system's installed software: /usr (with /usr/local) and /opt.
// An installed game writes nothing there, whoever runs it: not even root's game may leave a file
// that removing the package would leave behind.
bool IsSystemFolder(const QString& folder);

// The help page's file name: the program file's base name with ".htm".
QString HelpFileName(const QString& programFilePath);

}  // namespace vandrel
