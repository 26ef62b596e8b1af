#include "ui/analysis/file_chooser.h"

#include <QFileDialog>

namespace vandrel {

std::optional<QString> DialogFileChooser::FileToOpen(const QString& caption,
                                                     const QString& filter) {
    const QString path = QFileDialog::getOpenFileName(parent_, caption, {}, filter);
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

std::optional<QString> DialogFileChooser::FileToSave(const QString& caption,
                                                     const QString& proposal,
                                                     const QString& filter,
                                                     QString& chosenFilter) {
    const QString path =
        QFileDialog::getSaveFileName(parent_, caption, proposal, filter, &chosenFilter);
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

}  // namespace vandrel
