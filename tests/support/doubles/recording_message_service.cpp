/*
 * Records each message instead of showing it, then runs the test's callback as if the box were
 * still open, and for the asking methods takes the answer only after that. A callback can
 * therefore still add to the script, and a question it raises itself uses up an answer before the
 * outer one does.
 */
#include "doubles/recording_message_service.h"

namespace vandrel {

void RecordingMessageService::ShowInformation(const QString& text) {
    messages_.push_back({Kind::Information, text, std::nullopt, {}});
    RunWhileOpen();
}

void RecordingMessageService::ShowError(const QString& text) {
    messages_.push_back({Kind::Error, text, std::nullopt, {}});
    RunWhileOpen();
}

bool RecordingMessageService::ConfirmAt(const QString& text, QPoint topLeft) {
    messages_.push_back({Kind::Confirmation, text, topLeft, {}});
    RunWhileOpen();
    return NextAnswer();
}

bool RecordingMessageService::AskYesNo(const QString& text) {
    messages_.push_back({Kind::Question, text, std::nullopt, {}});
    RunWhileOpen();
    return NextAnswer();
}

bool RecordingMessageService::AskBetween(const QString& text, const QString& first,
                                         const QString& second) {
    messages_.push_back({Kind::Question, text, std::nullopt, {first, second}});
    RunWhileOpen();
    return NextAnswer();
}

// A message shown by the callback comes through here again and calls it again, so a callback that
// shows messages has to end the chain itself.
void RecordingMessageService::RunWhileOpen() {
    if (whileOpen) {
        // A copy: the record may grow while the callback runs.
        const Message shown = messages_.back();
        whileOpen(shown);
    }
}

bool RecordingMessageService::NextAnswer() {
    if (scriptedAnswers.empty()) {
        return defaultAnswer;
    }
    const bool answer = scriptedAnswers.front();
    scriptedAnswers.pop_front();
    return answer;
}

}  // namespace vandrel
