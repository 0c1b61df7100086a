// Reactive, Aurora, Ripple, Cross, Speed Respond, Auto Ripple, Striation and Fireworks over the key grid.
#include "light/keydriveneffects.h"

#include "base/logging.h"
#include "light/lightcolortables.h"
#include "light/lightcolourhelpers.h"
#include "light/lightengine.h"

#include <algorithm>

namespace vuq {

const int kAutoRippleKeyCells[KeyDrivenEffectState::kAutoRippleKeys]
    = { 34, 162, 100, 6, 39, 103, 115, 109, 171, 16, 178, 172, 81, 105, 144, 53 };

namespace {

constexpr int kRows = LightEngine::kRows;
constexpr int kColumns = LightEngine::kColumns;
constexpr int kLastColumn = kColumns - 1;
constexpr int kLastRow = kRows - 1;
constexpr int kShownAlpha = 180;
constexpr int kMaxFadeAlpha = 200;
constexpr int kPulseStartPhase = 9;
constexpr int kReactiveStep = 2;
constexpr int kReactivePulseStep = 14;
constexpr int kAuroraStep = 7;
constexpr int kAuroraPulseStep = 40;
constexpr int kRippleStep = 12;
constexpr int kRippleFullColourStep = 8;
constexpr int kDiamondStep = 10;
constexpr int kRippleDelay = 40;
constexpr int kRippleDelayFullColour = 255;
constexpr int kAuroraGrowth = 1;
constexpr int kAuroraGrowthFullColour = 8;
constexpr int kRippleGrowth = 11;
constexpr int kRippleGrowthFullColour = 8;
constexpr int kRippleAdvanceAt = 48;
constexpr int kDiamondAdvanceAt = 42;
constexpr int kAutoRippleAdvanceAbove = 41;
constexpr int kStripeGrowth = 7;
constexpr int kStripeGrowthFullColour = 45;
constexpr int kStripeStarts[kRows] = { 21, 31, 41, 51, 61, 71 };
constexpr int kStripeWrap = 22;
constexpr int kBurstIntensity[3] = { 0, 80, 160 };
constexpr int kRippleRingIntensity[10] = { 55, 105, 155, 205, 255, 255, 255, 255, 255, 255 };
constexpr int kDiamondTrail = 10;
constexpr int kDiamondHeldRings = 5; // the first rings hold, the later ones fade
constexpr int kDiamondOverwriteAbove = 204;
constexpr int kRippleColours = 7;
constexpr int kAutoRippleColourCount = 8;
constexpr int kAutoRippleLastColour = 7;
constexpr int kAutoRippleLastKeyIndex = 14; // entry 15 is never used
constexpr int kAutoRippleSeed = 3;
constexpr int kAutoRippleCounterStart = 6000;
constexpr int kAutoRippleRegenerateAt = 60;
constexpr int kPathColumnBits = 32;
constexpr int kSpeedRespondStep = 25;
constexpr int kSpeedRespondNextRowAbove = 120;
constexpr int kSpeedRespondRowFade = 20;

enum : int {
    Reactive = 6,
    Aurora = 7,
    Ripple = 8,
    Cross = 11,
    SpeedRespond = 12,
    AutoRipple = 14,
    Striation = 15,
    Fireworks = 16
};

template <typename F> void forEachKey(F &&f)
{
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column)
            f(row, column);
    }
}

void fillKeys(LightEngine &engine, const KeyLightState &state)
{
    forEachKey([&](int row, int column) { engine.keyState(row, column) = state; });
}

bool inGrid(int row, int column)
{
    return row >= 0 && row < kRows && column >= 0 && column < kColumns;
}

bool oddDirection(const LightEngine &engine)
{
    return engine.keyDirection() % 2 != 0;
}

bool fullColourForm(const LightEngine &engine)
{
    if (!engine.m_keyFullColour)
        return false;
    switch (engine.m_keyEffect) {
    case Reactive:
    case Cross:
    case Aurora:
    case Striation:
    case Fireworks:
        return true;
    default:
        return false;
    }
}

void render(LightEngine &engine, int row, int column)
{
    const KeyLightState &s = engine.keyState(row, column);
    int alpha = kShownAlpha;
    if (engine.keyBackgroundBlack()) {
        const bool pulsing = fullColourForm(engine) && s.phase >= 1 && s.phase <= kPulseStartPhase;
        alpha = pulsing ? kShownAlpha : std::min(s.intensity, kMaxFadeAlpha);
    }
    engine.renderKey(row, column, engine.blendKeyState(row, column), alpha);
}

