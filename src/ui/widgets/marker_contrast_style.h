#pragma once

#include <QProxyStyle>

namespace vandrel {

// The desktop's style, with the markers some styles draw in a shade of the window colour made to
// stand out 3:1 from what they are painted on: the edge of a check box (also in menus) and of a
// radio button, and a table's grid, on every palette; a slider's ticks on a dark one.
class MarkerContrastStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

// Puts the style above over the application's own, once.
void UseMarkerContrastStyle();

}  // namespace vandrel
