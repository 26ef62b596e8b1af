/*
 * Paints one filled, black-edged shape whose form is fixed at construction. The setters store a
 * colour or pen width and schedule a repaint, and paintEvent works out the geometry afresh from
 * the current size.
 */
#include "ui/widgets/shape_widget.h"

#include <QPainter>

namespace vandrel {

ShapeWidget::ShapeWidget(Form form, QWidget* parent) : QWidget(parent), form_(form) {
    // Clicks go to whatever lies beneath, as if the shape were not there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::SetFillColor(const QColor& color) {
    fill_ = color;
    update();
}

void ShapeWidget::SetPenWidth(int width) {
    penWidth_ = width;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, form_ != Form::Rectangle);
    painter.setPen(QPen(Qt::black, penWidth_));
    painter.setBrush(fill_);
    // The outline lies inside the widget, half a pen from its edges.
    const qreal inset = penWidth_ / 2.0;
    const QRectF outline = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    switch (form_) {
        case Form::Rectangle:
            painter.drawRect(outline);
            break;
        case Form::RoundRectangle: {
            // The shorter side sets the corners: a 100 by 42 widget with pen 2 has a 98 by 40
            // outline and radius 5.
            const qreal radius = std::min(outline.width(), outline.height()) / 8.0;
            painter.drawRoundedRect(outline, radius, radius);
            break;
        }
        case Form::Ellipse:
            painter.drawEllipse(outline);
            break;
    }
}

}  // namespace vandrel
