// The records of the mouse lighting: its zones, the colour list of Breath and Neon, the effects' counters.
#pragma once

#include "data/devicefacts.h"

namespace vuq {

// Up to seven colours that Breath fades through, with the pause between two of them (also Neon's pause).
struct ZoneBreathState
{
    static constexpr int kMaxColours = 7;
    unsigned char colours[kMaxColours][3] = {};
    int index = 0;
    int count = 0;
    int pauseCounter = 0;
    bool paused = false;
};

// The Around effects' own counters; a new Around setting resets those of its effect.
struct MouseEffectCounters
{
    int snackHead = 0; // 0..7
    int twinkleCursor = 0; // 0..131
    int twinkleTicks = 0; // 0..34
    int speedBar = 0; // 0..8 LEDs lit
};

} // namespace vuq
