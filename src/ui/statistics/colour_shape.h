#pragma once

#include <QColor>
#include <QWidget>

namespace vandrel {

// A small rounded rectangle in a brush colour with a white border; a press of any mouse button on
// it is reported, so that its owner can offer a new colour.
class ColourShape final : public QWidget {
    Q_OBJECT

public:
    explicit ColourShape(const QColor& brushColour, QWidget* parent = nullptr);

    QColor BrushColour() const { return brushColour_; }
    void SetBrushColour(const QColor& colour);

signals:
    void MouseDown(QObject* sender);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QColor brushColour_;
};

}  // namespace vandrel
