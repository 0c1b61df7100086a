// The mouse effects that move: Breath and Neon (every zone), Wave, Snack, Twinkle and Speed Respond (the ring).
#pragma once

namespace vuq {

class MouseEffectContext;

// Breath: each colour of the zone's list fades in over 128 ticks and out over 128, then black holds 7 ticks.
void startMouseBreath(MouseEffectContext &context);
void tickMouseBreath(MouseEffectContext &context);
// Neon: single colour swells and fades with a pause at black; full colour walks the colour ring from red.
void startMouseNeon(MouseEffectContext &context);
void tickMouseNeon(MouseEffectContext &context);
// Wave: the valid LEDs swing offset from each other, or each walks the colour ring from its own colour.
void startMouseWave(MouseEffectContext &context);
void tickMouseWave(MouseEffectContext &context);
// Snack: a short snake over LEDs 1 to 8; a new head every 6 or 7 ticks.
void startMouseSnack(MouseEffectContext &context);
void tickMouseSnack(MouseEffectContext &context);
// Twinkle: every 35 ticks one of LEDs 1 to 8 rises and falls, in a fixed order.
void startMouseTwinkle(MouseEffectContext &context);
void tickMouseTwinkle(MouseEffectContext &context);
// Speed Respond: a bar over LEDs 1 to 8 that mouse buttons grow and that loses one LED every 9 ticks.
void startMouseSpeedRespond(MouseEffectContext &context);
void tickMouseSpeedRespond(MouseEffectContext &context);
void hitMouseSpeedRespond(MouseEffectContext &context);

} // namespace vuq
