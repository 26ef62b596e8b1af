/*
 * Lays out children by working out each rectangle afresh from its design geometry, so repeated
 * resizes add up no error. Place records a child and positions it at once; a resize runs Apply
 * over the recorded ones again.
 */
#include "ui/widgets/anchored_area.h"

#include <QResizeEvent>

namespace vandrel {

AnchoredArea::AnchoredArea(QSize designSize, QWidget* parent)
    : QWidget(parent), designSize_(designSize) {
    resize(designSize);
}

void AnchoredArea::Place(QWidget& child, QRect designGeometry, Qt::Edges anchors) {
    // The pointer is kept for later resizes and its entry is never removed, so the child must
    // outlive them.
    anchored_.push_back({&child, designGeometry, anchors});
    Apply(child, designGeometry, anchors);
}

QRect AnchoredArea::Anchor(QRect designGeometry, Qt::Edges anchors, QSize designSize,
                           QSize containerSize) {
    // Design width 400 in a container of 500 gives growX 100: a child 80 wide at 300 moves to 400
    // when anchored right only, and becomes 180 wide when anchored left as well.
    const int growX = containerSize.width() - designSize.width();
    const int growY = containerSize.height() - designSize.height();
    QRect placed = designGeometry;
    if (anchors.testFlag(Qt::RightEdge)) {
        if (anchors.testFlag(Qt::LeftEdge)) {
            placed.setWidth(designGeometry.width() + growX);
        } else {
            placed.moveLeft(designGeometry.left() + growX);
        }
    }
    if (anchors.testFlag(Qt::BottomEdge)) {
        if (anchors.testFlag(Qt::TopEdge)) {
            placed.setHeight(designGeometry.height() + growY);
        } else {
            placed.moveTop(designGeometry.top() + growY);
        }
    }
    return placed;
}

void AnchoredArea::Apply(QWidget& child, QRect designGeometry, Qt::Edges anchors) const {
    child.setGeometry(Anchor(designGeometry, anchors, designSize_, size()));
}

void AnchoredArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (const Anchored& entry : anchored_) {
        Apply(*entry.child, entry.designGeometry, entry.anchors);
    }
}

}  // namespace vandrel
