// The side-strip effects: Static, Breath, Wave, Collision, Neon.
#pragma once

namespace vuq {

class SideEffectContext;

// What the side effects keep between ticks. The side Breath and Neon hold their own breath state, apart
// from the keys' (KeyGridEffectState), so keys and strip never advance each other.
struct SideStripEffectState
{
    static constexpr int kBreathColours = 7;
    unsigned char breathColours[kBreathColours][3] = {};
    int breathIndex = 0;
    int breathCount = 0;
    int breathHoldCount = 0;
    bool breathHold = false; // shared by the side Breath and Neon
    int collisionPos = 0;
    int collisionCount = 0;
    bool collisionBack = false;
    int collisionStep = 7;
    int collisionDelay = 40;
    int collisionAccum = 0;
};

void initSideStatic(SideEffectContext &ctx);
void stepSideStatic(SideEffectContext &ctx);
void initSideBreath(SideEffectContext &ctx);
void stepSideBreath(SideEffectContext &ctx);
void initSideWave(SideEffectContext &ctx);
void stepSideWave(SideEffectContext &ctx);
void initSideCollision(SideEffectContext &ctx);
void stepSideCollision(SideEffectContext &ctx);
void initSideNeon(SideEffectContext &ctx);
void stepSideNeon(SideEffectContext &ctx);

} // namespace vuq
