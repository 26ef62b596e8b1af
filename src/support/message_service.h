#pragma once

#include <QPoint>
#include <QString>

namespace vandrel {

// Every modal message, confirmation and error box of the game goes through this interface. The
// program shows real message boxes; tests put a recorder in its place that answers as scripted,
// so no test ever waits for a person.
class MessageService {
public:
    virtual ~MessageService() = default;

    // An information box with an OK button.
    virtual void ShowInformation(const QString& text) = 0;

    // An error box with the error icon and an OK button.
    virtual void ShowError(const QString& text) = 0;

    // A confirmation with OK and Cancel whose top-left corner is placed at the given screen
    // position; a coordinate below zero is not applied. True for OK.
    virtual bool ConfirmAt(const QString& text, QPoint topLeft) = 0;

    // A question with the question icon and the buttons Yes and No. True for Yes.
    virtual bool AskYesNo(const QString& text) = 0;

    // A question with the question icon and two buttons of these captions, the first the
    // default, Escape the second. True for the first.
    virtual bool AskBetween(const QString& text, const QString& first, const QString& second) = 0;

protected:
    MessageService() = default;
    MessageService(const MessageService&) = default;
    MessageService& operator=(const MessageService&) = default;
};

}  // namespace vandrel
