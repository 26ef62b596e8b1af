#pragma once

#include <QString>
#include <cstdint>

#include "engine/auto_statistics.h"

namespace vandrel {

// Checks the statistics of whole games in which slots 0..slotCount-1 all played: every invariant
// of the record, and that every game gave each slot exactly one place. Returns the first
// violation found, or an empty text.
QString WholeGameViolation(const TAutoStatistics& stats, int32_t slotCount);

// True when every counter of the record is 0.
bool AllZero(const TAutoStatistics& stats);

}  // namespace vandrel
