// The mouse lighting engine: zone settings, brightness, DPI stepping and the shown picture.
#include "light/mouselightengine.h"

#include "base/logging.h"
#include "hid/mousecolourreport.h"
#include "light/mouseeffectcontext.h"
#include "light/mouseeffecttable.h"
#include "light/mouselightview.h"

#include <algorithm>
#include <iterator>

namespace vuq {

namespace {

// A zone with this many brightness levels takes the five-entry speed table, any other the ten-entry one.
constexpr int kShortTableLevels = 4;

// The ring and the small zones number their effects separately, so the same ledType can mean a
// different effect in each table.
const MouseEffect *effectOf(MouseLightZone zone, int ledType)
{
    return zone == MouseZoneAround ? findAroundEffect(ledType) : findSmallZoneEffect(ledType);
}

} // namespace

MouseLightEngine::MouseLightEngine() = default;

void MouseLightEngine::setMarkers(const std::vector<int> &validStatus)
{
    if (static_cast<int>(validStatus.size()) > kLeds)
        qCWarning(lcLight) << validStatus.size() << "mouse LED markers; those past" << kLeds << "are ignored";
    // Extra entries are dropped: with 20 statuses, only the first 18 are kept.
    m_markerValid.assign(validStatus.begin(), validStatus.begin() + std::min<int>(validStatus.size(), kLeds));
}

bool MouseLightEngine::isMarkerValid(int marker) const
{
    // Any nonzero status counts as valid; a marker outside the list is not valid.
    return marker >= 0 && marker < markerCount() && m_markerValid[marker] != 0;
}

void MouseLightEngine::setSpeedAndBrightnessMaxNum(
    int aroundSpeed, int aroundBrightness, int scrollSpeed, int scrollBrightness, int logoSpeed, int logoBrightness)
{
    Q_UNUSED(aroundSpeed)
    Q_UNUSED(scrollSpeed)
    Q_UNUSED(logoSpeed)
    const int brightness[kMouseZones] = { aroundBrightness, scrollBrightness, logoBrightness };
    for (int zone = 0; zone < kMouseZones; ++zone) {
        // A mouse that reports no levels still has one, so the brightness step never divides by zero.
        m_zones[zone].levels = std::max(1, brightness[zone] + 1);
    }
}

void MouseLightEngine::storeConfig(MouseLightZone zone, const colorInfoData &config)
{
    Zone &z = m_zones[zone];
    z.config = config;
    // Directions 6 and 7 are folded onto 0 and 1 in the stored copy only; the caller's setting is
    // left as it is.
    if (z.config.ledDirection == 6)
        z.config.ledDirection = 0;
    else if (z.config.ledDirection == 7)
        z.config.ledDirection = 1;
    z.fullColour = config.ledModeType != 0;
    // Step and period come from the level count, so the maxima must be set before a setting for
    // them to count; the short speed table applies only when there are exactly four levels.
    z.brightnessStep = lightLevels::brightnessStep(z.levels);
    z.period = lightLevels::speedPeriod(config.ledSpeed, z.levels == kShortTableLevels);
}

void MouseLightEngine::setZoneConfig(MouseLightZone zone, const colorInfoData &config)
{
    storeConfig(zone, config);
    if (zone == MouseZoneAround) {
        // The ring's LEDs first show black at alpha 180, so any LED the start leaves untouched
        // appears dimmed.
        const QColor dimmed(0, 0, 0, kShownAlpha);
        for (int k = 0; k < markerCount(); ++k) {
            paintMarker(k, dimmed);
            m_ledColours[k] = dimmed;
        }
    }
    // The number is stored even when no effect has it, so stepZone later finds nothing to tick.
    m_zones[zone].effect = config.ledType;
    if (const MouseEffect *effect = effectOf(zone, config.ledType); effect && effect->start) {
        MouseEffectContext context(*this, zone);
        effect->start(context);
    }
    // A new ring setting starts every zone; the scroll and logo settings wait for it.
    if (zone == MouseZoneAround) {
        // Only a ring setting sets the running flag, so a scroll or logo setting does not tick
        // until the ring gets a setting or setZoneRunning is called.
        for (Zone &z : m_zones)
            z.running = true;
    }
}

void MouseLightEngine::updateZoneConfig(MouseLightZone zone, const colorInfoData &config)
{
    storeConfig(zone, config);
}

int MouseLightEngine::darkenFactor(MouseLightZone zone) const
{
    const Zone &z = m_zones[zone];
    // Level b (brightness + 1) of L darkens by L - b steps: nothing at the top.
    const int level = std::clamp(z.config.ledBrightness + 1, 1, z.levels);
    return lightLevels::darkenFactor(z.levels - level, z.brightnessStep);
}

void MouseLightEngine::setDpiColorList(const QList<QColor> &colours, int currentStage)
{
    m_dpiColours = colours;
    // Stage 1 is index 0. Stage 0 or below gives index 0, and stage 9 gives index 5, the sniper
    // stage.
    m_dpiIndex = std::clamp(currentStage - 1, 0, kDpiStages - 1);
}

QColor MouseLightEngine::dpiColour() const
{
    // An index past the end of the list, for example when the list is empty, gives opaque black.
    if (m_dpiIndex >= m_dpiColours.size())
        return QColor(0, 0, 0);
    const QColor &c = m_dpiColours.at(m_dpiIndex);
    return QColor(c.red(), c.green(), c.blue());
}

void MouseLightEngine::stepDpiColorIndex()
{
    if (!m_zones[MouseZoneAround].running)
        return;
    const bool showsDpi = m_zones[MouseZoneAround].effect == kAroundDpiEffect
        || m_zones[MouseZoneScroll].effect == kSmallZoneDpiEffect
        || m_zones[MouseZoneLogo].effect == kSmallZoneDpiEffect;
    if (!showsDpi)
        return;
    // The index wraps after the fifth stage: index 4 goes to 0, and from the sniper stage (index
    // 5) the next step also goes to 0.
    m_dpiIndex = m_dpiIndex + 1 >= kDpiCycle ? 0 : m_dpiIndex + 1;
}

void MouseLightEngine::triggerSpeedRespond()
{
    const Zone &around = m_zones[MouseZoneAround];
    // A button press does nothing unless the ring is running Speed Respond.
    if (!around.running || around.effect != kAroundSpeedRespondEffect)
        return;
    if (const MouseEffect *effect = findAroundEffect(around.effect); effect && effect->hit) {
        MouseEffectContext context(*this, MouseZoneAround);
        effect->hit(context);
    }
}

void MouseLightEngine::clearAllLedColor()
{
    // Only slots 0 to 17 are cleared; slots 18 and 19, the scroll and logo colours, stay.
    std::fill(std::begin(m_ledColours), std::begin(m_ledColours) + kLeds, QColor(0, 0, 0));
}

void MouseLightEngine::stepZone(MouseLightZone zone)
{
    const Zone &z = m_zones[zone];
    if (!z.running)
        return;
    if (const MouseEffect *effect = effectOf(zone, z.effect); effect && effect->tick) {
        MouseEffectContext context(*this, zone);
        effect->tick(context);
    }
}

void MouseLightEngine::preview()
{
    if (!m_zones[MouseZoneAround].running)
        return;
    // Marker k shows LED k + 1.
    for (int k = 0; k < markerCount(); ++k)
        paintMarker(k, shownColour(k + 1));
}

QColor MouseLightEngine::shownColour(int led) const
{
    // An LED number out of range gives an invalid QColor.
    if (led < 1 || led > kLeds)
        return QColor();
    // An unlinked logo or scroll LED shows its zone's own colour, not the ring's colour for that
    // LED.
    if (led == kLogoLed && !m_logoLinked)
        return zoneColour(MouseZoneLogo);
    if (led == kScrollLed && !m_scrollLinked)
        return zoneColour(MouseZoneScroll);
    return m_ledColours[led - 1];
}

QColor MouseLightEngine::zoneColour(MouseLightZone zone) const
{
    switch (zone) {
    case MouseZoneScroll:
        return m_ledColours[kLeds];
    case MouseZoneLogo:
        return m_ledColours[kLeds + 1];
    case MouseZoneAround:
        break;
    }
    return QColor();
}

Report MouseLightEngine::colourReport() const
{
    QColor colours[kLeds];
    for (int led = 1; led <= kLeds; ++led)
        colours[led - 1] = shownColour(led);
    // The report always carries all 18 LEDs, whatever the marker count, with the same linked rule
    // as the preview.
    return buildMouseColourReport(colours, kLeds);
}

void MouseLightEngine::paintMarker(int marker, const QColor &colour)
{
    // Without a view, painting does nothing; only the stored colours change.
    if (m_view)
        m_view->setMarkerColour(marker, colour);
}

KeyLightState &MouseLightEngine::state(MouseLightZone zone, int i)
{
    switch (zone) {
    case MouseZoneScroll:
        return m_scrollState;
    case MouseZoneLogo:
        return m_logoState;
    case MouseZoneAround:
        break;
    }
    return m_aroundStates[std::clamp(i, 0, kLeds - 1)];
}

QColor &MouseLightEngine::colourSlot(MouseLightZone zone, int i)
{
    switch (zone) {
    case MouseZoneScroll:
        return m_ledColours[kLeds];
    case MouseZoneLogo:
        return m_ledColours[kLeds + 1];
    case MouseZoneAround:
        break;
    }
    // The same clamp as in state(), so an effect's state i and colour slot i stay on the same LED.
    return m_ledColours[std::clamp(i, 0, kLeds - 1)];
}

} // namespace vuq
