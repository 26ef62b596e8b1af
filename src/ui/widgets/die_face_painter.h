#pragma once

#include <QRectF>

class QPainter;

namespace vandrel {

// The side of a die face in layout pixels.
inline constexpr int kDieFaceSize = 25;

// Draws a die face showing 1..6 pips into the rectangle: a white face with rounded corners and a
// dark rim, black pips. Drawn as vectors, so it stays sharp at any device pixel ratio; the corners
// outside the rounded face are left unpainted, so the area behind the die shows there.
void PaintDieFace(QPainter& painter, const QRectF& rect, int pips);

}  // namespace vandrel
