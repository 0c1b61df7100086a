// Reactive, Aurora, Ripple, Cross, Speed Respond, Auto Ripple, Striation and Fireworks over the key grid.
#include "light/keydriveneffects.h"

#include "base/logging.h"
#include "light/keyeffectcontext.h"
#include "light/keygridtables.h"
#include "light/lightcolortables.h"
#include "light/lightcolourhelpers.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vuq {

// Each entry packs a cell as row * kPathColumnBits + column; stepAutoRipple splits it back with /
// and %.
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
// Indexed by kDiamondTrail - 1 - ring, so rings 0 to 5 get 255 and rings 6 to 9 get 205, 155, 105
// and 55.
constexpr int kRippleRingIntensity[10] = { 55, 105, 155, 205, 255, 255, 255, 255, 255, 255 };
constexpr int kDiamondTrail = 10;
constexpr int kDiamondHeldRings = 5; // the first rings hold, the later ones fade
// A key that is already lit is overwritten only by a ring value above this, which means 205 or 255
// from the table above.
constexpr int kDiamondOverwriteAbove = 204;
constexpr int kRippleColours = 7;
constexpr int kAutoRippleColourCount = 8;
constexpr int kAutoRippleLastColour = 7;
constexpr int kAutoRippleLastKeyIndex = 14; // entry 15 is never used
constexpr int kAutoRippleSeed = 3;
// This is above kAutoRippleRegenerateAt, so the first regenerate call after initAutoRipple builds
// the lists at once.
constexpr int kAutoRippleCounterStart = 6000;
constexpr int kAutoRippleRegenerateAt = 60;
constexpr int kSpeedRespondStep = 25;
constexpr int kSpeedRespondNextRowAbove = 120;
constexpr int kSpeedRespondRowFade = 20;

// An odd key direction reverses the effects: ripples run inwards to the key, stripes run from the
// high columns downwards, and Speed Respond rows fill from row 0.
bool oddDirection(const KeyEffectContext &ctx)
{
    return ctx.keyDirection() % 2 != 0;
}

// Ripple, Auto Ripple and Speed Respond keep the normal brightness rule in render even when full
// colour is switched on.
bool fullColourForm(const KeyEffectContext &ctx)
{
    if (!ctx.fullColour())
        return false;
    switch (ctx.effect()) {
    case effect::Reactive:
    case effect::Cross:
    case effect::Aurora:
    case effect::Striation:
    case effect::Fireworks:
        return true;
    default:
        return false;
    }
}

void render(KeyEffectContext &ctx, int row, int column)
{
    const KeyLightState &s = ctx.keyState(row, column);
    // Without a black background, every key draws at 180. With one, keys of a full-colour form in
    // pulse phases 1 to 9 stay at 180, and every other key uses its intensity capped at 200. For
    // example, 255 gives 200 and 0 gives alpha 0.
    int alpha = kShownAlpha;
    if (ctx.keyBackgroundBlack()) {
        const bool pulsing = fullColourForm(ctx) && s.phase >= 1 && s.phase <= kPulseStartPhase;
        alpha = pulsing ? kShownAlpha : std::min(s.intensity, kMaxFadeAlpha);
    }
    ctx.renderKey(row, column, ctx.blendKeyState(row, column), alpha);
}

QColor startColour(const KeyEffectContext &ctx, bool modeColour)
{
    if (ctx.fullColour())
        return QColor(0, 0, 0);
    return modeColour ? ctx.keyModeColour() : ctx.keyBackground();
}

// A key lit by a ring or a press in the full-colour forms: the first palette entry, rising.
KeyLightState pulseStart(int intensity)
{
    return stateOf(
        paletteColour(lightColorTables::CountdownPalette, kPulseStartPhase), intensity, kRampRising, kPulseStartPhase);
}

int rippleDelay(const KeyEffectContext &ctx)
{
    // This is the threshold an accumulator must reach before rings advance; full colour pairs the
    // larger delay with larger growth steps.
    return ctx.fullColour() ? kRippleDelayFullColour : kRippleDelay;
}

// ---- ripple slots ----

