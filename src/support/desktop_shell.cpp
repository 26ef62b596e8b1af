#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "support/shell_service.h"

namespace vandrel {

int DesktopShell::Open(const QString& target) {
    // A drive letter would read as a URL scheme on Windows, so local paths are told apart first.
    QUrl url;
    if (QDir::isAbsolutePath(target)) {
        if (!QFileInfo::exists(target)) {
            return kShellFileNotFound;
        }
        url = QUrl::fromLocalFile(target);
    } else {
        url = QUrl(target, QUrl::TolerantMode);
    }
    if (!url.isValid() || url.scheme().isEmpty()) {
        return kShellNoAssociation;
    }
    return QDesktopServices::openUrl(url) ? kShellOpened : kShellNoAssociation;
}

}  // namespace vandrel