QColor startColour(const LightEngine &engine, bool modeColour)
{
    if (engine.m_keyFullColour)
        return QColor(0, 0, 0);
    return modeColour ? engine.keyModeColour() : engine.keyBackground();
}

// A key lit by a ring or a press in the full-colour forms: the first palette entry, rising.
KeyLightState pulseStart(int intensity)
{
    return stateOf(
        paletteColour(lightColorTables::CountdownPalette, kPulseStartPhase), intensity, kRampRising, kPulseStartPhase);
}

int rippleDelay(const LightEngine &engine)
{
    return engine.m_keyFullColour ? kRippleDelayFullColour : kRippleDelay;
}

// ---- ripple slots ----

void freeAllSlots(KeyDrivenEffectState &d)
{
    for (int slot = 0; slot < KeyDrivenEffectState::kRippleSlots; ++slot) {
        d.rippleRow[slot] = KeyDrivenEffectState::kFreeSlot;
        d.rippleCol[slot] = KeyDrivenEffectState::kFreeSlot;
        d.rippleRadius[slot] = 0;
        d.rippleColour[slot] = 0;
    }
    d.rippleFree = KeyDrivenEffectState::kLastSlot;
}

// The slots below move up one place; slot 0 becomes free.
void freeSlot(KeyDrivenEffectState &d, int slot)
{
    for (int i = slot; i > 0; --i) {
        d.rippleRow[i] = d.rippleRow[i - 1];
        d.rippleCol[i] = d.rippleCol[i - 1];
        d.rippleRadius[i] = d.rippleRadius[i - 1];
        d.rippleColour[i] = d.rippleColour[i - 1];
    }
    d.rippleRow[0] = KeyDrivenEffectState::kFreeSlot;
    d.rippleCol[0] = KeyDrivenEffectState::kFreeSlot;
    d.rippleFree = std::min(d.rippleFree + 1, int(KeyDrivenEffectState::kLastSlot));
}

// The radius a ripple starts at: 0 running outwards, the farther grid edge running inwards.
int startRadius(const LightEngine &engine, int column)
{
    return oddDirection(engine) ? std::max(column, kLastColumn - column) : 0;
}

// Draws the slot's ring (Ring returns how many keys it drew), then grows, shrinks or frees the slot.
template <typename Ring> void advanceSlot(LightEngine &engine, int slot, Ring &&ring)
{
    KeyDrivenEffectState &d = engine.m_driven;
    const int drawn = ring(engine, d.rippleRow[slot], d.rippleCol[slot], d.rippleRadius[slot], d.rippleColour[slot]);
    if (oddDirection(engine)) {
        if (d.rippleRadius[slot] == 0)
            freeSlot(d, slot);
        else
            --d.rippleRadius[slot];
    } else if (drawn > 0) {
        ++d.rippleRadius[slot];
    } else {
        freeSlot(d, slot);
    }
}

template <typename Ring> void advanceSlotsUp(LightEngine &engine, Ring &&ring)
{
    for (int slot = 0; slot < KeyDrivenEffectState::kRippleSlots; ++slot) {
        if (!engine.m_driven.slotFree(slot))
            advanceSlot(engine, slot, ring);
    }
}

// ---- ring shapes ----

int auroraRing(LightEngine &engine, int row, int column, int radius, int)
{
    if (!inGrid(row, column))
        return 0;
    const KeyLightState lit
        = engine.m_keyFullColour ? pulseStart(0) : stateOf(engine.keyModeColour(), 255, kRampFalling, 1);
    int drawn = 0;
    if (radius <= column) {
        engine.keyState(row, column - radius) = lit;
        ++drawn;
    }
    if (column + radius < kColumns) {
        engine.keyState(row, column + radius) = lit;
        ++drawn;
    }
    return drawn;
}

int rippleRing(LightEngine &engine, int, int column, int radius, int)
{
    int drawn = 0;
    auto light = [&](int c) {
        for (int row = 0; row < kRows; ++row) {
            KeyLightState &s = engine.keyState(row, c);
            if (engine.m_keyFullColour) {
                s.mode = kRampRising;
                s.phase = kPulseStartPhase - radius % kPulseStartPhase;
            } else {
                setColour(s, engine.keyModeColour());
                s.intensity = 255;
                s.mode = kRampFalling;
            }
            ++drawn;
        }
    };
    if (column < kColumns && radius <= column)
        light(column - radius);
    if (column + radius <= kLastColumn)
        light(column + radius);
    return drawn;
}

