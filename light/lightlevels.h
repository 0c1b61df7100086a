// The speed and brightness levels both lighting engines share: the tick period of a speed level, the period
// before the first setting and its limits, the darkening of a brightness level, and the engines' beat.
#pragma once

namespace vuq::lightLevels {

constexpr int kStartTickPeriodMs = 15; // before an area's first setting
constexpr int kMinTickPeriodMs = 8; // the fastest effect speed
constexpr int kMaxTickPeriodMs = 28; // the slowest
// The darkening factor grows by kBrightnessSpan / levels per level below the top.
constexpr int kBrightnessSpan = 160;
constexpr int kStartBrightnessStep = 32; // before the first setting
constexpr int kNoDarkening = 100; // QColor::darker's factor that keeps a colour

// The beat both engines run on: a preview repaints and a colour frame goes out every 30 ms; light synchronisation
// repeats its switch report every 3000 ms.
constexpr int kPreviewPeriodMs = 30;
constexpr int kFramePeriodMs = 30;
constexpr int kLightSyncIntervalMs = 3000;

// A period in ms held within the limits.
int clampTickPeriod(int period);
// The tick period of a speed level: the five-entry table or the ten-entry one, a level beyond the table taking
// its nearest end; always within the limits.
int speedPeriod(int speed, bool fiveLevels);
// The step of the darkening factor for a device with this many brightness levels (at least 1).
int brightnessStep(int levels);
// QColor::darker's factor for a level `levelsBelowTop` under the top one.
constexpr int darkenFactor(int levelsBelowTop, int step)
{
    return levelsBelowTop * step + kNoDarkening;
}

} // namespace vuq::lightLevels
