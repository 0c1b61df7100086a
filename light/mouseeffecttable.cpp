// The mouse's effect rows. An effect family adds its rows here and its functions in its own source file.
#include "light/mouseeffecttable.h"

#include "light/mouseanimatedeffects.h"
#include "light/mouseeffects.h"

#include <array>

namespace vuq {

namespace {

const std::array kAroundEffects = {
    MouseEffect { 0, "Static", startMouseStatic, tickMouseStatic, nullptr },
    MouseEffect { 1, "Breath", startMouseBreath, tickMouseBreath, nullptr },
    MouseEffect { 2, "Wave", startMouseWave, tickMouseWave, nullptr },
    MouseEffect { 3, "Neon", startMouseNeon, tickMouseNeon, nullptr },
    MouseEffect { 4, "Snack", startMouseSnack, tickMouseSnack, nullptr },
    MouseEffect { 5, "Reactive", nullptr, nullptr, nullptr },
    MouseEffect { 6, "Twinkle", startMouseTwinkle, tickMouseTwinkle, nullptr },
    MouseEffect { 7, "DPI", startMouseDpi, tickMouseDpi, nullptr },
    MouseEffect { 8, "Speed Respond", startMouseSpeedRespond, tickMouseSpeedRespond, hitMouseSpeedRespond },
};

const std::array kSmallZoneEffects = {
    MouseEffect { 0, "Static", startMouseStatic, tickMouseStatic, nullptr },
    MouseEffect { 1, "Neon", startMouseNeon, tickMouseNeon, nullptr },
    MouseEffect { 2, "Breath", startMouseBreath, tickMouseBreath, nullptr },
    MouseEffect { 3, "DPI", startMouseDpi, tickMouseDpi, nullptr },
};

template <typename Table> const MouseEffect *find(const Table &table, int ledType)
{
    for (const MouseEffect &effect : table) {
        if (effect.ledType == ledType)
            return &effect;
    }
    return nullptr;
}

} // namespace

const MouseEffect *findAroundEffect(int ledType)
{
    return find(kAroundEffects, ledType);
}

const MouseEffect *findSmallZoneEffect(int ledType)
{
    return find(kSmallZoneEffects, ledType);
}

} // namespace vuq
