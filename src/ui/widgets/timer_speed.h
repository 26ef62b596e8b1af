#pragma once

#include <QRect>

class QSlider;
class QWidget;

namespace vandrel {

// The step interval in milliseconds for a speed track bar at this position, shared by the
// opponent window and the demo: the three slowest positions are fixed, the fastest one fires as
// often as the timer can, and every other position divides four seconds by itself.
int SpeedInterval(int position, int maximum);

// The speed track bar of the opponent window and the demo: slow at the left, ticks below, four
// positions a page.
QSlider* MakeSpeedSlider(QWidget* parent, const QRect& geometry, int maximum, int position);

}  // namespace vandrel
