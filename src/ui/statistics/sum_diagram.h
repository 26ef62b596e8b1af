#pragma once

#include <QColor>
#include <array>
#include <cstdint>

#include "engine/auto_statistics.h"

class QPainter;

namespace vandrel {

// The diagram of the pip-sum distributions on a fixed scale: 25 pixels per pip sum to the right,
// 9 pixels per percentage point upwards from the bottom row, whatever the size of the area; what
// falls outside is clipped. Lines leave their end point unpainted.
inline constexpr int kPixelsPerSum = 25;
inline constexpr int kPixelsPerPercent = 9;
inline constexpr int kAxisLength = 775;
inline constexpr int kLowestDrawnSum = 6;
inline constexpr int kSlotColourCount = 6;

// The pixel column of one slot's bar for one pip sum.
constexpr int BarX(int32_t sum, int32_t slot) {
    return kPixelsPerSum * (sum - kLowestDrawnSum) + 3 * slot + 5;
}

// The bar height in pixels for a slot's share of turns with that sum.
int BarHeight(const TAutoStatistics& stats, int32_t slot, int32_t sum);

// Axes, grid and the bars of slots 0..slotCount-1, slot p in colour p modulo 6, on an area of the
// given height.
void PaintSumDiagram(QPainter& painter, int height, const TAutoStatistics& stats, int32_t slotCount,
                     const std::array<QColor, kSlotColourCount>& slotColours);

// One thin bar per pip sum 6..36 for the slot, standing on the given bottom row.
void DrawSlotBars(QPainter& painter, const QColor& colour, int bottom, const TAutoStatistics& stats,
                  int32_t slot);

}  // namespace vandrel
