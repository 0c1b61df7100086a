// The effect rows. An effect family adds its rows here and its functions in its own source file.
#include "light/lighteffecttable.h"

#include "light/keydriveneffects.h"
#include "light/keygrideffects.h"
#include "light/musicalrhythmeffect.h"
#include "light/sidestripeffects.h"

#include <array>

namespace vuq {

namespace {

const std::array kKeyEffects = {
    KeyEffect { 0, "Static", initStatic, stepStatic, nullptr },
    KeyEffect { 1, "Breath", initBreath, stepBreath, nullptr },
    KeyEffect { 2, "Wave", initWave, stepWave, nullptr },
    KeyEffect { 3, "Neon", initNeon, stepNeon, nullptr },
    KeyEffect { 4, "Radar", initRadar, stepRadar, nullptr },
    KeyEffect { 5, "Snack", initSnake, stepSnake, nullptr },
    // 6 "Reactive", 7 "Aurora", 8 "Ripple", 11 "Cross", 12 "Speed Respond", 14 "Auto Ripple",
    // 15 "Striation", 16 "Fireworks": the key-driven effects (keydriveneffects.h).
    KeyEffect { 9, "Twinkle", initTwinkle, stepTwinkle, nullptr },
    KeyEffect { 10, "Custom", initCustom, stepCustom, nullptr },
    // 100 "Musical Rhythm" (musicalrhythmeffect.h).
};

// 0 "Static", 1 "Breath", 2 "Wave", 3 "Collision", 4 "Neon": the side-strip effects (sidestripeffects.h).
const std::array<SideEffect, 0> kSideEffects = {};

} // namespace

const KeyEffect *findKeyEffect(int ledType)
{
    for (const KeyEffect &effect : kKeyEffects) {
        if (effect.ledType == ledType)
            return &effect;
    }
    return nullptr;
}

const SideEffect *findSideEffect(int ledType)
{
    for (const SideEffect &effect : kSideEffects) {
        if (effect.ledType == ledType)
            return &effect;
    }
    return nullptr;
}

} // namespace vuq
