// The effect rows. An effect family adds its rows here and its functions in its own source file.
#include "light/lighteffecttable.h"

#include "data/devicefacts.h"
#include "light/keydriveneffects.h"
#include "light/keygrideffects.h"
#include "light/musicalrhythmeffect.h"
#include "light/sidestripeffects.h"

#include <array>

namespace vuq {

namespace {

namespace e = effect;
namespace side = sideEffect;

// Each row ties an effect number to its display name and its init and step functions; the fifth
// member is null in rows with no trigger function, and Aurora and Fireworks share triggerRipple
// with Ripple. The element type is deduced from the rows, so a new effect needs only one more row
// here.
const std::array kKeyEffects = {
    KeyEffect { e::Static, "Static", initStatic, stepStatic, nullptr },
    KeyEffect { e::Breath, "Breath", initBreath, stepBreath, nullptr },
    KeyEffect { e::Wave, "Wave", initWave, stepWave, nullptr },
    KeyEffect { e::Neon, "Neon", initNeon, stepNeon, nullptr },
    KeyEffect { e::Radar, "Radar", initRadar, stepRadar, nullptr },
    KeyEffect { e::Snack, "Snack", initSnake, stepSnake, nullptr },
    KeyEffect { e::Reactive, "Reactive", initReactive, stepReactive, triggerReactive },
    KeyEffect { e::Aurora, "Aurora", initAurora, stepAurora, triggerRipple },
    KeyEffect { e::Ripple, "Ripple", initRipple, stepRipple, triggerRipple },
    KeyEffect { e::Twinkle, "Twinkle", initTwinkle, stepTwinkle, nullptr },
    KeyEffect { e::Custom, "Custom", initCustom, stepCustom, nullptr },
    KeyEffect { e::Cross, "Cross", initCross, stepCross, triggerCross },
    KeyEffect { e::SpeedRespond, "Speed Respond", initSpeedRespond, stepSpeedRespond, triggerSpeedRespond },
    KeyEffect { e::AutoRipple, "Auto Ripple", initAutoRipple, stepAutoRipple, nullptr },
    KeyEffect { e::Striation, "Striation", initStriation, stepStriation, nullptr },
    KeyEffect { e::Fireworks, "Fireworks", initFireworks, stepFireworks, triggerRipple },
    KeyEffect { e::Music, "Musical Rhythm", initMusicalRhythmEffect, stepMusicalRhythmEffect, nullptr },
};

// Side-strip rows carry no fifth member; the same number may appear here and in kKeyEffects, since
// the two tables are searched separately.
const std::array kSideEffects = {
    SideEffect { side::Static, "Static", initSideStatic, stepSideStatic },
    SideEffect { side::Breath, "Breath", initSideBreath, stepSideBreath },
    SideEffect { side::Wave, "Wave", initSideWave, stepSideWave },
    SideEffect { side::Collision, "Collision", initSideCollision, stepSideCollision },
    SideEffect { side::Neon, "Neon", initSideNeon, stepSideNeon },
};

} // namespace

const KeyEffect *findKeyEffect(int ledType)
{
    // Linear search in row order: if two rows shared a ledType the first would win, and an unknown
    // ledType gives nullptr, which callers must handle.
    for (const KeyEffect &effect : kKeyEffects) {
        if (effect.ledType == ledType)
            return &effect;
    }
    return nullptr;
}

KeyEffectRows keyEffects()
{
    // Pointer and count over the static array, so the view stays valid for the whole run and keeps
    // the rows in table order.
    return { kKeyEffects.data(), kKeyEffects.size() };
}

const SideEffect *findSideEffect(int ledType)
{
    // Same first-match search over the side rows, with nullptr for a number that no row carries.
    for (const SideEffect &effect : kSideEffects) {
        if (effect.ledType == ledType)
            return &effect;
    }
    return nullptr;
}

} // namespace vuq
