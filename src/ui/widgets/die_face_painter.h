#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace vandrel {

// The side of a die face in layout pixels.
inline constexpr int kDieFaceSize = 25;

// The die's colours: black pips on a white face keep the strongest contrast there is; the focus
// frame is a dark blue that stands out from the white face and, being wide, also in greyscale.
inline const QColor kDieFaceColour{255, 255, 255};
inline const QColor kDieRimColour{64, 64, 64};
inline const QColor kPipColour{0, 0, 0};
inline const QColor kDieFocusColour{0, 60, 160};

// Draws a die face showing 1..6 pips into the rectangle: a white face with rounded corners and a
// dark rim, black pips. Drawn as vectors, so it stays sharp at any device pixel ratio; the corners
// outside the rounded face are left unpainted, so the area behind the die shows there.
void PaintDieFace(QPainter& painter, const QRectF& rect, int pips);

// Draws the frame of the die with the keyboard focus just inside the face's rim, clear of the
// pips.
void PaintDieFocusFrame(QPainter& painter, const QRectF& rect);

}  // namespace vandrel
