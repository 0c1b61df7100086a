// The mouse lighting engine without widgets: the three zones, their effects, brightness, DPI colours and the
// picture the preview and the colour report show.
#pragma once

#include "data/colorinfodata.h"
#include "hid/hidreport.h"
#include "light/keylightstate.h"
#include "light/lightlevels.h"
#include "light/mouselightstate.h"

#include <QColor>
#include <QList>

#include <vector>

namespace vuq {

class MouseEffectContext;
class MouseLightView;

// Plain state, stepped by whoever holds it: mouseLightDealMain on its timers, tests directly. The effects
// reach it only through a MouseEffectContext of one zone.
class MouseLightEngine
{
public:
    static constexpr int kLeds = 18; // LEDs 1 to 18; element n - 1 is LED n
    static constexpr int kLogoLed = 6;
    static constexpr int kScrollLed = 8;
    static constexpr int kDpiStages = 6; // the sixth is the sniper stage
    static constexpr int kDpiCycle = 5; // the DPI button steps through the first five
    static constexpr int kShownAlpha = 180; // markers and LEDs right after a new setting
    static constexpr int kAroundDpiEffect = 7;
    static constexpr int kAroundSpeedRespondEffect = 8;
    static constexpr int kSmallZoneDpiEffect = 3;

    MouseLightEngine();

    // May be null; not owned.
    void setView(MouseLightView *view) { m_view = view; }

    // ---- device data ----
    // The markers' valid status in layout order; more than 18 are ignored.
    void setMarkers(const std::vector<int> &validStatus);
    int markerCount() const { return static_cast<int>(m_markerValid.size()); }
    bool isMarkerValid(int marker) const;
    // The six maxima the mouse reports. A zone's level count is its brightness maximum + 1, at least 1; the
    // speed maxima are not used (a zone's speed table follows its brightness levels).
    void setSpeedAndBrightnessMaxNum(int aroundSpeed, int aroundBrightness, int scrollSpeed, int scrollBrightness,
        int logoSpeed, int logoBrightness);
    int brightnessLevels(MouseLightZone zone) const { return m_zones[zone].levels; }

    // ---- settings ----
    // A new effect or new colours: the zone's effect starts again. A number without an effect leaves the zone
    // without a start and without a tick. The Around setting also shows dimmed black on every LED first.
    void setZoneConfig(MouseLightZone zone, const colorInfoData &config);
    // A live change: colours, speed, brightness and direction for the next ticks; the effect goes on.
    void updateZoneConfig(MouseLightZone zone, const colorInfoData &config);
    int runningEffect(MouseLightZone zone) const { return m_zones[zone].effect; }
    // The zone's tick period in ms, from its speed: the five-entry table of lightlevels.h when the zone has
    // exactly four brightness levels, else the ten-entry one.
    int tickPeriod(MouseLightZone zone) const { return m_zones[zone].period; }
    // The darkening factor of QColor::darker for the zone's brightness: 100 at the top level.
    int darkenFactor(MouseLightZone zone) const;

    // The scroll or logo LED shows the Around picture while linked.
    void setScrollLinked(bool linked) { m_scrollLinked = linked; }
    void setLogoLinked(bool linked) { m_logoLinked = linked; }
    bool isScrollLinked() const { return m_scrollLinked; }
    bool isLogoLinked() const { return m_logoLinked; }

    // The colours of the six DPI stages and the current stage, 1-based.
    void setDpiColorList(const QList<QColor> &colours, int currentStage);
    int dpiIndex() const { return m_dpiIndex; }
    // The colour of the current stage; black when the list has none.
    QColor dpiColour() const;
    // The DPI button: the next of the first five stages, while the zones run and one of them shows DPI.
    void stepDpiColorIndex();
    // A mouse button went down or up: one Speed Respond hit while the Around zone runs it.
    void triggerSpeedRespond();

    // LEDs 1 to 18 become opaque black; the scroll and logo colours stay.
    void clearAllLedColor();

    // ---- running ----
    void setZoneRunning(MouseLightZone zone, bool running) { m_zones[zone].running = running; }
    bool isZoneRunning(MouseLightZone zone) const { return m_zones[zone].running; }
    // One tick of the zone's effect; nothing while the zone is stopped.
    void stepZone(MouseLightZone zone);
    // Paints the markers: the picture, with the scroll and logo colours on their LEDs unless linked.
    // Nothing while the Around zone is stopped.
    void preview();

    // ---- the picture ----
    // LED n's colour as the preview shows and the report sends it (n from 1 to 18).
    QColor shownColour(int led) const;
    QColor ledColour(int led) const { return m_ledColours[led - 1]; }
    QColor zoneColour(MouseLightZone zone) const;
    // The 0x48 report of the picture.
    Report colourReport() const;

private:
    friend class MouseEffectContext;

    struct Zone
    {
        colorInfoData config;
        bool fullColour = false;
        int effect = -1;
        bool running = false;
        int levels = 1;
        int brightnessStep = lightLevels::kStartBrightnessStep;
        int period = lightLevels::kStartTickPeriodMs;
        ZoneBreathState breath;
    };

    void storeConfig(MouseLightZone zone, const colorInfoData &config);
    void paintMarker(int marker, const QColor &colour);
    // The state and the colour an effect of the zone writes: LED i of the ring, or the zone's own.
    KeyLightState &state(MouseLightZone zone, int i);
    QColor &colourSlot(MouseLightZone zone, int i);

    MouseLightView *m_view = nullptr;
    std::vector<int> m_markerValid;
    Zone m_zones[kMouseZones];
    KeyLightState m_aroundStates[kLeds];
    KeyLightState m_scrollState;
    KeyLightState m_logoState;
    // 0..17 the ring's picture of LEDs 1 to 18, then the scroll colour and the logo colour.
    QColor m_ledColours[kLeds + 2];
    MouseEffectCounters m_counters;
    QList<QColor> m_dpiColours;
    int m_dpiIndex = 0;
    bool m_scrollLinked = false;
    bool m_logoLinked = false;
};

} // namespace vuq
