#include "support/whole_file.h"

#include <QSaveFile>

namespace vandrel {

bool ReplaceFileContents(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // A full disk can cut the buffered write short without Qt reporting it; the size on disk of
    // the temporary file tells, before it replaces the old file.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace vandrel
