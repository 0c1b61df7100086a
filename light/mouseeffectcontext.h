// What a mouse lighting effect sees of the engine: one zone's states, setting, counters and the render rule.
#pragma once

#include "light/keylightstate.h"
#include "light/mouselightstate.h"

#include <QColor>

namespace vuq {

class MouseLightEngine;

// Made by the engine for one zone and one step. The Around zone has 18 states (LED 1 to 18), the scroll
// and logo zones one each.
class MouseEffectContext
{
public:
    MouseEffectContext(MouseLightEngine &engine, MouseLightZone zone);

    MouseLightZone zone() const { return m_zone; }
    bool isAround() const { return m_zone == MouseZoneAround; }
    int stateCount() const;
    // i from 0 to stateCount() - 1.
    KeyLightState &state(int i);

    // The zone's setting.
    QColor modeColour() const;
    QColor background() const;
    bool backgroundBlack() const;
    int direction() const;
    bool fullColour() const;

    ZoneBreathState &breath();
    MouseEffectCounters &counters();
    // The colour of the current DPI stage, black when there is none.
    QColor dpiColour() const;

    // The markers the Around effects walk (at most 18) and whether the layout has their LED.
    int markerCount() const;
    bool isMarkerValid(int marker) const;

    // The end of a tick: the colour with this alpha, darkened by the zone's brightness, becomes LED i's colour
    // (Around) or the zone's colour.
    void render(int i, const QColor &colour, int alpha);
    // The end of a start: each state's colour at alpha 180 goes to its marker and its LED colour; Around walks
    // the markers, the scroll zone paints marker 8, the logo zone marker 6.
    void apply();

private:
    MouseLightEngine &m_engine;
    MouseLightZone m_zone;
};

} // namespace vuq
