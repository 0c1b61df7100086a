// The colour steps and constant tables the mouse's lighting effects share.
#pragma once

#include "light/lightcolourhelpers.h"

#include <QColor>

#include <array>

namespace vuq {

// Direction 1 raises value by step up to 255 (result 1 once it is there), direction 2 lowers it down to 0
// (result 2); any other direction leaves it (result 0). A ramp that lands exactly on an end reports it on the
// following call.
inline int rampIntensity(int &value, unsigned char step, unsigned char direction)
{
    return rampValue(value, step, direction);
}

// One step along the ring of fully saturated colours: forward runs red, yellow, green, cyan, blue, magenta;
// backward the other way. Black, white and colours off the ring stay as they are.
inline QColor hueStep(const QColor &c, bool forward, unsigned char step)
{
    return hueStepExact(c, forward ? 1 : 0, step);
}

// The colour against the background at this intensity: (c x I + (255 - I) x background) / 256 per channel.
inline QColor blend(const QColor &c, int intensity, const QColor &background)
{
    return mix(c, intensity, background);
}

// Single-colour Wave: the starting intensity of each valid LED, in marker order.
inline constexpr std::array<int, 8> mouseWaveLevels = { 245, 210, 175, 140, 105, 70, 35, 10 };

// Twinkle: the LED slot (0 to 7, LEDs 1 to 8) each new twinkle starts at, one every 35 ticks.
// clang-format off
inline constexpr std::array<int, 132> mouseTwinkleOrder = {
    3, 1, 4, 5, 5, 2, 1, 2, 5, 1, 1, 2, 0, 1, 2, 6, 2, 6, 1, 7, 4, 7, 6, 3, 1, 0, 0, 4, 1, 2, 6, 0, 1, 2, 6, 5, 6, 4,
    5, 1, 0, 2, 5, 5, 0, 5, 4, 3, 6, 6, 3, 5, 7, 6, 4, 4, 1, 7, 0, 2, 4, 1, 3, 5, 2, 5, 3, 7, 6, 7, 3, 5, 4, 1, 6, 7,
    4, 7, 5, 1, 2, 4, 7, 3, 1, 3, 2, 4, 7, 6, 7, 2, 3, 6, 6, 2, 6, 4, 5, 5, 2, 1, 0, 2, 5, 4, 6, 1, 2, 0, 6, 1, 5, 1,
    3, 4, 5, 7, 6, 5, 3, 0, 4, 1, 4, 4, 0, 3, 6, 1, 2, 4,
};
// clang-format on

} // namespace vuq
