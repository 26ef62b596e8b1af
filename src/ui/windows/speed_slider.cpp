/*
 * Builds a horizontal slider running from 0 to the given maximum; the range is set before the
 * value because QSlider clamps a value to its current range.
 */
#include "ui/windows/speed_slider.h"

#include <QSlider>

namespace vandrel {

QSlider* MakeSpeedSlider(QWidget* parent, const QRect& geometry, int maximum, int position) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QStringLiteral("TrackBar1"));
    slider->setGeometry(geometry);
    slider->setRange(0, maximum);
    slider->setPageStep(4);
    slider->setValue(position);
    slider->setTickPosition(QSlider::TicksBelow);
    return slider;
}

}  // namespace vandrel
