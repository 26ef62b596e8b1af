/*
 * Turns typed text into a game count, with -1 for unreadable text.
 */
#include "ui/statistics/game_count_text.h"

namespace vandrel {

int32_t ReadGameCount(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? static_cast<int32_t>(value) : -1;
}

}  // namespace vandrel
