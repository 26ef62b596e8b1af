#include "support/stored_file.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vandrel {

namespace {

// Opens the file for reading, refusing at the last moment whatever has taken the plain file's
// place since it was inspected.
bool OpenPlainFile(QFile& file, const QString& path) {
#ifdef Q_OS_UNIX
    // Non-blocking: a FIFO swapped in after the inspection must not stop the game at the open.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return false;
    }
    return file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
#else
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly);
#endif
}

}  // namespace

StoredFileKind InspectStoredFile(const QString& path) {
    const QFileInfo entry(path);
    if (entry.isSymLink()) {
        return StoredFileKind::Foreign;
    }
    if (!entry.exists()) {
        return StoredFileKind::Missing;
    }
    return entry.isFile() ? StoredFileKind::Regular : StoredFileKind::Foreign;
}

StoredFileContents ReadStoredFile(const QString& path, qint64 limit) {
    StoredFileContents contents;
    switch (InspectStoredFile(path)) {
        case StoredFileKind::Missing:
            contents.outcome = StoredFileContents::Outcome::Missing;
            return contents;
        case StoredFileKind::Foreign:
            contents.outcome = StoredFileContents::Outcome::Foreign;
            return contents;
        case StoredFileKind::Regular:
            break;
    }
    QFile file;
    if (!OpenPlainFile(file, path)) {
        contents.outcome = StoredFileContents::Outcome::Unreadable;
        return contents;
    }
    // One byte more than the limit tells whether the file goes on.
    contents.bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError) {
        contents.bytes.clear();
        contents.outcome = StoredFileContents::Outcome::Unreadable;
        return contents;
    }
    contents.beyondLimit = contents.bytes.size() > limit;
    contents.bytes.truncate(limit);
    contents.outcome = StoredFileContents::Outcome::Read;
    return contents;
}

}  // namespace vandrel
