// Resize regions of the main window's border.
#include "ui/mainwidget/windowframe.h"

namespace vuq {

// Corners are tested before the edges, so they win where two bands overlap. With topLeft (100,
// 100) and cursor (102, 103), both left and top hold, giving RegionTopLeft. A window narrower than
// two margins sees left and right together, and the left side is tested first.
int resizeRegionAt(const QPoint &cursor, const QPoint &topLeft, const QPoint &bottomRight)
{
    const bool top = cursor.y() >= topLeft.y() && cursor.y() <= topLeft.y() + kResizeMargin;
    const bool bottom = cursor.y() >= bottomRight.y() - kResizeMargin && cursor.y() <= bottomRight.y();
    const bool left = cursor.x() >= topLeft.x() && cursor.x() <= topLeft.x() + kResizeMargin;
    const bool right = cursor.x() >= bottomRight.x() - kResizeMargin && cursor.x() <= bottomRight.x();
    if (left && top)
        return RegionTopLeft;
    if (right && bottom)
        return RegionBottomRight;
    if (left && bottom)
        return RegionBottomLeft;
    if (right && top)
        return RegionTopRight;
    if (left)
        return RegionLeft;
    if (right)
        return RegionRight;
    if (top)
        return RegionTop;
    if (bottom)
        return RegionBottom;
    return RegionNone;
}

Qt::CursorShape resizeRegionCursor(int region)
{
    // A value outside the enum, such as RegionNone, gets the arrow.
    switch (region) {
    case RegionTop:
    case RegionBottom:
        return Qt::SizeVerCursor;
    case RegionLeft:
    case RegionRight:
        return Qt::SizeHorCursor;
    case RegionTopLeft:
    case RegionBottomRight:
        return Qt::SizeFDiagCursor;
    case RegionBottomLeft:
    case RegionTopRight:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

QRect resizedGeometry(
    const QPoint &topLeft, const QPoint &bottomRight, int region, const QPoint &cursor, const QSize &minimum)
{
    QRect rect(topLeft, bottomRight);
    const bool movesTop = region == RegionTop || region == RegionTopLeft || region == RegionTopRight;
    const bool movesLeft = region == RegionLeft || region == RegionTopLeft || region == RegionBottomLeft;
    const bool movesBottom = region == RegionBottom || region == RegionBottomLeft || region == RegionBottomRight;
    const bool movesRight = region == RegionRight || region == RegionBottomRight || region == RegionTopRight;
    // A top edge moves only while the height left is above the minimum. With bottom 500, minimum
    // height 300 and cursor y 250, the height left is 250, so the top stays.
    if (movesTop && bottomRight.y() - cursor.y() > minimum.height())
        rect.setTop(cursor.y());
    if (movesLeft && bottomRight.x() - cursor.x() > minimum.width())
        rect.setLeft(cursor.x());
    // Bottom and right are set from the cursor without any minimum check, and they measure from
    // the top and left that may just have moved.
    if (movesBottom)
        rect.setHeight(cursor.y() - rect.top());
    if (movesRight)
        rect.setWidth(cursor.x() - rect.left());
    return rect;
}

} // namespace vuq