void freeAllSlots(KeyDrivenEffectState &d)
{
    // Slots fill from kLastSlot downwards, and rippleFree names the next slot to fill, so the
    // occupied slots stay packed above it.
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
    // Shifting the lower slots up keeps the occupied ones packed at the top. Slot 0's radius and
    // colour keep their old values, which triggerRipple overwrites.
    for (int i = slot; i > 0; --i) {
        d.rippleRow[i] = d.rippleRow[i - 1];
        d.rippleCol[i] = d.rippleCol[i - 1];
        d.rippleRadius[i] = d.rippleRadius[i - 1];
        d.rippleColour[i] = d.rippleColour[i - 1];
    }
    d.rippleRow[0] = KeyDrivenEffectState::kFreeSlot;
    d.rippleCol[0] = KeyDrivenEffectState::kFreeSlot;
    // Capped at kLastSlot, the value freeAllSlots leaves when every slot is free.
    d.rippleFree = std::min(d.rippleFree + 1, int(KeyDrivenEffectState::kLastSlot));
}

// The radius a ripple starts at: 0 running outwards, the farther grid edge running inwards.
int startRadius(const KeyEffectContext &ctx, int column)
{
    // The farther edge is the larger of the distances to column 0 and to the last column. For
    // example, with a last column of 20, column 3 starts at 17.
    return oddDirection(ctx) ? std::max(column, kLastColumn - column) : 0;
}

