#include "ui/statistics/colour_shape.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace vandrel {

ColourShape::ColourShape(const QColor& brushColour, QWidget* parent)
    : QWidget(parent), brushColour_(brushColour) {}

void ColourShape::SetBrushColour(const QColor& colour) {
    brushColour_ = colour;
    update();
}

void ColourShape::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::white);
    pen.setWidth(2);
    painter.setPen(pen);
    painter.setBrush(brushColour_);
    // The pen straddles the outline: inset by half its width so the border stays inside.
    const QRectF outline = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal radius = std::min(outline.width(), outline.height()) / 4;
    painter.drawRoundedRect(outline, radius, radius);
}

void ColourShape::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit MouseDown(this);
}

}  // namespace vandrel
