#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "support/message_service.h"

namespace vandrel {

// Stands in for the message boxes in tests: records every message in order and answers
// confirmations and questions from a script, so nothing ever waits for a person.
class RecordingMessageService final : public MessageService {
public:
    enum class Kind { Information, Error, Confirmation, Question };

    struct Message {
        Kind kind;
        QString text;
        std::optional<QPoint> topLeft;  // confirmations only
        QStringList buttons;            // the captions of a question between two buttons
    };

    // Answers for ConfirmAt, AskYesNo and AskBetween (true: the first button), first in first out;
    // once used up, defaultAnswer.
    std::deque<bool> scriptedAnswers;
    bool defaultAnswer = true;

    // Runs while a box is open, after it was recorded: what the program does meanwhile, such as
    // the ticks of a timer that keep arriving during a modal box.
    std::function<void(const Message&)> whileOpen;

    const std::vector<Message>& Messages() const { return messages_; }

    void ShowInformation(const QString& text) override;
    void ShowError(const QString& text) override;
    bool ConfirmAt(const QString& text, QPoint topLeft) override;
    bool AskYesNo(const QString& text) override;
    bool AskBetween(const QString& text, const QString& first, const QString& second) override;

private:
    bool NextAnswer();
    void RunWhileOpen();

    std::vector<Message> messages_;
};

}  // namespace vandrel
