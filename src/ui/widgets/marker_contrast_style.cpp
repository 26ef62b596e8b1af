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

// A background a little further from the marker than the colour itself: the style paints its
// fields and menus in shades of the palette's colours (a menu a shade lighter than the view's
// colour, a header with a gradient).
QColor Nearer(const QColor& background, bool dark) {
    return dark ? background.lighter(115) : background.darker(108);
}

// A grey that stands out from every colour a marker is painted on or next to: the window, the
// field inside a check box or radio button, a menu, a button.
QColor MarkerColour(const QPalette& palette) {
    const bool dark = IsDark(palette);
    const QColor window = palette.color(QPalette::Window);
    return StandingOutFromAll(window,
                              {Nearer(window, dark), Nearer(palette.color(QPalette::Base), dark),
                               Nearer(palette.color(QPalette::Button), dark)});
}

}  // namespace

void MarkerContrastStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                        QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // The edge of a check box or radio button drawn again, in a colour that stands out from the
    // window round it and the field inside it, on dark palettes and light ones.
    if (element == PE_IndicatorCheckBox) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(MarkerColour(option->palette), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    } else if (element == PE_IndicatorRadioButton) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QPen(MarkerColour(option->palette), 1.5));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(QRectF(option->rect).adjusted(1, 1, -1, -1));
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

int MarkerContrastStyle::styleHint(StyleHint hint, const QStyleOption* option,
                                   const QWidget* widget, QStyleHintReturn* returnData) const {
    const int styled = QProxyStyle::styleHint(hint, option, widget, returnData);
    if (hint != SH_Table_GridLineColor || option == nullptr) {
        return styled;
    }
    // A table's grid stands out from its cells.
    const QPalette& palette = option->palette;
    const QColor grid =
        StandingOutFromAll(QColor::fromRgba(static_cast<QRgb>(styled)),
                           {Nearer(palette.color(QPalette::Base), IsDark(palette)),
                            Nearer(palette.color(QPalette::AlternateBase), IsDark(palette))});
    return static_cast<int>(grid.rgba());
}

void UseMarkerContrastStyle() {
    if (dynamic_cast<MarkerContrastStyle*>(QApplication::style()) == nullptr) {
        QApplication::setStyle(new MarkerContrastStyle());
    }
}

}  // namespace vandrel
