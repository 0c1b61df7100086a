// The frameless main window's border: which resize region the cursor is in, its cursor, and the new geometry.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

namespace vuq {

// Regions of the window's border; the numbers are the window's stored region.
enum ResizeRegion : int {
    RegionTop = 0,
    RegionBottom = 1,
    RegionLeft = 2,
    RegionRight = 3,
    RegionTopLeft = 4,
    RegionBottomLeft = 5,
    RegionBottomRight = 6,
    RegionTopRight = 7,
    RegionNone = 8,
};

constexpr int kResizeMargin = 4;

// The region under the cursor, all in global coordinates, with inclusive bounds: bands reach kResizeMargin
// pixels in from each side, corners are where two bands meet.
int resizeRegionAt(const QPoint &cursor, const QPoint &topLeft, const QPoint &bottomRight);
Qt::CursorShape resizeRegionCursor(int region);

// The window's rectangle after dragging the region's sides to the cursor. A top or left side stops where
// the window would become smaller than its minimum; bottom and right follow the cursor.
QRect resizedGeometry(
    const QPoint &topLeft, const QPoint &bottomRight, int region, const QPoint &cursor, const QSize &minimum);

} // namespace vuq
