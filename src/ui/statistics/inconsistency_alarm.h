#pragma once

#include <cstdint>

namespace vandrel {

class MessageService;
struct TAutoStatistics;

// Tells a broken record of the statistics as message boxes of the given service: one for every
// measure of the report that rests on it.
void TellBrokenMeasures(MessageService& messages, const TAutoStatistics& stats, int32_t slotCount);

}  // namespace vandrel
