// What the lighting engine paints on: the on-screen key and side-LED widgets, seen without widgets.
#pragma once

#include <QColor>

namespace vuq {

// Positions without a widget are ignored; keyLight then answers an invalid colour.
class LightView
{
public:
    virtual ~LightView() = default;
    virtual void setKeyLight(int row, int column, const QColor &colour) = 0;
    virtual QColor keyLight(int row, int column) const = 0;
    virtual void setSideLight(int index, const QColor &colour) = 0;
};

} // namespace vuq
