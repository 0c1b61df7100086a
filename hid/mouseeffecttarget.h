// What the device controller asks of the mouse lighting engine when the mouse's buttons move.
#pragma once

namespace vuq {

// The mouse lighting engine implements this; the controller reports every button press and release to it.
class MouseEffectTarget
{
public:
    virtual ~MouseEffectTarget() = default;
    // One reactive step of Speed Respond when the around zone shows it; otherwise nothing.
    virtual void triggerSpeedRespond() = 0;
    // Shows the next DPI stage colour (4 wraps to 0) when a zone shows a DPI effect; otherwise nothing.
    virtual void stepDpiColorIndex() = 0;
};

} // namespace vuq
