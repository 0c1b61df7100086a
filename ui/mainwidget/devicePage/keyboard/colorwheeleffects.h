// What the lighting editor shows for each light target and effect, and the values of a new setting.
#pragma once

#include "data/colorinfodata.h"
#include "data/devicefacts.h"

#include <cstdint>

namespace vuq {

// What an edit in the lighting editor changed, as sigLightConfigHaveChanged reports it. Brightness and speed
// continue the running effect; every other change restarts it.
enum LightConfigChange {
    ColourChanged = 0,
    FullColourChanged = 1,
    BrightnessChanged = 2,
    SpeedChanged = 3,
    DirectionChanged = 4,
};

// Light targets of a keyboard; a mouse's targets are its zones (vuq::MouseLightZone).
constexpr int KeyAreaTarget = 0;
constexpr int SideStripTarget = 1;

// Direction ids, equal to the values of ledDirection.
enum LedDirection {
    DirectionRight = 0,
    DirectionLeft = 1,
    DirectionUp = 2,
    DirectionDown = 3,
    DirectionDispersion = 4,
    DirectionGather = 5,
    DirectionClockwise = 6,
    DirectionAnticlockwise = 7,
};
constexpr int DirectionCount = 8;
constexpr int NoDirection = -1;

constexpr std::uint8_t directionBit(LedDirection d)
{
    return std::uint8_t(1u << d);
}

// The controls of one effect. The full-colour group is the check box, the picture beside it and
// the bottom colour button; the colour frames are the wheel, the R/G/B fields, the colour-button
// row and the swatches.
struct EffectControls
{
    bool fullColorGroup = true;
    bool speedSlider = true;
    bool directionFrame = false;
    std::uint8_t directionButtons = 0; // one directionBit per button shown
    int defaultDirection = NoDirection; // selected when the effect is shown; NoDirection for none
    bool colourFrames = true;
};

// A keyboard effect on the key area or the side strip.
EffectControls keyboardEffectControls(int target, int ledType);
// A mouse effect in one zone; mouse zones never offer directions.
EffectControls mouseEffectControls(int zone, int ledType);

// The direction a new setting of the effect starts with.
int defaultLedDirection(int deviceType, int ledType);

// A level the panel sets for a target whose highest level is maximum: never above it, never below 0.
int clampLevel(int level, int maximum);

// The level a new setting starts with, within the target's range.
constexpr int DefaultLevel = 3;

// The setting stored for an effect that has none yet, with both levels at DefaultLevel; the
// caller brings them within the target's range.
colorInfoData defaultLightRecord(int deviceType, int target, int ledType);

} // namespace vuq
