#pragma once

namespace vandrel {

// The step interval in milliseconds of the computer's timer for a speed track bar at this
// position, shared by the opponent window and the demo: the three slowest positions are fixed,
// the fastest one fires as often as the timer can, and every other position divides four seconds
// by itself.
int SpeedInterval(int position, int maximum);

}  // namespace vandrel
