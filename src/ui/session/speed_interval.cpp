#include "ui/session/speed_interval.h"

namespace vandrel {

int SpeedInterval(int position, int maximum) {
    switch (position) {
        case 0:
            return 4000;
        case 1:
            return 3000;
        case 2:
            return 2000;
        default:
            break;
    }
    if (position == maximum) {
        return 1;
    }
    // Positions below zero cannot be set on a track bar; they get the slowest speed rather than
    // a negative interval.
    return position > 0 ? 4000 / position : 4000;
}

}  // namespace vandrel
