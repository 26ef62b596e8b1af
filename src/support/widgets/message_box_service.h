#pragma once

#include <QPointer>
#include <QWidget>

#include "support/message_service.h"

namespace vandrel {

// The game's messages as modal QMessageBox dialogs. Timers keep firing while a box is open, as
// the game expects.
//
// A box belongs to the window the player is in when it is asked, which is the window of the seat
// that asks: closing it gives that window its focus back, not another seat's window. The call
// returns once that window is active again, so that a window the game brings forward next (the
// computer's, for its turn) is not pushed back by the window manager's late return of the focus.
class MessageBoxService final : public MessageService {
public:
    explicit MessageBoxService(QWidget* parent = nullptr) : parent_(parent) {}

    // The window the boxes belong to while none of the program's windows is active; the main
    // window once it exists.
    void SetParent(QWidget* parent) { parent_ = parent; }

    void ShowInformation(const QString& text) override;
    void ShowError(const QString& text) override;
    bool ConfirmAt(const QString& text, QPoint topLeft) override;
    bool AskYesNo(const QString& text) override;
    bool AskBetween(const QString& text, const QString& first, const QString& second) override;

private:
    QWidget* Owner() const;

    QPointer<QWidget> parent_;
};

}  // namespace vandrel
