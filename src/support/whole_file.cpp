#include "support/whole_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include "support/path_text.h"
#include "support/stored_file.h"

namespace vandrel {

namespace {

constexpr qint64 kStaleAfterSeconds = 60;

}  // namespace

SaveResult ReplaceFileContents(const QString& path, const QByteArray& bytes) {
    // Whoever runs the game, a file of its own in the installed software would outlive the
    // package's removal.
    if (IsSystemFolder(FolderWithSeparator(path))) {
        return SaveResult::Failed;
    }
    // QSaveFile would follow a link and replace its target; only a plain file is the game's.
    if (InspectStoredFile(path) == StoredFileKind::Foreign) {
        return SaveResult::Foreign;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return SaveResult::Failed;
    }
    // A full disk can cut the buffered write short without Qt reporting it; the size on disk of
    // the temporary file tells, before it replaces the old file. The commit syncs the data to
    // disk before the rename.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        file.cancelWriting();
        return SaveResult::Failed;
    }
    return file.commit() ? SaveResult::Saved : SaveResult::Failed;
}

void RemoveStaleSaveLeftovers(const QString& path) {
    const QFileInfo target(path);
    const QRegularExpression leftover(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(target.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    const QDateTime staleBefore = QDateTime::currentDateTimeUtc().addSecs(-kStaleAfterSeconds);
    const QFileInfoList candidates =
        target.dir().entryInfoList({target.fileName() + QStringLiteral(".??????")},
                                   QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo& candidate : candidates) {
        if (leftover.match(candidate.fileName()).hasMatch() &&
            InspectStoredFile(candidate.filePath()) == StoredFileKind::Regular &&
            candidate.lastModified().toUTC() < staleBefore) {
            QFile::remove(candidate.filePath());
        }
    }
}

}  // namespace vandrel
