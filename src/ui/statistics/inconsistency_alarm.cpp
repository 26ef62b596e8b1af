#include "ui/statistics/inconsistency_alarm.h"

#include <QString>

#include "engine/auto_statistics.h"
#include "support/message_service.h"

namespace vandrel {

void ConnectInconsistencyAlarm(MessageService* messages) {
    if (messages == nullptr) {
        SetInconsistencyHandler({});
        return;
    }
    SetInconsistencyHandler([messages](std::string_view message) {
        messages->ShowInformation(
            QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
    });
}

}  // namespace vandrel
