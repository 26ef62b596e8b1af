/*
 * Appends each panel to a fixed array and returns its index as the seat.
 */
#include "ui/panel_registry.h"

#include <QtGlobal>

namespace vandrel {

int32_t PanelRegistry::Register(PlayPanel& panel) {
    Q_ASSERT(count_ < kMaxSeats);
    panels_[static_cast<std::size_t>(count_)] = &panel;
    return count_++;
}

}  // namespace vandrel
