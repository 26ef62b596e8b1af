/*
 * Draws the pip-sum diagram by filling one-pixel rectangles on a fixed scale. PaintSumDiagram
 * works from back to front, first the axes, then the grid, then the bars slot by slot, so the bars
 * lie over the grid. A bar's length comes from BarHeight and its column from BarX; the statistics
 * are only read, and nothing is kept between calls.
 */
#include "ui/statistics/sum_diagram.h"

#include <QPainter>

namespace vandrel {

namespace {

const QColor kSilver(192, 192, 192);
const QColor kLightGrey(240, 240, 240);

// A one-pixel line, horizontal or vertical, that like the classic move-to/line-to leaves its end
// point unpainted. Filled as a rectangle so that the pixels do not depend on how a stroker treats
// line ends.
void Line(QPainter& painter, const QColor& colour, int x1, int y1, int x2, int y2) {
    if (x1 == x2 && y1 != y2) {
        // Going upwards, the start point is painted and the end is not, so the rectangle begins
        // one past the end: from y 10 to 7 it covers rows 8, 9 and 10.
        const int top = y1 < y2 ? y1 : y2 + 1;
        painter.fillRect(x1, top, 1, y1 < y2 ? y2 - y1 : y1 - y2, colour);
    } else if (y1 == y2 && x1 != x2) {
        const int left = x1 < x2 ? x1 : x2 + 1;
        painter.fillRect(left, y1, x1 < x2 ? x2 - x1 : x1 - x2, 1, colour);
    }
}

}  // namespace

int BarHeight(const TAutoStatistics& stats, int32_t slot, int32_t sum) {
    const int64_t turns = stats.TurnCounts[static_cast<size_t>(slot)];
    // A slot without turns has no share to compute; with height 0 both ends of its line coincide,
    // and Line paints nothing.
    if (turns == 0) {
        return 0;
    }
    const int64_t count = stats.SumHistogram[static_cast<size_t>(slot)][static_cast<size_t>(sum)];
    // 900 is 100 percent at 9 pixels each; the fraction is cut off, so 1 turn in 8 gives 112.5 and
    // thus 112 pixels.
    return static_cast<int>(static_cast<double>(count) * 900.0 / static_cast<double>(turns));
}

void DrawSlotBars(QPainter& painter, const QColor& colour, int bottom, const TAutoStatistics& stats,
                  int32_t slot) {
    for (int32_t sum = kLowestDrawnSum; sum <= kMaxSum; ++sum) {
        const int x = BarX(sum, slot);
        Line(painter, colour, x, bottom, x, bottom - BarHeight(stats, slot, sum));
    }
}

void PaintSumDiagram(QPainter& painter, int height, const TAutoStatistics& stats, int32_t slotCount,
                     const std::array<QColor, kSlotColourCount>& slotColours) {
    const int bottom = height - 1;

    const QColor black(Qt::black);
    Line(painter, black, 0, bottom, 0, bottom - 100 * kPixelsPerPercent);
    Line(painter, black, 0, bottom, kAxisLength, bottom);

    for (int i = 1; i <= 100; ++i) {
        const int y = bottom - kPixelsPerPercent * i;
        Line(painter, i % 10 == 0 ? kSilver : kLightGrey, 1, y, kAxisLength, y);
    }
    for (int32_t sum = kLowestDrawnSum; sum <= kMaxSum; ++sum) {
        // 30 and 31 frame the limit of the default rules.
        const int x = kPixelsPerSum * (sum - kLowestDrawnSum);
        Line(painter, sum == 30 || sum == 31 ? kSilver : kLightGrey, x, bottom, x, 0);
    }

    // Slots from kMaxPlayingSlots on are not drawn, whatever slotCount says.
    for (int32_t slot = 0; slot < slotCount && slot < kMaxPlayingSlots; ++slot) {
        DrawSlotBars(painter, slotColours[static_cast<size_t>(slot % kSlotColourCount)], bottom,
                     stats, slot);
    }
}

}  // namespace vandrel
