// Colour arithmetic shared by the lighting effects: saturating steps, ramps, hue steps and blends.
#pragma once

#include "light/keylightstate.h"

#include <QColor>

namespace vuq {

// Ramp modes and what rampValue reports.
constexpr int kRampIdle = 0;
constexpr int kRampRising = 1;
constexpr int kRampFalling = 2;
constexpr int kRampTopReached = 1;
constexpr int kRampBottomReached = 2;

inline int saturatingSub(int a, int b)
{
    return a < b ? 0 : a - b;
}

inline int saturatingAdd(int a, int b)
{
    return a + b < 256 ? a + b : 255;
}

// Mode 1 raises v by step up to 255 (result 1 at the top), mode 2 lowers it down to 0 (result 2 at the
// bottom); any other mode leaves v alone. 0 while no end is reached.
inline int rampValue(int &v, unsigned char step, unsigned char mode)
{
    if (mode == kRampRising) {
        if (v + step >= 256) {
            v = 255;
            return kRampTopReached;
        }
        v += step;
        return 0;
    }
    if (mode == kRampFalling) {
        if (v < step) {
            v = 0;
            return kRampBottomReached;
        }
        v -= step;
        return 0;
    }
    return 0;
}

// One channel of a blend: (c x weight + (255 - weight) x background) / 256.
inline int mixChannel(int c, int weight, int background)
{
    return (c * weight + (255 - weight) * background) / 256;
}

inline QColor mix(const QColor &c, int weight, const QColor &background)
{
    return QColor(mixChannel(c.red(), weight, background.red()), mixChannel(c.green(), weight, background.green()),
        mixChannel(c.blue(), weight, background.blue()));
}

inline bool isBlack(const QColor &c)
{
    return c.red() == 0 && c.green() == 0 && c.blue() == 0;
}

// Moves a fully saturated colour one step along the hue circle: rising (red, yellow, green, cyan, blue,
// magenta) when the lowest bit of direction is set, falling otherwise. Colours off the circle stay.
// A state of the given colour, intensity, mode and phase (level 0).
inline KeyLightState stateOf(const QColor &colour, int intensity, int mode, int phase = 0)
{
    return KeyLightState { colour.red(), colour.green(), colour.blue(), intensity, mode, phase, 0 };
}

inline QColor colourOf(const KeyLightState &s)
{
    return QColor(s.red, s.green, s.blue);
}

inline void setColour(KeyLightState &s, const QColor &colour)
{
    s.red = colour.red();
    s.green = colour.green();
    s.blue = colour.blue();
}

QColor hueStep(const QColor &c, int direction, unsigned char step);
// The same for exactly 1 (rising) and 0 (falling); any other direction leaves the colour.
QColor hueStepExact(const QColor &c, int direction, unsigned char step);

// Entry index of colour table `number`; black for a table or index that does not exist.
QColor paletteColour(int number, int index);

// The next ramp mode after an end was reached: rising, falling, then idle again / rising again.
inline int advanceToIdle(int mode)
{
    return mode + 1 == 3 ? 0 : mode + 1;
}

inline int advanceToRising(int mode)
{
    return mode + 1 == 3 ? 1 : mode + 1;
}

// The full-colour pulse through a palette: a light started at phase 9 rises and falls five times through the
// odd entries 9, 7, 5, 3, 1 and ends dark (mode 0).
void palettePulse(KeyLightState &s, int step, int palette);

} // namespace vuq
