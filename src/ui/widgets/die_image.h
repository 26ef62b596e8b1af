#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

namespace vandrel {

// A 25 x 25 die picture: shows the face it was given and reports clicks. It takes the keyboard
// focus by Tab and shows it with a frame; assistive technology hears of every new face.
class DieImage : public QWidget {
    Q_OBJECT

public:
    explicit DieImage(QWidget* parent = nullptr);

    // The pips shown, 1..6; 0 shows nothing.
    int Face() const { return face_; }
    void SetFace(int pips);

    QSize sizeHint() const override;

    // A click without the mouse: a key or assistive technology.
    void Click() { emit clicked(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int face_ = 0;
    bool pressed_ = false;
};

// The six face pictures a die picture copies its face from; entry n - 1 shows n pips.
using FacePictures = std::array<const DieImage*, 6>;

}  // namespace vandrel
