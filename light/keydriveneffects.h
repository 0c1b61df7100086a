// The key effects that react to key presses or run ripples: Reactive, Aurora, Ripple, Cross, Speed Respond,
// Auto Ripple, Striation, Fireworks.
#pragma once

#include <random>

namespace vuq {

class KeyEffectContext;

// Ripple slots, stripe positions and the other members these effects keep between ticks. The advance
// accumulators live here too, so two engines never step each other's ripples.
struct KeyDrivenEffectState
{
    static constexpr int kRippleSlots = 20;
    static constexpr int kLastSlot = kRippleSlots - 1;
    static constexpr int kFreeSlot = 255; // row and column of a free slot
    static constexpr int kAutoRippleKeys = 16;
    static constexpr int kAutoRippleListLength = 100;

    int rippleRow[kRippleSlots] = {};
    int rippleCol[kRippleSlots] = {};
    int rippleRadius[kRippleSlots] = {};
    int rippleColour[kRippleSlots] = {};
    int rippleFree = kLastSlot; // the next slot to fill, counting down
    int rippleDelay = 40;
    int stripeAccum = 0; // shared by Striation and Fireworks
    int stripePos[6] = {};
    int auroraAccum = 0;
    int rippleAccum = 0;
    int diamondAccum = 0; // the diamond Ripple of M252 keyboards
    int autoRippleAccum = 0;
    int autoRippleColours[kAutoRippleListLength] = {};
    int autoRippleKeyIndex[kAutoRippleListLength] = {};
    int autoRippleColourPos = 0;
    int autoRippleKeyPos = 0;
    int autoRippleCounter = 0;
    int autoRippleSeed = 0;
    bool autoRippleActive = false;
    bool autoRippleReseed = false;
    int speedRows = 0; // lit rows of Speed Respond
    std::minstd_rand random; // ripple colours and the Auto Ripple lists

    bool slotFree(int slot) const { return rippleRow[slot] == kFreeSlot; }
};

// Auto Ripple's keys as row x kPathColumnBits + column.
extern const int kAutoRippleKeyCells[KeyDrivenEffectState::kAutoRippleKeys];

void initReactive(KeyEffectContext &ctx);
void stepReactive(KeyEffectContext &ctx);
void triggerReactive(KeyEffectContext &ctx, int row, int column);
void initCross(KeyEffectContext &ctx);
void stepCross(KeyEffectContext &ctx);
void triggerCross(KeyEffectContext &ctx, int row, int column);
void initAurora(KeyEffectContext &ctx);
void stepAurora(KeyEffectContext &ctx);
void initRipple(KeyEffectContext &ctx);
void stepRipple(KeyEffectContext &ctx);
// Aurora, Ripple and Fireworks add a ripple at the key.
void triggerRipple(KeyEffectContext &ctx, int row, int column);
void initSpeedRespond(KeyEffectContext &ctx);
void stepSpeedRespond(KeyEffectContext &ctx);
void triggerSpeedRespond(KeyEffectContext &ctx, int row, int column);
void initAutoRipple(KeyEffectContext &ctx);
void stepAutoRipple(KeyEffectContext &ctx);
void initStriation(KeyEffectContext &ctx);
void stepStriation(KeyEffectContext &ctx);
void initFireworks(KeyEffectContext &ctx);
void stepFireworks(KeyEffectContext &ctx);

} // namespace vuq