int diamondRing(LightEngine &engine, int row, int column, int radius, int colourIndex)
{
    if (!inGrid(row, column))
        return 0;
    const QColor colour = engine.m_keyFullColour
        ? paletteColour(lightColorTables::TwinklePalette, std::min(colourIndex, kRippleColours - 1))
        : engine.keyModeColour();
    int drawn = 0;
    auto light = [&](int r, int c, int ring) {
        if (!inGrid(r, c))
            return;
        ++drawn;
        KeyLightState &s = engine.keyState(r, c);
        const int value = kRippleRingIntensity[kDiamondTrail - 1 - ring];
        if (s.intensity != 0 && value <= kDiamondOverwriteAbove)
            return;
        s.intensity = value;
        s.mode = ring < kDiamondHeldRings ? kRampIdle : kRampFalling;
        setColour(s, colour);
    };
    for (int i = 0; i < kDiamondTrail && i <= radius; ++i) {
        const int distance = radius - i;
        if (column + distance < kColumns)
            light(row, column + distance, i);
        if (column - distance >= 0)
            light(row, column - distance, i);
        for (int j = 1; j <= distance; ++j) {
            for (const int r : { row - j, row + j }) {
                if (r < 0 || r > kLastRow)
                    continue;
                light(r, column + distance - j, i);
                light(r, column - distance + j, i);
            }
        }
    }
    return drawn;
}

// The Fireworks burst: the centre, then two rings that follow the keyboard's staggered rows.
int burstRing(LightEngine &engine, int r, int c, int radius, int)
{
    if (!inGrid(r, c) || radius > 2)
        return 0;
    int drawn = 0;
    const KeyLightState fullColour = pulseStart(0);
    auto light = [&](int row, int column) {
        if (!inGrid(row, column))
            return;
        KeyLightState &s = engine.keyState(row, column);
        if (engine.m_keyFullColour) {
            s = fullColour;
        } else {
            s.intensity = kBurstIntensity[radius];
            s.mode = kRampRising;
        }
        ++drawn;
    };
    const int c1 = (r == 3 && c > 0) ? c - 1 : c;
    const int c2 = (r == 2 && c < kLastColumn) ? c + 1 : c;
    if (radius == 0) {
        light(r, c);
    } else if (radius == 1) {
        if (r > 0) {
            light(r - 1, c1);
            if (c < kLastColumn)
                light(r - 1, c1 + 1);
        }
        if (r < kLastRow) {
            light(r + 1, c2);
            if (c2 > 0)
                light(r + 1, c2 - 1);
        }
        if (c > 0)
            light(r, c - 1);
        if (c < kLastColumn)
            light(r, c + 1);
    } else {
        if (r > 0) {
            if (c1 > 0)
                light(r - 1, c1 - 1);
            if (c1 < kLastColumn - 1)
                light(r - 1, c1 + 2);
        }
        if (r > 1) {
            const int far = (r == 4 && c > 0) ? c - 1 : c1;
            light(r - 2, far);
            if (far < kLastColumn)
                light(r - 2, far + 1);
            if (far < kLastColumn - 1)
                light(r - 2, far + 2);
        }
        if (r < kLastRow) {
            if (c2 < kLastColumn)
                light(r + 1, c2 + 1);
            if (c2 > 1)
                light(r + 1, c2 - 2);
        }
        if (r < kLastRow - 1) {
            const int far = (r == 1 && c < kLastColumn) ? c + 1 : c2;
            light(r + 2, far);
            if (far > 0)
                light(r + 2, far - 1);
            if (far > 1)
                light(r + 2, far - 2);
        }
        if (c > 1)
            light(r, c - 2);
        if (c < kLastColumn - 1)
            light(r, c + 2);
    }
    return drawn;
}

// ---- shared steps ----

// Reactive and Cross: a lit key falls back to the background.
void stepFading(LightEngine &engine, bool backgroundWhenDone)
{
    const QColor background = engine.keyBackground();
    forEachKey([&](int row, int column) {
        KeyLightState &s = engine.keyState(row, column);
        if (engine.m_keyFullColour) {
            const bool wasActive = s.mode != kRampIdle;
            palettePulse(s, kReactivePulseStep, lightColorTables::CountdownPalette);
            if (backgroundWhenDone && wasActive && s.mode == kRampIdle)
                setColour(s, background);
        } else if (rampValue(s.intensity, kReactiveStep, static_cast<unsigned char>(s.mode))) {
            s = stateOf(background, 0, kRampIdle, s.phase);
        }
        render(engine, row, column);
    });
}

