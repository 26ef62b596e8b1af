#pragma once

#include <QByteArray>
#include <QString>

namespace vandrel {

enum class SaveResult {
    Saved,
    Foreign,  // a link or something other than a plain file stands there: left alone
    Failed,
};

// Replaces the file at the path by the bytes, through a temporary file in the same folder that is
// synced to disk and then renamed over the old one. A write that fails midway leaves the old file
// as it was, never a truncated one. A link or anything else that is not a plain file is never
// written through and never replaced. Nothing is ever written into a system folder (see
// IsSystemFolder): that save fails.
SaveResult ReplaceFileContents(const QString& path, const QByteArray& bytes);

// Removes what saves of the file killed halfway left behind: the temporary files of the save's
// own pattern ("<name>.XXXXXX", six letters or digits) beside it. Only plain files that were last
// touched over a minute ago go, so a save another game is making right now is safe.
void RemoveStaleSaveLeftovers(const QString& path);

}  // namespace vandrel
