// The mouse's effect rows. An effect family adds its rows here and its functions in its own source file.
#include "light/mouseeffecttable.h"

#include "data/devicefacts.h"
#include "light/mouseanimatedeffects.h"
#include "light/mouseeffects.h"

#include <array>

namespace vuq {

namespace {

// Rows are looked up by mouseEffect id, so their order does not matter. Reactive has a row with a
// null start and tick, which keeps the ring's picture unchanged.
const std::array kAroundEffects = {
    MouseEffect { mouseEffect::Static, "Static", startMouseStatic, tickMouseStatic, nullptr },
    MouseEffect { mouseEffect::Breath, "Breath", startMouseBreath, tickMouseBreath, nullptr },
    MouseEffect { mouseEffect::Wave, "Wave", startMouseWave, tickMouseWave, nullptr },
    MouseEffect { mouseEffect::Neon, "Neon", startMouseNeon, tickMouseNeon, nullptr },
    MouseEffect { mouseEffect::Snack, "Snack", startMouseSnack, tickMouseSnack, nullptr },
    MouseEffect { mouseEffect::Reactive, "Reactive", nullptr, nullptr, nullptr },
    MouseEffect { mouseEffect::Twinkle, "Twinkle", startMouseTwinkle, tickMouseTwinkle, nullptr },
    MouseEffect { mouseEffect::Dpi, "DPI", startMouseDpi, tickMouseDpi, nullptr },
    MouseEffect { mouseEffect::SpeedRespond, "Speed Respond", startMouseSpeedRespond, tickMouseSpeedRespond,
        hitMouseSpeedRespond },
};

// The scroll and logo zones share these rows and the ring's functions; the context of each zone
// decides which states they write.
const std::array kSmallZoneEffects = {
    MouseEffect { smallZoneEffect::Static, "Static", startMouseStatic, tickMouseStatic, nullptr },
    MouseEffect { smallZoneEffect::Neon, "Neon", startMouseNeon, tickMouseNeon, nullptr },
    MouseEffect { smallZoneEffect::Breath, "Breath", startMouseBreath, tickMouseBreath, nullptr },
    MouseEffect { smallZoneEffect::Dpi, "DPI", startMouseDpi, tickMouseDpi, nullptr },
};

// A linear search where the first row with a matching number wins; a number with no row gives
// nullptr, and the caller then runs nothing.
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
