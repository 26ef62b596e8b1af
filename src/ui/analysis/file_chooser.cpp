#include "ui/analysis/file_chooser.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace vandrel {

namespace {

// The ending a filter such as "JSON (*.json)" names; empty for "(*)".
QString SuffixOf(const QString& filter) {
    static const QRegularExpression ending(QStringLiteral("\\(\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch match = ending.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

}  // namespace

std::optional<QString> DialogFileChooser::FileToOpen(const QString& caption,
                                                     const QString& filter) {
    const QString path = QFileDialog::getOpenFileName(parent_, caption, {}, filter);
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

// A name typed without its ending gets the ending of the kind chosen, before the dialog asks
// whether to replace a file of that name.
std::optional<QString> DialogFileChooser::FileToSave(const QString& caption,
                                                     const QString& proposal, const QString& filter,
                                                     QString& chosenFilter) {
    QFileDialog dialog(parent_, caption, {}, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!chosenFilter.isEmpty()) {
        dialog.selectNameFilter(chosenFilter);
    }
    dialog.setDefaultSuffix(SuffixOf(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& kind) { dialog.setDefaultSuffix(SuffixOf(kind)); });
    dialog.selectFile(proposal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    chosenFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

}  // namespace vandrel
