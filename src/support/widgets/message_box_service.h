#pragma once

#include <QPointer>
#include <QWidget>

#include "support/message_service.h"

namespace vandrel {

// The game's messages as modal QMessageBox dialogs. Timers keep firing while a box is open, as
// the game expects.
class MessageBoxService final : public MessageService {
public:
    explicit MessageBoxService(QWidget* parent = nullptr) : parent_(parent) {}

    // The window the boxes belong to; the main window once it exists.
    void SetParent(QWidget* parent) { parent_ = parent; }

    void ShowInformation(const QString& text) override;
    void ShowError(const QString& text) override;
    bool ConfirmAt(const QString& text, QPoint topLeft) override;
    bool AskYesNo(const QString& text) override;
    bool AskBetween(const QString& text, const QString& first, const QString& second) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace vandrel
