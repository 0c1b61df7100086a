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
    KeyEffect { 1, "Breath", initBreath, stepBreath, nullptr }, KeyEffect { 2, "Wave", initWave, stepWave, nullptr },
    KeyEffect { 3, "Neon", initNeon, stepNeon, nullptr }, KeyEffect { 4, "Radar", initRadar, stepRadar, nullptr },
    KeyEffect { 5, "Snack", initSnake, stepSnake, nullptr },
    KeyEffect { 6, "Reactive", initReactive, stepReactive, triggerReactive },
    KeyEffect { 7, "Aurora", initAurora, stepAurora, triggerRipple },
    KeyEffect { 8, "Ripple", initRipple, stepRipple, triggerRipple },
    KeyEffect { 9, "Twinkle", initTwinkle, stepTwinkle, nullptr },
    KeyEffect { 10, "Custom", initCustom, stepCustom, nullptr },
    KeyEffect { 11, "Cross", initCross, stepCross, triggerCross },
    KeyEffect { 12, "Speed Respond", initSpeedRespond, stepSpeedRespond, triggerSpeedRespond },
    KeyEffect { 14, "Auto Ripple", initAutoRipple, stepAutoRipple, nullptr },
    KeyEffect { 15, "Striation", initStriation, stepStriation, nullptr },
    KeyEffect { 16, "Fireworks", initFireworks, stepFireworks, triggerRipple },
    KeyEffect { 100, "Musical Rhythm", initMusicalRhythmEffect, stepMusicalRhythmEffect, nullptr },
};

const std::array kSideEffects = {
    SideEffect { 0, "Static", initSideStatic, stepSideStatic },
    SideEffect { 1, "Breath", initSideBreath, stepSideBreath },
    SideEffect { 2, "Wave", initSideWave, stepSideWave },
    SideEffect { 3, "Collision", initSideCollision, stepSideCollision },
    SideEffect { 4, "Neon", initSideNeon, stepSideNeon },
};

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
