/*
 * Keeps one colour dialog for its whole life and runs it modally for each question.
 */
#include "ui/statistics/colour_dialog_chooser.h"

#include <QColorDialog>

namespace vandrel {

ColourDialogChooser::ColourDialogChooser(QWidget* owner) : dialog_(new QColorDialog(owner)) {
    dialog_->setObjectName(QStringLiteral("ColorDialog1"));
}

std::optional<QColor> ColourDialogChooser::ChooseColour(const QColor& initial) {
    // The dialog is the owner's child and can be deleted with it; the QPointer then reads null.
    if (dialog_ == nullptr) {
        return std::nullopt;
    }
    dialog_->setCurrentColor(initial);
    if (dialog_->exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog_->selectedColor();
}

}  // namespace vandrel
