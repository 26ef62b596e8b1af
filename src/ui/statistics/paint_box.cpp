/*
 * Lends each paint event's painter to the owner through a signal.
 */
#include "ui/statistics/paint_box.h"

#include <QPainter>

namespace vandrel {

void PaintBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    emit Paint(painter);
}

}  // namespace vandrel
