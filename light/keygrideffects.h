// The key effects that run by themselves over the 6 x 22 grid: Static, Breath, Wave, Neon, Radar, Snack,
// Twinkle and Custom.
#pragma once

namespace vuq {

class KeyEffectContext;

struct KeyGridEffectState
{
    static constexpr int kBreathColours = 7;
    unsigned char breathColours[kBreathColours][3] = {};
    int breathIndex = 0;
    int breathCount = 0;
    int breathHoldCount = 0;
    bool breathHold = false; // holding dark between two colours; shared by Breath and Neon
    int twinkleCell = 0; // position in the Twinkle order
    int twinkleTick = 0;
    int snakeStep = 0; // head position along the Snack path
};

void initStatic(KeyEffectContext &ctx);
void stepStatic(KeyEffectContext &ctx);
void initBreath(KeyEffectContext &ctx);
void stepBreath(KeyEffectContext &ctx);
void initWave(KeyEffectContext &ctx);
void stepWave(KeyEffectContext &ctx);
void initNeon(KeyEffectContext &ctx);
void stepNeon(KeyEffectContext &ctx);
void initRadar(KeyEffectContext &ctx);
void stepRadar(KeyEffectContext &ctx);
void initSnake(KeyEffectContext &ctx);
void stepSnake(KeyEffectContext &ctx);
void initTwinkle(KeyEffectContext &ctx);
void stepTwinkle(KeyEffectContext &ctx);
void initCustom(KeyEffectContext &ctx);
void stepCustom(KeyEffectContext &ctx);

} // namespace vuq