// Aurora, Striation (and Fireworks in full colour): ramp by 7 to idle, or the pulse by 40.
void stepAuroraKey(LightEngine &engine, int row, int column)
{
    KeyLightState &s = engine.keyState(row, column);
    if (engine.m_keyFullColour)
        palettePulse(s, kAuroraPulseStep, lightColorTables::CountdownPalette);
    else if (rampValue(s.intensity, kAuroraStep, static_cast<unsigned char>(s.mode)))
        s.mode = kRampIdle;
    render(engine, row, column);
}

void stepDiamondKeys(LightEngine &engine)
{
    forEachKey([&](int row, int column) {
        KeyLightState &s = engine.keyState(row, column);
        if (s.mode != kRampIdle && rampValue(s.intensity, kDiamondStep, static_cast<unsigned char>(s.mode))) {
            s.mode = advanceToIdle(s.mode);
            s.phase = 0;
        }
        render(engine, row, column);
    });
}

void initRippleKeys(LightEngine &engine, bool modeColour, int effect)
{
    fillKeys(engine, stateOf(startColour(engine, modeColour), 0, kRampIdle));
    freeAllSlots(engine.m_driven);
    engine.applyKeyStates(effect);
}

int speedRespondNewestRow(const LightEngine &engine)
{
    const int rows = engine.m_driven.speedRows;
    return oddDirection(engine) ? rows - 1 : kRows - rows;
}

// The Auto Ripple lists come from one fixed seed, so every start shows the same sequence.
void regenerateAutoRippleLists(KeyDrivenEffectState &d)
{
    if (d.autoRippleCounter < kAutoRippleRegenerateAt) {
        ++d.autoRippleCounter;
        return;
    }
    d.autoRippleCounter = 0;
    if (!d.autoRippleReseed)
        return;
    d.autoRippleReseed = false;
    std::minstd_rand generator(static_cast<std::minstd_rand::result_type>(d.autoRippleSeed));
    for (int n = 0; n < KeyDrivenEffectState::kAutoRippleListLength; ++n) {
        d.autoRippleColours[n] = static_cast<int>(generator() % kAutoRippleColourCount);
        d.autoRippleKeyIndex[n] = static_cast<int>(generator() % KeyDrivenEffectState::kAutoRippleKeys);
    }
}

// The next list position whose entry is at most last; stays put when the whole list is above it.
int nextListPosition(const int *list, int position, int last)
{
    for (int n = 0; n < KeyDrivenEffectState::kAutoRippleListLength; ++n) {
        position = (position + 1) % KeyDrivenEffectState::kAutoRippleListLength;
        if (list[position] <= last)
            return position;
    }
    return position;
}

} // namespace

// ---- Reactive and Cross ----

void initReactive(LightEngine &engine)
{
    fillKeys(engine, stateOf(engine.keyBackground(), 0, kRampIdle));
    engine.applyKeyStates(Reactive);
}

void stepReactive(LightEngine &engine)
{
    stepFading(engine, false);
}

void triggerReactive(LightEngine &engine, int row, int column)
{
    engine.keyState(row, column) = engine.m_keyFullColour
        ? pulseStart(255)
        : stateOf(engine.keyModeColour(), 255, kRampFalling, kPulseStartPhase);
}

void initCross(LightEngine &engine)
{
    fillKeys(engine, stateOf(engine.keyBackground(), 0, kRampIdle));
    engine.applyKeyStates(Cross);
}

void stepCross(LightEngine &engine)
{
    stepFading(engine, true);
}

void triggerCross(LightEngine &engine, int row, int column)
{
    auto light = [&engine](int r, int c) {
        KeyLightState &s = engine.keyState(r, c);
        s = engine.m_keyFullColour ? pulseStart(255) : stateOf(engine.keyModeColour(), 255, kRampFalling, s.phase);
    };
    for (int c = 0; c < kColumns; ++c)
        light(row, c);
    for (int r = 0; r < kRows; ++r) {
        if (r != row)
            light(r, column);
    }
}

// ---- Aurora ----

void initAurora(LightEngine &engine)
{
    engine.m_driven.rippleDelay = rippleDelay(engine);
    initRippleKeys(engine, false, Aurora);
}

