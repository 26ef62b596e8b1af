#include "ui/widgets/die_image.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include "ui/widgets/die_face_painter.h"

namespace vandrel {

DieImage::DieImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    resize(kDieFaceSize, kDieFaceSize);
    // The mouse picks a die without moving the focus; Tab and the arrow keys reach it.
    setFocusPolicy(Qt::TabFocus);
}

void DieImage::SetFace(int pips) {
    if (pips == face_) {
        return;
    }
    face_ = pips;
    update();
    QAccessibleValueChangeEvent event(this, pips);
    QAccessible::updateAccessibility(&event);
}

QSize DieImage::sizeHint() const {
    return {kDieFaceSize, kDieFaceSize};
}

void DieImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintDieFace(painter, QRectF(rect()), face_);
    if (hasFocus()) {
        PaintDieFocusFrame(painter, QRectF(rect()));
    }
}

// A click is a press and a release of the left button over the picture, as with a button.
void DieImage::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void DieImage::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) {
        emit clicked();
    }
}

}  // namespace vandrel
