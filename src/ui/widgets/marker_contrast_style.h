#pragma once

#include <QProxyStyle>

namespace vandrel {

// The desktop's style, with the markers some styles draw in a shade of the window colour made to
// stand out on a dark palette: the frame of a check box (also in menus) and a slider's ticks.
// On a light palette it draws exactly as the style it stands in for.
class MarkerContrastStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};

// Puts the style above over the application's own, once.
void UseMarkerContrastStyle();

}  // namespace vandrel