void stepAurora(LightEngine &engine)
{
    KeyDrivenEffectState &d = engine.m_driven;
    const int growth = engine.m_keyFullColour ? kAuroraGrowthFullColour : kAuroraGrowth;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column)
            stepAuroraKey(engine, row, column);
        d.auroraAccum += growth;
        if (d.auroraAccum >= d.rippleDelay) {
            d.auroraAccum = 0;
            advanceSlotsUp(engine, auroraRing);
        }
    }
}

void triggerRipple(LightEngine &engine, int row, int column)
{
    KeyDrivenEffectState &d = engine.m_driven;
    if (d.rippleFree == 0 && !d.slotFree(0))
        return;
    const int slot = d.rippleFree;
    d.rippleRow[slot] = row;
    d.rippleCol[slot] = column;
    d.rippleColour[slot] = static_cast<int>(d.random() % kRippleColours);
    d.rippleRadius[slot] = engine.m_keyEffect == Fireworks ? 0 : startRadius(engine, column);
    if (d.rippleFree > 0)
        --d.rippleFree;
}

// ---- Ripple ----

void initRipple(LightEngine &engine)
{
    initRippleKeys(engine, false, Ripple);
}

void stepRipple(LightEngine &engine)
{
    KeyDrivenEffectState &d = engine.m_driven;
    if (engine.m_isM252) {
        stepDiamondKeys(engine);
        d.diamondAccum += kRippleGrowth;
        if (d.diamondAccum >= kDiamondAdvanceAt) {
            d.diamondAccum = 0;
            // From the last slot down: a freed slot moves the one below into its place, which then waits
            // for the next advance.
            for (int slot = KeyDrivenEffectState::kLastSlot; slot >= 0; --slot) {
                if (!d.slotFree(slot))
                    advanceSlot(engine, slot, diamondRing);
            }
        }
        return;
    }
    const QColor background = engine.keyBackground();
    const bool fullColour = engine.m_keyFullColour;
    forEachKey([&](int row, int column) {
        KeyLightState &s = engine.keyState(row, column);
        if (fullColour)
            setColour(s, paletteColour(lightColorTables::CountdownPalette, s.phase));
        if (s.mode == kRampIdle)
            setColour(s, background);
        else if (rampValue(s.intensity, static_cast<unsigned char>(fullColour ? kRippleFullColourStep : kRippleStep),
                     static_cast<unsigned char>(s.mode)))
            s.mode = advanceToIdle(s.mode);
        render(engine, row, column);
    });
    d.rippleAccum += fullColour ? kRippleGrowthFullColour : kRippleGrowth;
    if (d.rippleAccum >= kRippleAdvanceAt) {
        d.rippleAccum = 0;
        advanceSlotsUp(engine, rippleRing);
    }
}

// ---- Auto Ripple ----

void initAutoRipple(LightEngine &engine)
{
    initRippleKeys(engine, false, AutoRipple);
    KeyDrivenEffectState &d = engine.m_driven;
    d.autoRippleActive = true;
    d.autoRippleReseed = true;
    d.autoRippleCounter = kAutoRippleCounterStart;
    d.autoRippleSeed = kAutoRippleSeed;
    regenerateAutoRippleLists(d);
}

void stepAutoRipple(LightEngine &engine)
{
    KeyDrivenEffectState &d = engine.m_driven;
    stepDiamondKeys(engine);
    d.autoRippleAccum += kRippleGrowth;
    if (d.autoRippleAccum <= kAutoRippleAdvanceAbove)
        return;
    d.autoRippleAccum = 0;
    constexpr int slot = KeyDrivenEffectState::kLastSlot;
    if (!d.slotFree(slot)) {
        advanceSlot(engine, slot, diamondRing);
        return;
    }
    d.autoRippleColourPos = nextListPosition(d.autoRippleColours, d.autoRippleColourPos, kAutoRippleLastColour);
    d.autoRippleKeyPos = nextListPosition(d.autoRippleKeyIndex, d.autoRippleKeyPos, kAutoRippleLastKeyIndex);
    const int keyIndex = std::min(d.autoRippleKeyIndex[d.autoRippleKeyPos], kAutoRippleLastKeyIndex);
    const int cell = kAutoRippleKeyCells[keyIndex];
    d.rippleColour[slot] = d.autoRippleColours[d.autoRippleColourPos];
    d.rippleRow[slot] = cell / kPathColumnBits;
    d.rippleCol[slot] = cell % kPathColumnBits;
    d.rippleRadius[slot] = startRadius(engine, d.rippleCol[slot]);
}

