// The key effects that run by themselves over the 6 x 22 grid: Static, Breath, Wave, Neon, Radar, Snack,
// Twinkle and Custom.
#pragma once

namespace vuq {

class LightEngine;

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

void initStatic(LightEngine &engine);
void stepStatic(LightEngine &engine);
void initBreath(LightEngine &engine);
void stepBreath(LightEngine &engine);
void initWave(LightEngine &engine);
void stepWave(LightEngine &engine);
void initNeon(LightEngine &engine);
void stepNeon(LightEngine &engine);
void initRadar(LightEngine &engine);
void stepRadar(LightEngine &engine);
void initSnake(LightEngine &engine);
void stepSnake(LightEngine &engine);
void initTwinkle(LightEngine &engine);
void stepTwinkle(LightEngine &engine);
void initCustom(LightEngine &engine);
void stepCustom(LightEngine &engine);

} // namespace vuq
