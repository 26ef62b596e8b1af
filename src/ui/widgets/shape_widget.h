#pragma once

#include <QColor>
#include <QWidget>

namespace vandrel {

// A filled outline drawn behind other controls: the cup, the table, the frame of the score sheet.
class ShapeWidget : public QWidget {
    Q_OBJECT

public:
    enum class Form { Rectangle, RoundRectangle, Ellipse };

    ShapeWidget(Form form, QWidget* parent = nullptr);

    QColor FillColor() const { return fill_; }
    void SetFillColor(const QColor& color);
    void SetPenWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Form form_;
    QColor fill_ = Qt::white;
    int penWidth_ = 1;
};

}  // namespace vandrel
