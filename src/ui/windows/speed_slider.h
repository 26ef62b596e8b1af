#pragma once

#include <QRect>

class QSlider;
class QWidget;

namespace vandrel {

// The speed track bar of the opponent window and the demo: slow at the left, ticks below, four
// positions a page.
QSlider* MakeSpeedSlider(QWidget* parent, const QRect& geometry, int maximum, int position);

}  // namespace vandrel
