// Breath, Neon, Wave, Snack, Twinkle and Speed Respond on the mouse.
#include "light/mouseanimatedeffects.h"

#include "light/lightcolortables.h"
#include "light/mousecolourhelpers.h"
#include "light/mouseeffectcontext.h"

#include <algorithm>

namespace vuq {

namespace {

// The alpha of full-colour markers, and of blends drawn over a background that is not black.
constexpr int kShownAlpha = 250;
constexpr int kFullColourNeonAlpha = 180;
constexpr int kSnackAlpha = 180;
// The intensity change per tick of a Breath ramp.
constexpr int kBreathStep = 2;
constexpr int kBreathColours = 7; // full colour: red, yellow, green, cyan, blue, magenta, white
constexpr int kPauseTicks = 6; // the pause ends when its counter passes this
// The intensity change per tick of each Wave marker.
constexpr int kWaveStep = 4;
constexpr int kWaveHueStep = 9;
constexpr int kWaveTurnBelow = 10; // a falling LED under this turns round
constexpr int kWaveFirstFalling = 6; // markers from this one start the other way
constexpr int kNeonHueStep = 6;
// Snack's intensity step per tick.
constexpr int kSnackStep = 40;
constexpr int kSnackLeds = 8;
constexpr int kSnackHeadPhase = 4;
constexpr int kTwinkleStep = 8;
constexpr int kTwinkleEvery = 34; // a new twinkle when the tick counter passes this
constexpr int kTwinkleLastPhase = 7;
// The Speed Respond bar's full length in LEDs, also the number of Snack positions.
constexpr int kSpeedRespondLeds = 8;
// The intensity the bar's top loses per tick.
constexpr int kSpeedRespondFall = 30;
// A hit lengthens the bar only while its current top is still brighter than this.
constexpr int kSpeedRespondGrowAbove = 120;

// The alpha of a blended colour on the markers: the intensity over a black background, else nearly opaque.
int blendAlpha(MouseEffectContext &context, int intensity)
{
    // Over black, the intensity itself becomes the alpha, so a dark LED fades to transparent.
    return context.backgroundBlack() ? intensity : kShownAlpha;
}

// Whether a ramp that reported an end had been rising: it then turns to fall.
int nextMode(int mode)
{
    // Rising turns to falling; falling, or any other mode, turns to rising.
    return mode == kRampRising ? kRampFalling : kRampRising;
}

// Steps the zone's pause once: it ends after seven steps.
void stepPause(ZoneBreathState &breath)
{
    // A zone that is not paused keeps its counter as it is.
    if (!breath.paused)
        return;
    if (++breath.pauseCounter > kPauseTicks) {
        breath.pauseCounter = 0;
        breath.paused = false;
    }
}

QColor breathColour(const ZoneBreathState &breath, int index)
{
    // An index outside the slots reads the nearest slot instead of reading past the array.
    const unsigned char *c = breath.colours[std::clamp(index, 0, ZoneBreathState::kMaxColours - 1)];
    return QColor(c[0], c[1], c[2]);
}

void setBreathColour(ZoneBreathState &breath, int index, const QColor &colour)
{
    // Unlike breathColour, the index is not clamped here.
    breath.colours[index][0] = static_cast<unsigned char>(colour.red());
    breath.colours[index][1] = static_cast<unsigned char>(colour.green());
    breath.colours[index][2] = static_cast<unsigned char>(colour.blue());
}

// LED n (1 to 18) of the ring as the index of its state.
constexpr int stateOfLed(int led)
{
    // For example, LED 1 is state 0 and LED 18 is state 17.
    return led - 1;
}

// Slot j of the Speed Respond bar: from LED 8 down for an even direction, from LED 1 up for an odd one.
int speedRespondLed(MouseEffectContext &context, int j)
{
    // Direction 0: slot 0 is LED 8 and slot 7 is LED 1. Direction 1: slot 0 is LED 1.
    return context.direction() % 2 == 0 ? kSnackLeds - j : j + 1;
}

// Snack's head at a position: LED position + 1 for an even direction, LED 8 - position for an odd one.
int snackHeadLed(MouseEffectContext &context, int position)
{
    // At position 0 the head is LED 1 for direction 0 and LED 8 for direction 1.
    return context.direction() % 2 == 0 ? position + 1 : kSnackLeds - position;
}

QColor snackColour(MouseEffectContext &context, int phase)
{
    // In full colour the colour follows the phase, so the head and each odd phase of its tail read
    // different palette entries.
    return context.fullColour() ? paletteColour(lightColorTables::CountdownPalette, phase) : context.modeColour();
}

} // namespace

// ---- Breath ------------------------------------------------------------------------------------------

void startMouseBreath(MouseEffectContext &context)
{
    ZoneBreathState &breath = context.breath();
    // Full colour fills seven palette slots; mode colour uses two.
    if (context.fullColour()) {
        for (int i = 0; i < kBreathColours; ++i)
            setBreathColour(breath, i, paletteColour(lightColorTables::BreathPalette, i));
        breath.count = kBreathColours;
    } else {
        setBreathColour(breath, 0, context.modeColour());
        // Over a black background both slots hold the mode colour, so the breath keeps one colour.
        // Otherwise it alternates between the mode colour and the background.
        setBreathColour(breath, 1, context.backgroundBlack() ? context.modeColour() : context.background());
        breath.count = 2;
    }
    breath.index = 0;
    breath.pauseCounter = 0;
    breath.paused = false;
    // Every LED starts at full intensity and falling, so the first ticks fade out.
    for (int i = 0; i < context.stateCount(); ++i)
        context.state(i) = stateOf(breathColour(breath, 0), 255, kRampFalling);
    context.apply();
}

void tickMouseBreath(MouseEffectContext &context)
{
    ZoneBreathState &breath = context.breath();
    // While paused nothing is rendered, so every LED holds its last colour.
    if (breath.paused) {
        if (++breath.pauseCounter > kPauseTicks) {
            breath.pauseCounter = 0;
            breath.paused = false;
            // The colour index wraps after the last slot; with two colours it runs 0, 1, 0, 1.
            breath.index = breath.index + 1 >= breath.count ? 0 : breath.index + 1;
            for (int i = 0; i < context.stateCount(); ++i)
                context.state(i) = stateOf(breathColour(breath, breath.index), 0, kRampRising);
        }
        return;
    }
    // The LEDs after the one that starts the pause keep their colours through it.
    for (int i = 0; i < context.stateCount() && !breath.paused; ++i) {
        KeyLightState &s = context.state(i);
        // At a ramp's end, a rising LED turns to fall. A falling LED starts the pause and is set
        // to rise again after it.
        if (rampIntensity(s.intensity, kBreathStep, static_cast<unsigned char>(s.mode)) != 0) {
            if (s.mode == kRampRising) {
                s.mode = kRampFalling;
            } else {
                breath.paused = true;
                s.mode = kRampRising;
            }
        }
        // The stored colour is dimmed by its intensity: red 200 at intensity 128 shows 100.
        const QColor shown(s.red * s.intensity / 256, s.green * s.intensity / 256, s.blue * s.intensity / 256);
        // A fully dark LED over a black background becomes transparent.
        const int alpha = context.backgroundBlack() && isBlack(shown) ? 0 : s.intensity;
        context.render(i, shown, alpha);
    }
}

// ---- Neon --------------------------------------------------------------------------------------------

void startMouseNeon(MouseEffectContext &context)
{
    // The zone's pause stays as the previous effect left it: it ends within seven counter steps.
    for (int i = 0; i < context.stateCount(); ++i) {
        // Full colour starts every LED at full red and idle, to be hue-stepped. Mode colour starts
        // dark and rising.
        context.state(i) = context.fullColour() ? stateOf(QColor(255, 0, 0), 255, kRampIdle)
                                                : stateOf(context.modeColour(), 0, kRampRising);
    }
    context.apply();
}

void tickMouseNeon(MouseEffectContext &context)
{
    ZoneBreathState &breath = context.breath();
    for (int i = 0; i < context.stateCount(); ++i) {
        KeyLightState &s = context.state(i);
        if (context.fullColour()) {
            // Full colour skips the ramp and the pause entirely: the hue moves a step each tick.
            setColour(s, hueStep(colourOf(s), true, kNeonHueStep));
            context.render(i, colourOf(s), kFullColourNeonAlpha);
            continue;
        }
        // A paused LED is not rendered and keeps its last colour.
        if (!breath.paused) {
            if (rampIntensity(s.intensity, 1, static_cast<unsigned char>(s.mode)) != 0) {
                if (s.mode == kRampRising) {
                    s.mode = kRampFalling;
                } else {
                    breath.paused = true;
                    s.mode = kRampRising;
                }
            }
            context.render(i, blend(colourOf(s), s.intensity, context.background()), blendAlpha(context, s.intensity));
        }
        // Counted per LED visit: on the ring the pause lasts seven LEDs, on a single LED seven ticks.
        stepPause(breath);
    }
}

// ---- Wave --------------------------------------------------------------------------------------------

void startMouseWave(MouseEffectContext &context)
{
    const int direction = context.direction();
    // Only directions 0 and 1 draw a wave. Any other direction leaves full-colour markers black,
    // and in mode colour gives valid markers intensity 0 and idle.
    const bool knownDirection = direction == 0 || direction == 1;
    int valid = 0;
    // A marker without an LED inherits the previous marker's mode, starting from rising.
    int previousMode = kRampRising;
    for (int n = 0; n < context.markerCount(); ++n) {
        KeyLightState &s = context.state(n);
        if (context.fullColour()) {
            QColor colour(0, 0, 0);
            if (context.isMarkerValid(n)) {
                // The tables have eight entries; a ninth and later valid LED take the last.
                const int w = std::min<int>(valid, mouseWaveLevels.size() - 1);
                if (knownDirection)
                    colour = paletteColour(lightColorTables::MouseWavePalette, w);
                ++valid;
            }
            s = stateOf(colour, 255, kRampRising);
            continue;
        }
        int intensity = 0;
        int mode = previousMode;
        if (context.isMarkerValid(n)) {
            // The level is picked by the count of valid markers so far, so markers without an LED
            // do not shift the wave.
            const int level = mouseWaveLevels[std::min<int>(valid, mouseWaveLevels.size() - 1)];
            if (direction == 0) {
                intensity = level;
                // Markers before the sixth start rising and later ones falling, so the two halves
                // move against each other.
                mode = n < kWaveFirstFalling ? kRampRising : kRampFalling;
            } else if (direction == 1) {
                // Direction 1 mirrors the levels: a level of 200 starts at 55.
                intensity = 255 - level;
                mode = n < kWaveFirstFalling ? kRampFalling : kRampRising;
            } else {
                mode = kRampIdle;
            }
            ++valid;
        }
        previousMode = mode;
        s = stateOf(blend(context.modeColour(), intensity, context.background()), intensity, mode);
    }
    context.apply();
}

void tickMouseWave(MouseEffectContext &context)
{
    for (int k = 0; k < context.markerCount(); ++k) {
        KeyLightState &s = context.state(k);
        if (context.fullColour()) {
            // Full colour only rotates the hue; intensity and mode are not used.
            setColour(s, hueStep(colourOf(s), false, kWaveHueStep));
            context.render(k, colourOf(s), kShownAlpha);
            continue;
        }
        // Checked before the ramp, so a falling marker at 9 rises in this same tick.
        if (s.mode == kRampFalling && s.intensity < kWaveTurnBelow)
            s.mode = kRampRising;
        // At either end of its ramp a marker reverses direction.
        if (rampIntensity(s.intensity, kWaveStep, static_cast<unsigned char>(s.mode)) != 0)
            s.mode = nextMode(s.mode);
        context.render(
            k, blend(context.modeColour(), s.intensity, context.background()), blendAlpha(context, s.intensity));
    }
}

// ---- Snack -------------------------------------------------------------------------------------------

void startMouseSnack(MouseEffectContext &context)
{
    // Every LED starts as dark, idle background.
    for (int i = 0; i < context.stateCount(); ++i)
        context.state(i) = stateOf(context.background(), 0, kRampIdle);
    // The head starts at position 0 with phase 4, dark and rising.
    context.state(stateOfLed(snackHeadLed(context, 0)))
        = stateOf(snackColour(context, kSnackHeadPhase), 0, kRampRising, kSnackHeadPhase);
    context.counters().snackHead = 0;
    context.apply();
}

void tickMouseSnack(MouseEffectContext &context)
{
    for (int i = 0; i < context.stateCount(); ++i) {
        // Worked on a copy that is written back at the end, so the head move below can write
        // another LED's state directly.
        KeyLightState s = context.state(i);
        if (rampIntensity(s.intensity, kSnackStep, static_cast<unsigned char>(s.mode)) != 0) {
            // A finished ramp at phase 0 leaves the LED idle in the background colour.
            if (s.phase == 0) {
                s.mode = kRampIdle;
                setColour(s, context.background());
            } else {
                if (s.phase == kSnackHeadPhase) {
                    // The head finished its first rise: the next LED becomes the head.
                    int &head = context.counters().snackHead;
                    // The head position wraps after the eighth LED.
                    head = head + 1 >= kSnackLeds ? 0 : head + 1;
                    // The old head also takes the fresh head state. The phase drop below turns it
                    // into phase 3, so it carries on as the tail behind the new head.
                    s = stateOf(snackColour(context, kSnackHeadPhase), 0, kRampRising, kSnackHeadPhase);
                    // The new head's state is written at once. If its index comes later in this
                    // loop, it already ramps in this tick.
                    context.state(stateOfLed(snackHeadLed(context, head))) = s;
                }
                // The phase counts down to 0, and the LED then falls back out.
                if (--s.phase == 0) {
                    s.mode = kRampFalling;
                } else {
                    // Only odd phases recolour; phases 3 and 1 each take a new colour.
                    if (s.phase % 2 == 1)
                        setColour(s, snackColour(context, s.phase));
                    s.mode = advanceToRising(s.mode);
                }
            }
        }
        context.state(i) = s;
        context.render(i, colourOf(s), kSnackAlpha);
    }
}

// ---- Twinkle -----------------------------------------------------------------------------------------

void startMouseTwinkle(MouseEffectContext &context)
{
    for (int i = 0; i < context.stateCount(); ++i)
        context.state(i) = stateOf(context.background(), 0, kRampIdle);
    context.counters().twinkleCursor = 0;
    context.counters().twinkleTicks = 0;
    context.apply();
}

void tickMouseTwinkle(MouseEffectContext &context)
{
    for (int i = 0; i < context.stateCount(); ++i) {
        KeyLightState &s = context.state(i);
        // Idle LEDs skip the ramp; a lit LED turns towards idle when its ramp ends.
        if (s.mode != kRampIdle && rampIntensity(s.intensity, kTwinkleStep, static_cast<unsigned char>(s.mode)) != 0)
            s.mode = advanceToIdle(s.mode);
        // In full colour the palette entry follows the LED's own phase.
        const QColor base
            = context.fullColour() ? paletteColour(lightColorTables::TwinklePalette, s.phase) : context.modeColour();
        context.render(i, blend(base, s.intensity, context.background()), blendAlpha(context, s.intensity));
    }
    MouseEffectCounters &counters = context.counters();
    // A new twinkle comes every 35th tick: the counter must reach 35 to pass 34.
    if (++counters.twinkleTicks <= kTwinkleEvery)
        return;
    counters.twinkleTicks = 0;
    // The cursor advances before use, so the first twinkle after start lights the order's entry 1.
    counters.twinkleCursor
        = counters.twinkleCursor + 1 >= static_cast<int>(mouseTwinkleOrder.size()) ? 0 : counters.twinkleCursor + 1;
    KeyLightState &s = context.state(mouseTwinkleOrder[counters.twinkleCursor]);
    if (context.fullColour()) {
        // The phase counts down 7 to 0 and wraps from 0 back to 7, so each twinkle of an LED takes
        // the next palette entry.
        s.phase = s.phase == 0 ? kTwinkleLastPhase : s.phase - 1;
        s.intensity = 0;
    } else {
        s.intensity = 1;
    }
    s.mode = kRampRising;
}

// ---- Speed Respond -----------------------------------------------------------------------------------

void startMouseSpeedRespond(MouseEffectContext &context)
{
    // Full colour starts black; the palette colours arrive with hits.
    const QColor colour = context.fullColour() ? QColor(0, 0, 0) : context.modeColour();
    for (int i = 0; i < context.stateCount(); ++i)
        context.state(i) = stateOf(colour, 0, kRampIdle);
    context.counters().speedBar = 0;
    context.apply();
}

void hitMouseSpeedRespond(MouseEffectContext &context)
{
    int &length = context.counters().speedBar;
    // The first hit lights one LED. Later hits lengthen the bar, up to 8 LEDs, only while its top
    // is still above 120.
    if (length == 0)
        length = 1;
    else if (length < kSpeedRespondLeds
        && context.state(stateOfLed(speedRespondLed(context, length - 1))).intensity > kSpeedRespondGrowAbove)
        ++length;
    // Each hit relights every slot of the bar at full intensity and falling.
    for (int j = 0; j < length; ++j) {
        const QColor colour = context.fullColour() ? paletteColour(lightColorTables::MouseSpeedRespondPalette, j)
                                                   : context.modeColour();
        context.state(stateOfLed(speedRespondLed(context, j))) = stateOf(colour, 255, kRampFalling);
    }
}

void tickMouseSpeedRespond(MouseEffectContext &context)
{
    int &length = context.counters().speedBar;
    bool topGone = false;
    if (length > 0) {
        KeyLightState &top = context.state(stateOfLed(speedRespondLed(context, length - 1)));
        // Only the top LED fades. The others stay at full intensity until they in turn become the
        // top, so the bar shrinks one LED at a time.
        if (rampIntensity(top.intensity, kSpeedRespondFall, kRampFalling) != 0) {
            top.mode = kRampIdle;
            topGone = true;
        }
    }
    for (int i = 0; i < context.stateCount(); ++i) {
        const KeyLightState &s = context.state(i);
        context.render(i, blend(colourOf(s), s.intensity, context.background()), blendAlpha(context, s.intensity));
    }
    // The length drops after rendering, so the top that has gone out is drawn once more at its
    // last intensity.
    if (topGone)
        --length;
}

} // namespace vuq
