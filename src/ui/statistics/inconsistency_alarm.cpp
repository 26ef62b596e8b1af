/*
 * Shows the same message once per measure that BrokenMeasures counts, so a count of zero shows
 * nothing.
 */
#include "ui/statistics/inconsistency_alarm.h"

#include <QString>

#include "engine/auto_statistics.h"
#include "engine/number_report.h"
#include "support/message_service.h"

namespace vandrel {

void TellBrokenMeasures(MessageService& messages, const TAutoStatistics& stats, int32_t slotCount) {
    const int32_t broken = BrokenMeasures(stats, slotCount);
    for (int32_t i = 0; i < broken; ++i) {
        // The size is passed along, so the text need not be null-terminated.
        messages.ShowInformation(QString::fromUtf8(
            kInconsistencyMessage.data(), static_cast<qsizetype>(kInconsistencyMessage.size())));
    }
}

}  // namespace vandrel
