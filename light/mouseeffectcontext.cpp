// One zone of the mouse lighting engine as its effects see it.
#include "light/mouseeffectcontext.h"

#include "light/lightcolourhelpers.h"
#include "light/mouselightengine.h"

namespace vuq {

MouseEffectContext::MouseEffectContext(MouseLightEngine &engine, MouseLightZone zone)
    : m_engine(engine)
    , m_zone(zone)
{
}

int MouseEffectContext::stateCount() const
{
    // The ring always has 18 states, however many markers the layout has; ticking effects walk
    // markerCount() instead, so states past the last marker are kept but never rendered.
    return isAround() ? MouseLightEngine::kLeds : 1;
}

KeyLightState &MouseEffectContext::state(int i)
{
    // For the ring the engine clamps i into 0 to 17, so a bad index lands on LED 1 or 18; the
    // scroll and logo zones ignore i.
    return m_engine.state(m_zone, i);
}

QColor MouseEffectContext::modeColour() const
{
    // Read straight from the engine on each call, so the colours follow the latest setting,
    // including a live change from updateZoneConfig.
    const colorInfoData &c = m_engine.m_zones[m_zone].config;
    return QColor(c.ledModeR, c.ledModeG, c.ledModeB);
}

QColor MouseEffectContext::background() const
{
    const colorInfoData &c = m_engine.m_zones[m_zone].config;
    return QColor(c.ledBgR, c.ledBgG, c.ledBgB);
}

bool MouseEffectContext::backgroundBlack() const
{
    return isBlack(background());
}

int MouseEffectContext::direction() const
{
    return m_engine.m_zones[m_zone].config.ledDirection;
}

bool MouseEffectContext::fullColour() const
{
    return m_engine.m_zones[m_zone].fullColour;
}

ZoneBreathState &MouseEffectContext::breath()
{
    return m_engine.m_zones[m_zone].breath;
}

MouseEffectCounters &MouseEffectContext::counters()
{
    return m_engine.m_counters;
}

QColor MouseEffectContext::dpiColour() const
{
    return m_engine.dpiColour();
}

int MouseEffectContext::markerCount() const
{
    return m_engine.markerCount();
}

bool MouseEffectContext::isMarkerValid(int marker) const
{
    return m_engine.isMarkerValid(marker);
}

void MouseEffectContext::render(int i, const QColor &colour, int alpha)
{
    // Only the red, green and blue of the colour are kept; its own alpha is replaced by the given
    // one.
    QColor shown(colour.red(), colour.green(), colour.blue());
    shown.setAlpha(alpha);
    // Only the colour slot is written; the markers change when the engine's preview paints them.
    m_engine.colourSlot(m_zone, i) = shown.darker(m_engine.darkenFactor(m_zone));
}

void MouseEffectContext::apply()
{
    // States are shown at alpha 180 and are not darkened by the zone's brightness.
    const auto shownOf
        = [](const KeyLightState &s) { return QColor(s.red, s.green, s.blue, MouseLightEngine::kShownAlpha); };
    if (isAround()) {
        for (int k = 0; k < m_engine.markerCount(); ++k) {
            const QColor colour = shownOf(state(k));
            m_engine.paintMarker(k, colour);
            m_engine.colourSlot(m_zone, k) = colour;
        }
        return;
    }
    const int led = m_zone == MouseZoneScroll ? MouseLightEngine::kScrollLed : MouseLightEngine::kLogoLed;
    const QColor colour = shownOf(state(0));
    // The zone's colour is painted only when the layout has its LED: with 7 markers the scroll LED
    // 8 is not painted, but its zone colour is still stored.
    if (led <= m_engine.markerCount())
        m_engine.paintMarker(led - 1, colour);
    m_engine.colourSlot(m_zone, 0) = colour;
}

} // namespace vuq