// ---- Striation ----

void initStriation(LightEngine &engine)
{
    KeyDrivenEffectState &d = engine.m_driven;
    std::copy(std::begin(kStripeStarts), std::end(kStripeStarts), std::begin(d.stripePos));
    fillKeys(engine, stateOf(startColour(engine, true), 0, kRampIdle));
    d.rippleDelay = rippleDelay(engine);
    d.stripeAccum = 0;
    engine.applyKeyStates(Striation);
}

void stepStriation(LightEngine &engine)
{
    KeyDrivenEffectState &d = engine.m_driven;
    forEachKey([&](int row, int column) { stepAuroraKey(engine, row, column); });
    d.stripeAccum += engine.m_keyFullColour ? kStripeGrowthFullColour : kStripeGrowth;
    if (d.stripeAccum < d.rippleDelay)
        return;
    d.stripeAccum = 0;
    for (int row = 0; row < kRows; ++row) {
        int &position = d.stripePos[row];
        position = (position + 255) % 256;
        if (position < kColumns) {
            const int column = oddDirection(engine) ? position : kLastColumn - position;
            KeyLightState &s = engine.keyState(row, column);
            if (engine.m_keyFullColour) {
                s = pulseStart(0);
            } else {
                s.intensity = 255;
                s.mode = kRampFalling;
            }
        }
        if (position == 0)
            position = kStripeWrap;
    }
}

// ---- Fireworks ----

void initFireworks(LightEngine &engine)
{
    engine.m_driven.rippleDelay = rippleDelay(engine);
    initRippleKeys(engine, true, Fireworks);
}

void stepFireworks(LightEngine &engine)
{
    KeyDrivenEffectState &d = engine.m_driven;
    forEachKey([&](int row, int column) {
        KeyLightState &s = engine.keyState(row, column);
        if (engine.m_keyFullColour)
            palettePulse(s, kAuroraPulseStep, lightColorTables::CountdownPalette);
        else if (rampValue(s.intensity, kAuroraStep, static_cast<unsigned char>(s.mode)))
            s.mode = advanceToIdle(s.mode);
        render(engine, row, column);
    });
    d.stripeAccum += engine.m_keyFullColour ? kStripeGrowthFullColour : kStripeGrowth;
    if (d.stripeAccum < d.rippleDelay)
        return;
    d.stripeAccum = 0;
    advanceSlotsUp(engine, burstRing);
}

// ---- Speed Respond ----

void initSpeedRespond(LightEngine &engine)
{
    fillKeys(engine, stateOf(startColour(engine, true), 0, kRampIdle));
    engine.m_driven.speedRows = 0;
    engine.applyKeyStates(SpeedRespond);
}

void triggerSpeedRespond(LightEngine &engine, int, int)
{
    KeyDrivenEffectState &d = engine.m_driven;
    if (d.speedRows == 0) {
        d.speedRows = 1;
    } else {
        const int newest = speedRespondNewestRow(engine);
        if (engine.keyState(newest, 0).intensity > kSpeedRespondNextRowAbove && d.speedRows < kRows)
            ++d.speedRows;
    }
    for (int i = 0; i < d.speedRows; ++i) {
        const int row = oddDirection(engine) ? i : kLastRow - i;
        const int alpha = 255 - kSpeedRespondRowFade * i;
        for (int column = 0; column < kColumns; ++column) {
            KeyLightState &s = engine.keyState(row, column);
            s.intensity = alpha;
            s.mode = kRampFalling;
            if (engine.m_keyFullColour)
                setColour(s, paletteColour(lightColorTables::RowPalette, i));
        }
        qCDebug(lcLight).nospace() << "------------------***responesRowCnt:" << d.speedRows << "  temp:" << row
                                   << "  colorAlpha:" << alpha;
    }
}

void stepSpeedRespond(LightEngine &engine)
{
    KeyDrivenEffectState &d = engine.m_driven;
    if (d.speedRows > 0) {
        const int newest = speedRespondNewestRow(engine);
        bool rowDone = false;
        for (int column = 0; column < kColumns; ++column) {
            KeyLightState &s = engine.keyState(newest, column);
            if (rampValue(s.intensity, kSpeedRespondStep, kRampFalling)) {
                s.mode = kRampIdle;
                rowDone = true;
            }
        }
        if (rowDone)
            --d.speedRows;
    }
    forEachKey([&](int row, int column) { render(engine, row, column); });
}

} // namespace vuq
