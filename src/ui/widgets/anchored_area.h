#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

namespace vandrel {

// A container whose children keep fixed distances to the edges they are anchored to: a child
// anchored left and right grows with the container, one anchored only right moves with its right
// edge, and the same vertically. Children are placed at their design geometry for the design
// size of the container.
class AnchoredArea : public QWidget {
    Q_OBJECT

public:
    AnchoredArea(QSize designSize, QWidget* parent = nullptr);

    void Place(QWidget& child, QRect designGeometry, Qt::Edges anchors);

    // Where a child placed with this geometry and these anchors stands in a container of the
    // given size.
    static QRect Anchor(QRect designGeometry, Qt::Edges anchors, QSize designSize,
                        QSize containerSize);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Anchored {
        QWidget* child;
        QRect designGeometry;
        Qt::Edges anchors;
    };

    void Apply(QWidget& child, QRect designGeometry, Qt::Edges anchors) const;

    QSize designSize_;
    std::vector<Anchored> anchored_;
};

}  // namespace vandrel
