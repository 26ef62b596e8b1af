#include "ui/widgets/marker_contrast_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

#include "ui/widgets/colour_contrast.h"

namespace vandrel {

namespace {

bool IsDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128;
}

// A grey that stands out from the window colour.
QColor MarkerColour(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    return StandingOut(window, window);
}

}  // namespace

void MarkerContrastStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                        QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_IndicatorCheckBox && IsDark(option->palette)) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(MarkerColour(option->palette), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
}

void MarkerContrastStyle::drawComplexControl(ComplexControl control,
                                             const QStyleOptionComplex* option, QPainter* painter,
                                             const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_Slider || slider == nullptr || !IsDark(option->palette) ||
        slider->orientation != Qt::Horizontal || (slider->subControls & SC_SliderTickmarks) == 0 ||
        (slider->tickPosition & QSlider::TicksBelow) == 0 || slider->maximum <= slider->minimum) {
        return;
    }
    // The ticks again, where the style put them, in a colour that shows.
    const int handle = pixelMetric(PM_SliderLength, slider, widget);
    const int room = slider->rect.width() - handle;
    const int interval =
        slider->tickInterval > 0 ? slider->tickInterval : std::max(slider->singleStep, 1);
    const int tickLength = 4;
    const int bottom = slider->rect.bottom();
    painter->save();
    painter->setPen(QPen(MarkerColour(option->palette), 1));
    for (int value = slider->minimum; value <= slider->maximum; value += interval) {
        const int x = slider->rect.left() + handle / 2 +
                      sliderPositionFromValue(slider->minimum, slider->maximum, value, room,
                                              slider->upsideDown);
        painter->drawLine(x, bottom - tickLength, x, bottom - 1);
    }
    painter->restore();
}

void UseMarkerContrastStyle() {
    if (dynamic_cast<MarkerContrastStyle*>(QApplication::style()) == nullptr) {
        QApplication::setStyle(new MarkerContrastStyle());
    }
}

}  // namespace vandrel
