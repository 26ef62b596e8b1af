#pragma once

#include <QPoint>
#include <QString>
#include <deque>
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
    };

    // Answers for ConfirmAt and AskYesNo, first in first out; once used up, defaultAnswer.
    std::deque<bool> scriptedAnswers;
    bool defaultAnswer = true;

    const std::vector<Message>& Messages() const { return messages_; }

    void ShowInformation(const QString& text) override;
    void ShowError(const QString& text) override;
    bool ConfirmAt(const QString& text, QPoint topLeft) override;
    bool AskYesNo(const QString& text) override;

private:
    bool NextAnswer();

    std::vector<Message> messages_;
};

}  // namespace vandrel