// Draws the slot's ring (Ring returns how many keys it drew), then grows, shrinks or frees the slot.
template <typename Ring> void advanceSlot(KeyEffectContext &ctx, int slot, Ring &&ring)
{
    KeyDrivenEffectState &d = ctx.driven();
    const int drawn = ring(ctx, d.rippleRow[slot], d.rippleCol[slot], d.rippleRadius[slot], d.rippleColour[slot]);
    // An inward ring ends once radius 0 has been drawn. An outward ring keeps growing while it
    // still draws a key and ends on the first call that draws none, that is, once it is past every
    // edge.
    if (oddDirection(ctx)) {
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

template <typename Ring> void advanceSlotsUp(KeyEffectContext &ctx, Ring &&ring)
{
    // When a slot is freed, the lower slots, which were already advanced, move up into it. Because
    // the loop goes upwards, no ring is advanced twice.
    for (int slot = 0; slot < KeyDrivenEffectState::kRippleSlots; ++slot) {
        if (!ctx.driven().slotFree(slot))
            advanceSlot(ctx, slot, ring);
    }
}

// ---- ring shapes ----

int auroraRing(KeyEffectContext &ctx, int row, int column, int radius, int)
{
    if (!inGrid(row, column))
        return 0;
    const KeyLightState lit = ctx.fullColour() ? pulseStart(0) : stateOf(ctx.keyModeColour(), 255, kRampFalling, 1);
    int drawn = 0;
    // Only the key's own row lights, one key on each side at the radius. At radius 0 both branches
    // hit the key itself and count 2.
    if (radius <= column) {
        ctx.keyState(row, column - radius) = lit;
        ++drawn;
    }
    if (column + radius < kColumns) {
        ctx.keyState(row, column + radius) = lit;
        ++drawn;
    }
    return drawn;
}

int rippleRing(KeyEffectContext &ctx, int, int column, int radius, int)
{
    int drawn = 0;
    // Rings here are whole columns, so the slot's row is ignored.
    auto light = [&](int c) {
        for (int row = 0; row < kRows; ++row) {
            KeyLightState &s = ctx.keyState(row, c);
            if (ctx.fullColour()) {
                s.mode = kRampRising;
                // Each ring starts one palette phase lower than the one before: radius 0 gives
                // phase 9, radius 1 gives 8, and radius 9 gives 9 again. Intensity is left as it
                // was.
                s.phase = kPulseStartPhase - radius % kPulseStartPhase;
            } else {
                setColour(s, ctx.keyModeColour());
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

int diamondRing(KeyEffectContext &ctx, int row, int column, int radius, int colourIndex)
{
    if (!inGrid(row, column))
        return 0;
    // Full colour takes the slot's colour index from the twinkle palette, capped at its seventh
    // entry.
    const QColor colour = ctx.fullColour()
        ? paletteColour(lightColorTables::TwinklePalette, std::min(colourIndex, kRippleColours - 1))
        : ctx.keyModeColour();
    int drawn = 0;
    auto light = [&](int r, int c, int ring) {
        if (!inGrid(r, c))
            return;
        ++drawn;
        KeyLightState &s = ctx.keyState(r, c);
        // Ring 0 is the leading ring at the full radius; each later ring lies one step nearer the
        // centre.
        const int value = kRippleRingIntensity[kDiamondTrail - 1 - ring];
        if (s.intensity != 0 && value <= kDiamondOverwriteAbove)
            return;
        s.intensity = value;
        s.mode = ring < kDiamondHeldRings ? kRampIdle : kRampFalling;
        setColour(s, colour);
    };
    // The trail is up to ten rings deep, at distances radius, radius - 1 and so on down to 0. Each
    // ring takes the two horizontal ends and, for each row offset j, the cells j rows above and
    // below moved j columns inwards, which forms a diamond.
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

// The keys of one Fireworks ring, in the order they light; a ring holds at most twelve.
struct BurstCells
{
    // The second ring adds at most 2 + 3 + 2 + 3 + 2 = 12 cells, and the first ring at most six.
    std::array<std::pair<int, int>, 12> cells {};
    int count = 0;
    void add(int row, int column) { cells[size_t(count++)] = { row, column }; }
};

// The column under (r, c) in the row above and the row below, following the keyboard's stagger.
int staggerAbove(int r, int c)
{
    // Only the step between rows 2 and 3 is offset: going up from row 3 moves one column left,
    // going down from row 2 moves one column right, and every other row keeps the column.
    return (r == 3 && c > 0) ? c - 1 : c;
}

int staggerBelow(int r, int c)
{
    return (r == 2 && c < kLastColumn) ? c + 1 : c;
}

BurstCells firstBurstRing(int r, int c)
{
    BurstCells ring;
    const int c1 = staggerAbove(r, c);
    const int c2 = staggerBelow(r, c);
    if (r > 0) {
        ring.add(r - 1, c1);
        if (c < kLastColumn)
            ring.add(r - 1, c1 + 1);
    }
    if (r < kLastRow) {
        ring.add(r + 1, c2);
        if (c2 > 0)
            ring.add(r + 1, c2 - 1);
    }
    if (c > 0)
        ring.add(r, c - 1);
    if (c < kLastColumn)
        ring.add(r, c + 1);
    return ring;
}

BurstCells secondBurstRing(int r, int c)
{
    BurstCells ring;
    const int c1 = staggerAbove(r, c);
    const int c2 = staggerBelow(r, c);
    if (r > 0) {
        if (c1 > 0)
            ring.add(r - 1, c1 - 1);
        if (c1 < kLastColumn - 1)
            ring.add(r - 1, c1 + 2);
    }
    if (r > 1) {
        // Going two rows up from row 4, or two rows down from row 1, crosses the offset step
        // between rows 2 and 3, so the column shifts by one there.
        const int far = (r == 4 && c > 0) ? c - 1 : c1;
        ring.add(r - 2, far);
        if (far < kLastColumn)
            ring.add(r - 2, far + 1);
        if (far < kLastColumn - 1)
            ring.add(r - 2, far + 2);
    }
    if (r < kLastRow) {
        if (c2 < kLastColumn)
            ring.add(r + 1, c2 + 1);
        if (c2 > 1)
            ring.add(r + 1, c2 - 2);
    }
    if (r < kLastRow - 1) {
        const int far = (r == 1 && c < kLastColumn) ? c + 1 : c2;
        ring.add(r + 2, far);
        if (far > 0)
            ring.add(r + 2, far - 1);
        if (far > 1)
            ring.add(r + 2, far - 2);
    }
    if (c > 1)
        ring.add(r, c - 2);
    if (c < kLastColumn - 1)
        ring.add(r, c + 2);
    return ring;
}

// The Fireworks burst: the centre, then two rings that follow the keyboard's staggered rows.
int burstRing(KeyEffectContext &ctx, int r, int c, int radius, int)
{
    // Only radii 0 to 2 draw. A larger radius draws nothing, which frees an outward slot after
    // ring 2.
    if (!inGrid(r, c) || radius > 2)
        return 0;
    BurstCells ring;
    if (radius == 0)
        ring.add(r, c);
    else
        ring = radius == 1 ? firstBurstRing(r, c) : secondBurstRing(r, c);
    int drawn = 0;
    const KeyLightState fullColour = pulseStart(0);
    for (int i = 0; i < ring.count; ++i) {
        const auto [row, column] = ring.cells[size_t(i)];
        if (!inGrid(row, column))
            continue;
        KeyLightState &s = ctx.keyState(row, column);
        if (ctx.fullColour()) {
            s = fullColour;
        } else {
            // Without full colour the key keeps its colour; only the intensity (0, 80 or 160 by
            // radius) and a rising ramp are set.
            s.intensity = kBurstIntensity[radius];
            s.mode = kRampRising;
        }
        ++drawn;
    }
    return drawn;
}

// ---- shared steps ----

// Reactive and Cross: a lit key falls back to the background.
void stepFading(KeyEffectContext &ctx, bool backgroundWhenDone)
{
    const QColor background = ctx.keyBackground();
    forEachKey([&](int row, int column) {
        KeyLightState &s = ctx.keyState(row, column);
        if (ctx.fullColour()) {
            // Cross only: a key whose pulse ends on this step takes the background colour.
            const bool wasActive = s.mode != kRampIdle;
            palettePulse(s, kReactivePulseStep, lightColorTables::CountdownPalette);
            if (backgroundWhenDone && wasActive && s.mode == kRampIdle)
                setColour(s, background);
        } else if (rampValue(s.intensity, kReactiveStep, static_cast<unsigned char>(s.mode))) {
            // When rampValue returns true, the key returns to the background at intensity 0 and
            // keeps its phase.
            s = stateOf(background, 0, kRampIdle, s.phase);
        }
        render(ctx, row, column);
    });
}

// Aurora, Striation (and Fireworks in full colour): ramp by 7 to idle, or the pulse by 40.
void stepAuroraKey(KeyEffectContext &ctx, int row, int column)
{
    KeyLightState &s = ctx.keyState(row, column);
    if (ctx.fullColour())
        palettePulse(s, kAuroraPulseStep, lightColorTables::CountdownPalette);
    else if (rampValue(s.intensity, kAuroraStep, static_cast<unsigned char>(s.mode)))
        s.mode = kRampIdle;
    render(ctx, row, column);
}

void stepDiamondKeys(KeyEffectContext &ctx)
{
    forEachKey([&](int row, int column) {
        KeyLightState &s = ctx.keyState(row, column);
        // Idle keys are not ramped, and this includes the held front rings of a diamond.
        if (s.mode != kRampIdle && rampValue(s.intensity, kDiamondStep, static_cast<unsigned char>(s.mode))) {
            s.mode = advanceToIdle(s.mode);
            s.phase = 0;
        }
        render(ctx, row, column);
    });
}

void initRippleKeys(KeyEffectContext &ctx, bool modeColour, int effect)
{
    ctx.fillKeys(stateOf(startColour(ctx, modeColour), 0, kRampIdle));
    freeAllSlots(ctx.driven());
    ctx.applyKeyStates(effect);
}

int speedRespondNewestRow(const KeyEffectContext &ctx)
{
    const int rows = ctx.driven().speedRows;
    // In odd direction rows count from row 0, so the newest row is rows - 1. Otherwise they count
    // from the last row, so with 2 rows the newest is kLastRow - 1.
    return oddDirection(ctx) ? rows - 1 : kRows - rows;
}

// The Auto Ripple lists come from one fixed seed, so every start shows the same sequence.
void regenerateAutoRippleLists(KeyDrivenEffectState &d)
{
    // Counts steps up to 60. Only then are the lists rebuilt, and only when a reseed is pending;
    // initAutoRipple sets that flag and the rebuild clears it.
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
        // Colour entries run from 0 to 7, and key entries from 0 to kAutoRippleKeys - 1.
        d.autoRippleColours[n] = static_cast<int>(generator() % kAutoRippleColourCount);
        d.autoRippleKeyIndex[n] = static_cast<int>(generator() % KeyDrivenEffectState::kAutoRippleKeys);
    }
}

// The next list position whose entry is at most last; stays put when the whole list is above it.
int nextListPosition(const int *list, int position, int last)
{
    for (int n = 0; n < KeyDrivenEffectState::kAutoRippleListLength; ++n) {
        // Scans at most one full turn of the list, wrapping around, starting just after the
        // current position.
        position = (position + 1) % KeyDrivenEffectState::kAutoRippleListLength;
        if (list[position] <= last)
            return position;
    }
    return position;
}

} // namespace

// ---- Reactive and Cross ----

void initReactive(KeyEffectContext &ctx)
{
    ctx.fillKeys(stateOf(ctx.keyBackground(), 0, kRampIdle));
    ctx.applyKeyStates(effect::Reactive);
}

void stepReactive(KeyEffectContext &ctx)
{
    stepFading(ctx, false);
}

void triggerReactive(KeyEffectContext &ctx, int row, int column)
{
    // A press restarts the key at full intensity, replacing whatever ramp it was in.
    ctx.keyState(row, column)
        = ctx.fullColour() ? pulseStart(255) : stateOf(ctx.keyModeColour(), 255, kRampFalling, kPulseStartPhase);
}

void initCross(KeyEffectContext &ctx)
{
    ctx.fillKeys(stateOf(ctx.keyBackground(), 0, kRampIdle));
    ctx.applyKeyStates(effect::Cross);
}

void stepCross(KeyEffectContext &ctx)
{
    stepFading(ctx, true);
}

void triggerCross(KeyEffectContext &ctx, int row, int column)
{
    auto light = [&ctx](int r, int c) {
        KeyLightState &s = ctx.keyState(r, c);
        s = ctx.fullColour() ? pulseStart(255) : stateOf(ctx.keyModeColour(), 255, kRampFalling, s.phase);
    };
    // The whole row and the whole column light; the pressed key itself is set only once.
    for (int c = 0; c < kColumns; ++c)
        light(row, c);
    for (int r = 0; r < kRows; ++r) {
        if (r != row)
            light(r, column);
    }
}

// ---- Aurora ----

void initAurora(KeyEffectContext &ctx)
{
    ctx.driven().rippleDelay = rippleDelay(ctx);
    initRippleKeys(ctx, false, effect::Aurora);
}

void stepAurora(KeyEffectContext &ctx)
{
    KeyDrivenEffectState &d = ctx.driven();
    // Growth is added after every row, not after every step. With growth 1 and delay 40 the rings
    // advance once per 40 rows; with growth 8 and delay 255, once per 32 rows.
    const int growth = ctx.fullColour() ? kAuroraGrowthFullColour : kAuroraGrowth;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column)
            stepAuroraKey(ctx, row, column);
        d.auroraAccum += growth;
        if (d.auroraAccum >= d.rippleDelay) {
            d.auroraAccum = 0;
            advanceSlotsUp(ctx, auroraRing);
        }
    }
}

void triggerRipple(KeyEffectContext &ctx, int row, int column)
{
    KeyDrivenEffectState &d = ctx.driven();
    // All slots are taken when rippleFree is 0 and slot 0 is occupied, and the press is then
    // dropped. When slot 0 is the last free slot, it is filled and rippleFree stays 0.
    if (d.rippleFree == 0 && !d.slotFree(0))
        return;
    const int slot = d.rippleFree;
    d.rippleRow[slot] = row;
    d.rippleCol[slot] = column;
    d.rippleColour[slot] = static_cast<int>(d.random() % kRippleColours);
    // Fireworks bursts always start at the key, whatever the direction.
    d.rippleRadius[slot] = ctx.effect() == effect::Fireworks ? 0 : startRadius(ctx, column);
    if (d.rippleFree > 0)
        --d.rippleFree;
}

// ---- Ripple ----

void initRipple(KeyEffectContext &ctx)
{
    initRippleKeys(ctx, false, effect::Ripple);
}

void stepRipple(KeyEffectContext &ctx)
{
    KeyDrivenEffectState &d = ctx.driven();
    if (ctx.isM252()) {
        stepDiamondKeys(ctx);
        d.diamondAccum += kRippleGrowth;
        // Adding 11 per step against 42 advances the diamonds every 4th step.
        if (d.diamondAccum >= kDiamondAdvanceAt) {
            d.diamondAccum = 0;
            // From the last slot down: a freed slot moves the one below into its place, which then waits
            // for the next advance.
            for (int slot = KeyDrivenEffectState::kLastSlot; slot >= 0; --slot) {
                if (!d.slotFree(slot))
                    advanceSlot(ctx, slot, diamondRing);
            }
        }
        return;
    }
    const QColor background = ctx.keyBackground();
    const bool fullColour = ctx.fullColour();
    forEachKey([&](int row, int column) {
        KeyLightState &s = ctx.keyState(row, column);
        // In full colour the key's colour follows its phase in the countdown palette each step,
        // though an idle key still takes the background below.
        if (fullColour)
            setColour(s, paletteColour(lightColorTables::CountdownPalette, s.phase));
        if (s.mode == kRampIdle)
            setColour(s, background);
        else if (rampValue(s.intensity, static_cast<unsigned char>(fullColour ? kRippleFullColourStep : kRippleStep),
                     static_cast<unsigned char>(s.mode)))
            s.mode = advanceToIdle(s.mode);
        render(ctx, row, column);
    });
    d.rippleAccum += fullColour ? kRippleGrowthFullColour : kRippleGrowth;
    // Adding 11 per step against 48 advances every 5th step; adding 8 per step advances every 6th.
    if (d.rippleAccum >= kRippleAdvanceAt) {
        d.rippleAccum = 0;
        advanceSlotsUp(ctx, rippleRing);
    }
}

// ---- Auto Ripple ----

void initAutoRipple(KeyEffectContext &ctx)
{
    initRippleKeys(ctx, false, effect::AutoRipple);
    KeyDrivenEffectState &d = ctx.driven();
    d.autoRippleActive = true;
    d.autoRippleReseed = true;
    d.autoRippleCounter = kAutoRippleCounterStart;
    d.autoRippleSeed = kAutoRippleSeed;
    regenerateAutoRippleLists(d);
}

void stepAutoRipple(KeyEffectContext &ctx)
{
    KeyDrivenEffectState &d = ctx.driven();
    stepDiamondKeys(ctx);
    d.autoRippleAccum += kRippleGrowth;
    // Adding 11 per step advances on the 4th step, when the total of 44 exceeds 41.
    if (d.autoRippleAccum <= kAutoRippleAdvanceAbove)
        return;
    d.autoRippleAccum = 0;
    constexpr int slot = KeyDrivenEffectState::kLastSlot;
    // Only the last slot is used. An Auto Ripple in progress is advanced, and a new one starts
    // only on the advance after it ends.
    if (!d.slotFree(slot)) {
        advanceSlot(ctx, slot, diamondRing);
        return;
    }
    d.autoRippleColourPos = nextListPosition(d.autoRippleColours, d.autoRippleColourPos, kAutoRippleLastColour);
    d.autoRippleKeyPos = nextListPosition(d.autoRippleKeyIndex, d.autoRippleKeyPos, kAutoRippleLastKeyIndex);
    // The clamp keeps the index inside the table even when every key entry is above 14 and the
    // position stays put.
    const int keyIndex = std::min(d.autoRippleKeyIndex[d.autoRippleKeyPos], kAutoRippleLastKeyIndex);
    const int cell = kAutoRippleKeyCells[keyIndex];
    d.rippleColour[slot] = d.autoRippleColours[d.autoRippleColourPos];
    d.rippleRow[slot] = cell / kPathColumnBits;
    d.rippleCol[slot] = cell % kPathColumnBits;
    d.rippleRadius[slot] = startRadius(ctx, d.rippleCol[slot]);
}

// ---- Striation ----

void initStriation(KeyEffectContext &ctx)
{
    KeyDrivenEffectState &d = ctx.driven();
    // Each row starts 10 further along than the row before, so the rows' stripes appear one after
    // another.
    std::copy(std::begin(kStripeStarts), std::end(kStripeStarts), std::begin(d.stripePos));
    ctx.fillKeys(stateOf(startColour(ctx, true), 0, kRampIdle));
    d.rippleDelay = rippleDelay(ctx);
    d.stripeAccum = 0;
    ctx.applyKeyStates(effect::Striation);
}

void stepStriation(KeyEffectContext &ctx)
{
    KeyDrivenEffectState &d = ctx.driven();
    forEachKey([&](int row, int column) { stepAuroraKey(ctx, row, column); });
    // Adding 7 per step against 40, or 45 per step against 255 in full colour, advances every 6th
    // step either way.
    d.stripeAccum += ctx.fullColour() ? kStripeGrowthFullColour : kStripeGrowth;
    if (d.stripeAccum < d.rippleDelay)
        return;
    d.stripeAccum = 0;
    for (int row = 0; row < kRows; ++row) {
        int &position = d.stripePos[row];
        // Counts the position down by one. A position of 0 never reaches this line, because it is
        // reset below.
        position = (position + 255) % 256;
        // A key lights only while the position is on the grid, so a larger starting value delays a
        // row's first stripe.
        if (position < kColumns) {
            const int column = oddDirection(ctx) ? position : kLastColumn - position;
            KeyLightState &s = ctx.keyState(row, column);
            if (ctx.fullColour()) {
                s = pulseStart(0);
            } else {
                s.intensity = 255;
                s.mode = kRampFalling;
            }
        }
        // The next advance turns 22 into 21, so each row repeats every 22 advances, from 21 down
        // to 0.
        if (position == 0)
            position = kStripeWrap;
    }
}

// ---- Fireworks ----

void initFireworks(KeyEffectContext &ctx)
{
    ctx.driven().rippleDelay = rippleDelay(ctx);
    initRippleKeys(ctx, true, effect::Fireworks);
}

void stepFireworks(KeyEffectContext &ctx)
{
    KeyDrivenEffectState &d = ctx.driven();
    forEachKey([&](int row, int column) {
        KeyLightState &s = ctx.keyState(row, column);
        if (ctx.fullColour())
            palettePulse(s, kAuroraPulseStep, lightColorTables::CountdownPalette);
        else if (rampValue(s.intensity, kAuroraStep, static_cast<unsigned char>(s.mode)))
            s.mode = advanceToIdle(s.mode);
        render(ctx, row, column);
    });
    // Uses the Striation accumulator and rates, so the bursts advance every 6th step.
    d.stripeAccum += ctx.fullColour() ? kStripeGrowthFullColour : kStripeGrowth;
    if (d.stripeAccum < d.rippleDelay)
        return;
    d.stripeAccum = 0;
    advanceSlotsUp(ctx, burstRing);
}

// ---- Speed Respond ----

void initSpeedRespond(KeyEffectContext &ctx)
{
    ctx.fillKeys(stateOf(startColour(ctx, true), 0, kRampIdle));
    ctx.driven().speedRows = 0;
    ctx.applyKeyStates(effect::SpeedRespond);
}

void triggerSpeedRespond(KeyEffectContext &ctx, int, int)
{
    KeyDrivenEffectState &d = ctx.driven();
    // The first press lights one row. A later press adds a row only while the newest row's first
    // key is still above 120, and never beyond the number of rows.
    if (d.speedRows == 0) {
        d.speedRows = 1;
    } else {
        const int newest = speedRespondNewestRow(ctx);
        if (ctx.keyState(newest, 0).intensity > kSpeedRespondNextRowAbove && d.speedRows < kRows)
            ++d.speedRows;
    }
    for (int i = 0; i < d.speedRows; ++i) {
        const int row = oddDirection(ctx) ? i : kLastRow - i;
        // Rows further from the starting edge start dimmer: 255, 235, 215 and so on.
        const int alpha = 255 - kSpeedRespondRowFade * i;
        for (int column = 0; column < kColumns; ++column) {
            KeyLightState &s = ctx.keyState(row, column);
            s.intensity = alpha;
            s.mode = kRampFalling;
            if (ctx.fullColour())
                setColour(s, paletteColour(lightColorTables::RowPalette, i));
        }
    }
}

void stepSpeedRespond(KeyEffectContext &ctx)
{
    KeyDrivenEffectState &d = ctx.driven();
    if (d.speedRows > 0) {
        const int newest = speedRespondNewestRow(ctx);
        bool rowDone = false;
        for (int column = 0; column < kColumns; ++column) {
            KeyLightState &s = ctx.keyState(newest, column);
            // Only the newest row is ramped, with step 25. Once rampValue returns true for any of
            // its keys, the row count drops by one and the next row becomes the newest.
            if (rampValue(s.intensity, kSpeedRespondStep, kRampFalling)) {
                s.mode = kRampIdle;
                rowDone = true;
            }
        }
        if (rowDone)
            --d.speedRows;
    }
    forEachKey([&](int row, int column) { render(ctx, row, column); });
}

} // namespace vuq
