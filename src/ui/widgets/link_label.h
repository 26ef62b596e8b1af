#pragma once

#include <QLabel>

namespace vandrel {

// A label that looks and acts like a link: blue, underlined, a hand cursor, and a click that
// opens what it shows.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace vandrel
