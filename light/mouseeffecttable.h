// The mouse's effects by zone and effect number, each with its start, its tick and, for Speed Respond, its hit.
#pragma once

namespace vuq {

class MouseEffectContext;

using MouseEffectStep = void (*)(MouseEffectContext &context);

// start runs on a new setting, tick on every tick of the zone, hit (may be null) on a mouse button.
// A null start or tick does nothing: the zone keeps what it showed.
struct MouseEffect
{
    int ledType;
    const char *caption;
    MouseEffectStep start;
    MouseEffectStep tick;
    MouseEffectStep hit;
};

// The ring's effect of a vuq::mouseEffect id; nullptr for a number without an effect.
const MouseEffect *findAroundEffect(int ledType);
// The scroll wheel's and logo's effect of a vuq::smallZoneEffect id.
const MouseEffect *findSmallZoneEffect(int ledType);

} // namespace vuq
