// What the mouse lighting engine paints on: the LED markers of the mouse lighting page, seen without widgets.
#pragma once

#include <QColor>

namespace vuq {

class MouseLightView
{
public:
    virtual ~MouseLightView() = default;
    // Marker k (0-based, the LED k + 1 of the layout) shows the colour; a marker that is gone is skipped.
    virtual void setMarkerColour(int marker, const QColor &colour) = 0;
};

} // namespace vuq
