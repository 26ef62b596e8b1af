/*
 * Paints a die face and its focus frame as vector shapes measured in units of one twenty-fifth of
 * the square's side, so both scale together. The square sits at the rectangle's top left. The
 * frame has to be painted after the face, whose fill would otherwise cover it.
 */
#include "ui/widgets/die_face_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace vandrel {

namespace {

// Pip centres on a 3 x 3 grid, as (column, row) in 0..2, per number of pips.
struct GridPoint {
    int column;
    int row;
};

const std::array<std::vector<GridPoint>, 7>& PipLayouts() {
    // Entry n holds n pips; entry 0 is empty so that the pip count indexes the table directly.
    static const std::array<std::vector<GridPoint>, 7> layouts = {{
        {},
        {{1, 1}},
        {{0, 0}, {2, 2}},
        {{0, 0}, {1, 1}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
    }};
    return layouts;
}

}  // namespace

void PaintDieFace(QPainter& painter, const QRectF& rect, int pips) {
    if (pips < 1 || pips > 6) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);

    const double side = std::min(rect.width(), rect.height());
    const double unit = side / kDieFaceSize;
    // The pen is one unit wide and centred on the outline, so half a unit of inset keeps the rim
    // inside the square.
    const QRectF face(rect.left() + 0.5 * unit, rect.top() + 0.5 * unit, side - unit, side - unit);
    painter.setPen(QPen(kDieRimColour, unit));
    painter.setBrush(kDieFaceColour);
    painter.drawRoundedRect(face, 4.0 * unit, 4.0 * unit);

    painter.setPen(Qt::NoPen);
    painter.setBrush(kPipColour);
    const double pipRadius = 2.4 * unit;
    // Centres fall at 6.5, 12.5 and 18.5 units, symmetric about the middle of 25.
    const double firstCentre = 6.5 * unit;
    const double spacing = 6.0 * unit;
    for (const GridPoint& point : PipLayouts()[static_cast<std::size_t>(pips)]) {
        const QPointF centre(rect.left() + firstCentre + point.column * spacing,
                             rect.top() + firstCentre + point.row * spacing);
        painter.drawEllipse(centre, pipRadius, pipRadius);
    }
    painter.restore();
}

void PaintDieFocusFrame(QPainter& painter, const QRectF& rect) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double side = std::min(rect.width(), rect.height());
    const double unit = side / kDieFaceSize;
    // A two-unit pen on this outline covers units 1 to 3, between the rim, which ends at 1, and
    // the nearest pips, which start at 4.1.
    const QRectF frame(rect.left() + 2.0 * unit, rect.top() + 2.0 * unit, side - 4.0 * unit,
                       side - 4.0 * unit);
    painter.setPen(QPen(kDieFocusColour, 2.0 * unit));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, 3.0 * unit, 3.0 * unit);
    painter.restore();
}

}  // namespace vandrel
