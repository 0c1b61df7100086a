// Static, Breath, Wave, Collision and Neon over the side light strip.
#include "light/sidestripeffects.h"

#include "data/devicefacts.h"
#include "light/lightcolortables.h"
#include "light/lightcolourhelpers.h"
#include "light/sideeffectcontext.h"
#include "light/sidewavetable.h"

#include <algorithm>

namespace vuq {

namespace {

constexpr int kSideLeds = LightEngine::kSideLeds;
constexpr int kShownAlpha = 250;
constexpr int kNeonShownAlpha = 180;
constexpr int kMaxFadeAlpha = 200;
constexpr int kBreathStep = 2;
constexpr int kBreathDarkTicks = 7;
constexpr int kWaveStep = 4;
constexpr int kWaveTurnBelow = 10;
constexpr int kWaveHueStep = 9;
constexpr int kNeonStep = 1;
constexpr int kNeonHueStep = 6;
constexpr int kCollisionStep = 7;
constexpr int kCollisionStepFullColour = 35;
constexpr int kCollisionDelay = 40;
constexpr int kCollisionDelayFullColour = 255;
constexpr int kCollisionFarEnd = 32; // the two lights start at LEDs 0 and 32
constexpr int kCollisionRunAdvances = 33;
constexpr int kCollisionPauseEnd = 36; // three advances of pause before turning
constexpr int kCollisionStartPhase = 7;
constexpr int kCollisionLastPhase = 9;

// Over a black background the alpha follows intensity, capped at 200, so dimming LEDs turn
// transparent; any other background gets the caller's fixed alpha.
int fadeAlpha(const SideEffectContext &ctx, int intensity, int shown)
{
    return ctx.sideBackgroundBlack() ? std::min(intensity, kMaxFadeAlpha) : shown;
}

} // namespace

// ---- Static ----

void initSideStatic(SideEffectContext &ctx)
{
    // Static sets every LED once at full intensity and idle; the step only repaints them.
    ctx.fillAll(stateOf(ctx.sideModeColour(), 255, kRampIdle));
    ctx.applySideStates(sideEffect::Static);
}

void stepSideStatic(SideEffectContext &ctx)
{
    // A black mode colour makes the whole strip transparent instead of painting it black.
    const int alpha = isBlack(ctx.sideModeColour()) ? 0 : kShownAlpha;
    for (int i = 0; i < ctx.sideLedCount(); ++i)
        ctx.renderSide(i, colourOf(ctx.sideState(i)), alpha);
}

// ---- Breath ----

void initSideBreath(SideEffectContext &ctx)
{
    SideStripEffectState &side = ctx.side();
    auto store = [&side](int entry, const QColor &colour) {
        side.breathColours[entry][0] = static_cast<unsigned char>(colour.red());
        side.breathColours[entry][1] = static_cast<unsigned char>(colour.green());
        side.breathColours[entry][2] = static_cast<unsigned char>(colour.blue());
    };
    // In full colour all kBreathColours palette entries are cycled. Otherwise there are two
    // entries: the mode colour then the background, or the mode colour twice over black, so the
    // strip breathes in one colour.
    if (ctx.fullColour()) {
        for (int i = 0; i < SideStripEffectState::kBreathColours; ++i)
            store(i, paletteColour(lightColorTables::BreathPalette, i));
        side.breathCount = SideStripEffectState::kBreathColours;
    } else {
        store(0, ctx.sideModeColour());
        store(1, ctx.sideBackgroundBlack() ? ctx.sideModeColour() : ctx.sideBackground());
        side.breathCount = 2;
    }
    side.breathIndex = 0;
    side.breathHoldCount = 0;
    side.breathHold = false;
    const unsigned char *first = side.breathColours[0];
    // Every LED starts at full brightness and falling, so the first breath fades out from the
    // first colour.
    ctx.fillAll(KeyLightState { first[0], first[1], first[2], 255, kRampFalling, 0, 0 });
    ctx.applySideStates(sideEffect::Breath);
}

void stepSideBreath(SideEffectContext &ctx)
{
    SideStripEffectState &side = ctx.side();
    // Trace of the hold: it starts with the counter at 0, calls 1 to 6 return at once, and the
    // seventh call moves to the next colour. That call sets every LED to intensity 0 rising and
    // renders nothing.
    if (side.breathHold) {
        if (++side.breathHoldCount < kBreathDarkTicks)
            return;
        side.breathHoldCount = 0;
        side.breathHold = false;
        // std::max(1, …) keeps a zero breathCount from leaving the index past the stored colours.
        if (++side.breathIndex >= std::max(1, side.breathCount))
            side.breathIndex = 0;
        const unsigned char *next = side.breathColours[side.breathIndex];
        for (int i = 0; i < ctx.sideLedCount(); ++i)
            ctx.sideState(i) = KeyLightState { next[0], next[1], next[2], 0, kRampRising, 0, 0 };
        return;
    }
    // The loop stops at the first LED that reaches the bottom, so the LEDs after it are neither
    // stepped nor rendered on that tick; the hold then restarts all of them together.
    for (int i = 0; i < ctx.sideLedCount() && !side.breathHold; ++i) {
        KeyLightState &s = ctx.sideState(i);
        const int end = rampValue(s.intensity, kBreathStep, static_cast<unsigned char>(s.mode));
        if (end == kRampTopReached) {
            s.mode = kRampFalling;
        } else if (end == kRampBottomReached) {
            side.breathHold = true;
            s.mode = kRampRising;
        }
        // Channels are scaled by intensity / 256, so full intensity 255 shows 255 as 254.
        const QColor colour(s.red * s.intensity / 256, s.green * s.intensity / 256, s.blue * s.intensity / 256);
        const bool dark = ctx.sideBackgroundBlack() && isBlack(colour);
        ctx.renderSide(i, colour, dark ? 0 : std::min(s.intensity, kMaxFadeAlpha));
    }
}

// ---- Wave ----

// The start intensities follow the model's list over the valid LEDs only; a strip with more valid LEDs than
// the list (or the colour table) leaves the rest dark.
void initSideWave(SideEffectContext &ctx)
{
    const SideWaveProfile *profile = sideWaveProfile(ctx.hidName());
    const int direction = ctx.sideDirection();
    int valid = 0;
    if (ctx.fullColour()) {
        const lightColorTables::Table *table = lightColorTables::sideStripTable(ctx.hidName());
        for (int i = 0; i < ctx.sideLedCount(); ++i) {
            QColor colour(0, 0, 0);
            if (ctx.isSideLedValid(i)) {
                // Only directions 0 and 1 take table colours; any other direction leaves every LED
                // black.
                if (table && (direction == 0 || direction == 1))
                    colour = table->at(valid).value_or(QColor(0, 0, 0));
                ++valid;
            }
            ctx.sideState(i) = stateOf(colour, 255, kRampRising);
        }
        ctx.applySideStates(sideEffect::Wave);
        return;
    }
    const QColor mode = ctx.sideModeColour();
    const QColor background = ctx.sideBackground();
    int rampMode = kRampRising;
    for (int i = 0; i < ctx.sideLedCount(); ++i) {
        int intensity = 0;
        // Invalid LEDs get intensity 0 but do not use up a list entry, so the valid LEDs take
        // consecutive entries.
        if (profile && ctx.isSideLedValid(i)) {
            if (valid < static_cast<int>(profile->intensities.size())) {
                const int x = profile->intensities[valid];
                // Direction 1 mirrors the list's brightness (255 - x); any other direction starts
                // every LED dark.
                intensity = direction == 0 ? x : direction == 1 ? 255 - x : 0;
                // rampMode is only updated while list entries remain, so invalid LEDs and LEDs
                // past the list keep the last mode chosen.
                rampMode = i < profile->threshold ? kRampFalling : kRampRising;
            }
            ++valid;
        }
        ctx.sideState(i) = stateOf(mix(mode, intensity, background), intensity, rampMode);
    }
    ctx.applySideStates(sideEffect::Wave);
}

void stepSideWave(SideEffectContext &ctx)
{
    if (ctx.fullColour()) {
        for (int i = 0; i < ctx.sideLedCount(); ++i) {
            KeyLightState &s = ctx.sideState(i);
            // The turned colour is stored back in the state, so the hue change accumulates tick
            // after tick.
            const QColor colour = hueStep(colourOf(s), 0, kWaveHueStep);
            setColour(s, colour);
            ctx.renderSide(i, colour, kShownAlpha);
        }
        return;
    }
    const QColor mode = ctx.sideModeColour();
    const QColor background = ctx.sideBackground();
    for (int i = 0; i < ctx.sideLedCount(); ++i) {
        KeyLightState &s = ctx.sideState(i);
        // A falling LED under 10 turns rising before it is stepped, so the wave turns up near its
        // bottom instead of waiting for the ramp to end there.
        if (s.mode == kRampFalling && s.intensity < kWaveTurnBelow)
            s.mode = kRampRising;
        if (rampValue(s.intensity, kWaveStep, static_cast<unsigned char>(s.mode)))
            s.mode = advanceToRising(s.mode);
        ctx.renderSide(i, mix(mode, s.intensity, background), fadeAlpha(ctx, s.intensity, kShownAlpha));
    }
}

// ---- Collision ----

void initSideCollision(SideEffectContext &ctx)
{
    SideStripEffectState &side = ctx.side();
    side.collisionPos = 0;
    side.collisionBack = false;
    side.collisionCount = 0;
    if (ctx.fullColour()) {
        ctx.fillAll(stateOf(QColor(0, 0, 0), 0, kRampIdle));
        // The two lights advance once collisionAccum exceeds collisionDelay. Example: with step 7
        // and delay 40 the accumulator reaches 42 on the sixth tick; in full colour, 35 per tick
        // reaches 280 > 255 on the eighth.
        side.collisionDelay = kCollisionDelayFullColour;
        side.collisionStep = kCollisionStepFullColour;
    } else {
        ctx.fillAll(stateOf(ctx.sideModeColour(), 0, kRampIdle));
        side.collisionDelay = kCollisionDelay;
        side.collisionStep = kCollisionStep;
    }
    ctx.applySideStates(sideEffect::Collision);
}

void stepSideCollision(SideEffectContext &ctx)
{
    SideStripEffectState &side = ctx.side();
    const QColor background = ctx.sideBackground();
    for (int i = 0; i < ctx.sideLedCount(); ++i) {
        KeyLightState &s = ctx.sideState(i);
        if (!ctx.fullColour()) {
            if (rampValue(
                    s.intensity, static_cast<unsigned char>(side.collisionStep), static_cast<unsigned char>(s.mode)))
                s.mode = advanceToIdle(s.mode);
            ctx.renderSide(i, mix(colourOf(s), s.intensity, background), fadeAlpha(ctx, s.intensity, kShownAlpha));
            continue;
        }
        palettePulse(s, side.collisionStep, lightColorTables::SideCollisionPalette);
        QColor under = background;
        // Phases 0 and 7 are laid over the background; any other phase is laid over the palette
        // entry of its even phase, so an odd phase p uses entry p + 1.
        if (s.phase != 0 && s.phase != kCollisionStartPhase)
            under = paletteColour(lightColorTables::SideCollisionPalette, s.phase % 2 ? s.phase + 1 : s.phase);
        // Over black, only phase 0 and phases past 9 fade by intensity; the other phases show with
        // the fixed alpha.
        const bool fading = ctx.sideBackgroundBlack() && (s.phase == 0 || s.phase > kCollisionLastPhase);
        ctx.renderSide(
            i, mix(colourOf(s), s.intensity, under), fading ? std::min(s.intensity, kMaxFadeAlpha) : kShownAlpha);
    }
    side.collisionAccum += side.collisionStep;
    if (side.collisionAccum <= side.collisionDelay)
        return;
    side.collisionAccum = 0;
    // The run lights LEDs p and 32 - p on each of 33 advances. Going forward, p goes from 0 to 32,
    // so the lights start at LEDs 0 and 32, meet at 16 and end at the opposite ends. Going back, p
    // goes from 32 to 0, which replays the same pairs in reverse order.
    if (side.collisionCount < kCollisionRunAdvances) {
        ++side.collisionCount;
        const int p = side.collisionPos;
        if (p <= kCollisionFarEnd) {
            const KeyLightState lit = ctx.fullColour()
                ? stateOf(paletteColour(lightColorTables::SideCollisionPalette, kCollisionStartPhase), 255, kRampRising,
                    kCollisionStartPhase)
                : stateOf(ctx.sideModeColour(), 255, kRampFalling);
            for (const int index : { kCollisionFarEnd - p, p }) {
                KeyLightState &s = ctx.sideState(index);
                // In mode colour the lit LED keeps its own phase; in full colour it takes phase 7
                // together with that phase's palette colour.
                s = ctx.fullColour() ? lit : stateOf(colourOf(lit), 255, kRampFalling, s.phase);
            }
            if (!side.collisionBack)
                ++side.collisionPos;
        }
        if (side.collisionBack && side.collisionPos > 0)
            --side.collisionPos;
    } else if (side.collisionCount < kCollisionPauseEnd) {
        ++side.collisionCount;
    } else {
        // The advance that turns the direction lights nothing, and it sets the position to the end
        // the next run starts from.
        side.collisionCount = 0;
        side.collisionBack = !side.collisionBack;
        side.collisionPos = side.collisionBack ? kCollisionFarEnd : 0;
    }
}

// ---- Neon ----

void initSideNeon(SideEffectContext &ctx)
{
    // Full colour starts the strip in red at full intensity and only turns its hue; the mode
    // colour starts dark and rising.
    if (ctx.fullColour())
        ctx.fillAll(stateOf(QColor(255, 0, 0), 255, kRampIdle));
    else
        ctx.fillAll(stateOf(ctx.sideModeColour(), 0, kRampRising));
    ctx.applySideStates(sideEffect::Neon);
}

void stepSideNeon(SideEffectContext &ctx)
{
    if (ctx.fullColour()) {
        for (int i = 0; i < ctx.sideLedCount(); ++i) {
            KeyLightState &s = ctx.sideState(i);
            const QColor colour = hueStep(colourOf(s), 1, kNeonHueStep);
            setColour(s, colour);
            ctx.renderSide(i, colour, kShownAlpha);
        }
        return;
    }
    SideStripEffectState &side = ctx.side();
    const QColor background = ctx.sideBackground();
    for (int i = 0; i < ctx.sideLedCount(); ++i) {
        KeyLightState &s = ctx.sideState(i);
        // Neon uses Breath's hold fields. While held, LEDs are neither stepped nor rendered.
        if (!side.breathHold) {
            const int end = rampValue(s.intensity, kNeonStep, static_cast<unsigned char>(s.mode));
            if (end == kRampTopReached) {
                s.mode = kRampFalling;
            } else if (end == kRampBottomReached) {
                side.breathHold = true;
                s.mode = kRampRising;
            }
            ctx.renderSide(i, mix(colourOf(s), s.intensity, background), fadeAlpha(ctx, s.intensity, kNeonShownAlpha));
        }
        // The hold counter rises once per LED visited, not once per tick. On a strip of more than
        // seven LEDs a hold can end within the same tick, and the LEDs after that point are
        // stepped again.
        if (side.breathHold && ++side.breathHoldCount >= kBreathDarkTicks) {
            side.breathHoldCount = 0;
            side.breathHold = false;
        }
    }
}

} // namespace vuq
