#pragma once

#include <QWidget>

class QPainter;

namespace vandrel {

// A transparent area whose owner draws its contents on every repaint.
class PaintBox final : public QWidget {
    Q_OBJECT

public:
    explicit PaintBox(QWidget* parent = nullptr) : QWidget(parent) {}

signals:
    // Emitted inside every paint event; connect directly.
    void Paint(QPainter& painter);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vandrel
