// Static, Breath, Wave, Neon, Radar, Snack, Twinkle and Custom over the key grid.
#include "light/keygrideffects.h"

#include "light/keyeffectcontext.h"
#include "light/keygridtables.h"
#include "light/lightcolortables.h"
#include "light/lightcolourhelpers.h"

#include <algorithm>

namespace vuq {

namespace {

// Each init fills the key states, sets up its counters in ctx.grid() and names itself with
// applyKeyStates; each step then advances those states one tick and renders every key through
// renderKey with a colour and an alpha. Most steps read what the matching init wrote: ramp modes
// and intensities for Wave, Radar and Neon, the breath colour list for Breath, the head phase for
// Snack, and the twinkle phases. Breath and Neon share the grid's breath hold fields. Snack and
// Twinkle keep a position in the grid state that moves the lit key along a table-driven order.
constexpr int kRows = LightEngine::kRows;
constexpr int kColumns = LightEngine::kColumns;
// The fixed alpha for keys shown over a background that is not black.
constexpr int kShownAlpha = 180;
// Cap on the alpha of fading keys over a black background, so a key at 255 still sends 200.
constexpr int kMaxFadeAlpha = 200;
constexpr int kBreathStep = 2;
// Breath waits this many ticks in the dark after the ramp bottoms out; the seventh tick refills
// the keys with the next colour.
constexpr int kBreathDarkTicks = 7;
constexpr int kWaveStep = 4;
constexpr int kWaveTurnBelow = 10; // a falling wave key turns before it reaches black
constexpr int kWaveFirstRisingColumn = 10;
constexpr int kWaveHueStep = 9;
constexpr int kRadarHueStep = 12;
constexpr int kNeonStep = 1;
constexpr int kNeonHueStep = 6;
constexpr int kSnakeFade = 5;
constexpr int kSnakeMoveBelow = 235; // the head moves on once it has faded below this
constexpr int kSnakePulseStep = 60;
constexpr int kSnakeHeadPhase = 9;
constexpr int kTwinkleStep = 4;
// Twinkle lights a new key every second tick.
constexpr int kTwinkleTicksPerCell = 2;
// Full-colour Twinkle keys cycle through palette phases 0 to 7.
constexpr int kTwinklePhases = 8;

QColor pictureColour(const lightColorTables::Table *picture, int row, int column)
{
    // With no picture, or no entry for the cell, the key is black.
    const std::optional<QColor> colour = picture ? picture->cell(row, column) : std::nullopt;
    return colour ? *colour : QColor(0, 0, 0);
}

// Alpha of a fading key: its intensity up to 200 on a black background, else the shown alpha.
int fadeAlpha(const KeyEffectContext &ctx, int intensity)
{
    // For example, intensity 230 gives 200 and intensity 90 gives 90 on a black background; any
    // other background gives 180.
    return ctx.keyBackgroundBlack() ? std::min(intensity, kMaxFadeAlpha) : kShownAlpha;
}

// Rising turns into falling and falling into rising.
int nextWaveMode(int mode)
{
    // With modes 1 and 2, 1 becomes 2 and 2 becomes 1; mode 0 becomes 1.
    return mode + 1 == 3 ? 1 : mode + 1;
}

// The shared step of Wave and Radar without full colour.
void stepRamps(KeyEffectContext &ctx)
{
    const QColor mode = ctx.keyModeColour();
    const QColor background = ctx.keyBackground();
    forEachKey([&](int row, int column) {
        KeyLightState &s = ctx.keyState(row, column);
        // A falling key that has dropped below 10 is turned to rising before its ramp step.
        if (s.mode == kRampFalling && s.intensity < kWaveTurnBelow)
            s.mode = kRampRising;
        if (rampValue(s.intensity, kWaveStep, s.mode))
            s.mode = nextWaveMode(s.mode);
        // Same alpha rule as fadeAlpha: the intensity capped at 200 on black, else 180.
        ctx.renderKey(row, column, mix(mode, s.intensity, background),
            ctx.keyBackgroundBlack() ? std::min(s.intensity, kMaxFadeAlpha) : kShownAlpha);
    });
}

// The turned colour is written back into the state, so the next tick turns on from it.
template <typename Turn> void stepHues(KeyEffectContext &ctx, Turn &&turn)
{
    forEachKey([&](int row, int column) {
        KeyLightState &s = ctx.keyState(row, column);
        const QColor colour = turn(colourOf(s));
        setColour(s, colour);
        ctx.renderKey(row, column, colour, kShownAlpha);
    });
}

// The Snack head: the key of a path position.
struct Cell
{
    int row;
    int column;
};

// Path entries pack a key as row × kPathColumnBits + column; division and remainder unpack them.
// No entry for the position gives no cell.
std::optional<Cell> snakeCell(const KeyEffectContext &ctx, int position)
{
    const std::optional<int> entry = snakePathEntry(keyLayoutGroup(ctx.keyCount()), position);
    if (!entry)
        return std::nullopt;
    return Cell { *entry / kPathColumnBits, *entry % kPathColumnBits };
}

bool oddDirection(const KeyEffectContext &ctx)
{
    return ctx.keyDirection() % 2 != 0;
}

// snakeStep counts up and wraps to 0 once past snakeLastCell; an odd direction walks the same path
// mirrored, so with a last cell of 50 step 0 maps to position 50 and step 1 to 49.
std::optional<Cell> advanceSnakeHead(KeyEffectContext &ctx)
{
    KeyGridEffectState &grid = ctx.grid();
    if (++grid.snakeStep > ctx.snakeLastCell())
        grid.snakeStep = 0;
    return snakeCell(ctx, oddDirection(ctx) ? ctx.snakeLastCell() - grid.snakeStep : grid.snakeStep);
}

} // namespace

// ---- Static ----

void initStatic(KeyEffectContext &ctx)
{
    // All keys take the mode colour at full intensity with an idle ramp.
    ctx.fillKeys(stateOf(ctx.keyModeColour(), 255, kRampIdle));
    ctx.applyKeyStates(0);
}

void stepStatic(KeyEffectContext &ctx)
{
    // A black mode colour turns every key off with alpha 0 instead of sending black at 180.
    const int alpha = isBlack(ctx.keyModeColour()) ? 0 : kShownAlpha;
    forEachKey([&](int row, int column) { ctx.renderKey(row, column, colourOf(ctx.keyState(row, column)), alpha); });
}

// ---- Breath ----

void initBreath(KeyEffectContext &ctx)
{
    KeyGridEffectState &grid = ctx.grid();
    // Full colour copies the whole Breath palette as byte triples; otherwise the list is the mode
    // colour and a second colour.
    if (ctx.fullColour()) {
        for (int i = 0; i < KeyGridEffectState::kBreathColours; ++i) {
            const QColor colour = paletteColour(lightColorTables::BreathPalette, i);
            grid.breathColours[i][0] = static_cast<unsigned char>(colour.red());
            grid.breathColours[i][1] = static_cast<unsigned char>(colour.green());
            grid.breathColours[i][2] = static_cast<unsigned char>(colour.blue());
        }
        grid.breathCount = KeyGridEffectState::kBreathColours;
    } else {
        const QColor mode = ctx.keyModeColour();
        // On a black background the mode colour is used twice, so every breath repeats it.
        const QColor second = ctx.keyBackgroundBlack() ? mode : ctx.keyBackground();
        grid.breathColours[0][0] = static_cast<unsigned char>(mode.red());
        grid.breathColours[0][1] = static_cast<unsigned char>(mode.green());
        grid.breathColours[0][2] = static_cast<unsigned char>(mode.blue());
        grid.breathColours[1][0] = static_cast<unsigned char>(second.red());
        grid.breathColours[1][1] = static_cast<unsigned char>(second.green());
        grid.breathColours[1][2] = static_cast<unsigned char>(second.blue());
        grid.breathCount = 2;
    }
    grid.breathIndex = 0;
    grid.breathHoldCount = 0;
    grid.breathHold = false;
    const unsigned char *first = grid.breathColours[0];
    // Every key starts at the first colour, full intensity and falling, so all keys breathe in
    // step.
    ctx.fillKeys(KeyLightState { first[0], first[1], first[2], 255, kRampFalling, 0, 0 });
    ctx.applyKeyStates(1);
}

void stepBreath(KeyEffectContext &ctx)
{
    KeyGridEffectState &grid = ctx.grid();
    // During the dark hold no key is rendered; the hold ends by moving to the next colour,
    // wrapping to 0, and refilling the keys at intensity 0, rising.
    if (grid.breathHold) {
        if (++grid.breathHoldCount < kBreathDarkTicks)
            return;
        grid.breathHoldCount = 0;
        grid.breathHold = false;
        if (++grid.breathIndex >= std::max(1, grid.breathCount))
            grid.breathIndex = 0;
        const unsigned char *next = grid.breathColours[grid.breathIndex];
        ctx.fillKeys(KeyLightState { next[0], next[1], next[2], 0, kRampRising, 0, 0 });
        return;
    }
    // The scan stops at the first key that reaches the bottom; keys after it are neither stepped
    // nor rendered on that tick.
    for (int row = 0; row < kRows && !grid.breathHold; ++row) {
        for (int column = 0; column < kColumns && !grid.breathHold; ++column) {
            KeyLightState &s = ctx.keyState(row, column);
            const int end = rampValue(s.intensity, kBreathStep, s.mode);
            if (end == kRampTopReached) {
                s.mode = kRampFalling;
            } else if (end == kRampBottomReached) {
                grid.breathHold = true;
                s.mode = kRampRising;
            }
            // Scales each channel by intensity out of 256, e.g. red 200 at intensity 128 gives
            // 100.
            const QColor colour(s.red * s.intensity / 256, s.green * s.intensity / 256, s.blue * s.intensity / 256);
            // On a black background a colour scaled down to black is sent with alpha 0.
            const bool dark = ctx.keyBackgroundBlack() && isBlack(colour);
            ctx.renderKey(row, column, colour, dark ? 0 : std::min(s.intensity, kMaxFadeAlpha));
        }
    }
}

// ---- Wave ----

void initWave(KeyEffectContext &ctx)
{
    const KeyLayoutGroup group = keyLayoutGroup(ctx.keyCount());
    const int direction = ctx.keyDirection();
    if (ctx.fullColour()) {
        const lightColorTables::LayoutGroup pictures = lightColorTables::layoutGroup(ctx.keyCount());
        forEachKey([&](int row, int column) {
            QColor colour(0, 0, 0);
            // Directions 0 and 1 take the wave picture cell, 2 and 3 a colour per row, 4 and 5 the
            // ring picture; any other direction leaves the key black.
            if (direction == 0 || direction == 1) {
                colour = pictureColour(pictures.wave, row, column);
            } else if (direction == 2 || direction == 3) {
                const std::optional<QColor> cell
                    = pictures.wave ? lightColorTables::verticalWaveCell(*pictures.wave, row) : std::nullopt;
                colour = cell ? *cell : QColor(0, 0, 0);
            } else if (direction == 4 || direction == 5) {
                colour = pictureColour(pictures.waveRings, row, column);
            }
            ctx.keyState(row, column) = stateOf(colour, 255, kRampIdle);
        });
        ctx.applyKeyStates(2);
        return;
    }
    const GridTable &spread = waveSpreadTable(group);
    const QColor mode = ctx.keyModeColour();
    const QColor background = ctx.keyBackground();
    forEachKey([&](int row, int column) {
        int v = 0;
        int m = kRampRising;
        // For horizontal waves, columns below 10 start falling and the rest start rising.
        const int horizontalMode = column < kWaveFirstRisingColumn ? kRampFalling : kRampRising;
        const int spreadMode = spread.maskBit(row, column) ? kRampRising : kRampFalling;
        switch (direction) {
        case 0:
            // Odd directions invert the start value, so a profile value of 55 gives 200 and the
            // wave runs the other way.
            v = waveProfile(group, column);
            m = horizontalMode;
            break;
        case 1:
            v = 255 - waveProfile(group, column);
            m = horizontalMode;
            break;
        case 2:
            v = waveVertical(group, row);
            break;
        case 3:
            v = 255 - waveVertical(group, row);
            break;
        case 4:
            v = spread.at(row, column).value_or(0);
            m = spreadMode;
            break;
        case 5:
            v = 255 - spread.at(row, column).value_or(0);
            m = spreadMode;
            break;
        default:
            break;
        }
        // The start colour is pre-mixed at the same value the ramp starts from.
        ctx.keyState(row, column) = stateOf(mix(mode, v, background), v, m);
    });
    ctx.applyKeyStates(2);
}

void stepWave(KeyEffectContext &ctx)
{
    // Without full colour the keys ramp between mode and background colours; with it their hues
    // turn by 9 in the setting's direction.
    if (!ctx.fullColour()) {
        stepRamps(ctx);
        return;
    }
    const int direction = ctx.keyDirection();
    stepHues(ctx, [direction](const QColor &c) { return hueStep(c, direction, kWaveHueStep); });
}

// ---- Neon ----

void initNeon(KeyEffectContext &ctx)
{
    // Full colour starts every key at pure red and turns hues from there; otherwise keys start
    // dark and rising in the mode colour.
    if (ctx.fullColour())
        ctx.fillKeys(stateOf(QColor(255, 0, 0), 255, kRampIdle));
    else
        ctx.fillKeys(stateOf(ctx.keyModeColour(), 0, kRampRising));
    ctx.applyKeyStates(3);
}

void stepNeon(KeyEffectContext &ctx)
{
    if (ctx.fullColour()) {
        // Full-colour Neon always turns hues in direction 1, by 6 per tick.
        stepHues(ctx, [](const QColor &c) { return hueStep(c, 1, kNeonHueStep); });
        return;
    }
    KeyGridEffectState &grid = ctx.grid();
    const QColor background = ctx.keyBackground();
    forEachKey([&](int row, int column) {
        KeyLightState &s = ctx.keyState(row, column);
        // Neon uses the grid's breath hold fields: while the hold is set, keys are neither stepped
        // nor rendered.
        if (!grid.breathHold) {
            const int end = rampValue(s.intensity, kNeonStep, s.mode);
            if (end == kRampTopReached) {
                s.mode = kRampFalling;
            } else if (end == kRampBottomReached) {
                grid.breathHold = true;
                s.mode = kRampRising;
            }
            ctx.renderKey(row, column, mix(colourOf(s), s.intensity, background), fadeAlpha(ctx, s.intensity));
        }
        // The hold is counted per key visited, so the keys after the darkest one skip a few ticks.
        if (grid.breathHold && ++grid.breathHoldCount >= kBreathDarkTicks) {
            // Each key visited during the hold adds one to the count, so the hold can end within
            // the same pass.
            grid.breathHoldCount = 0;
            grid.breathHold = false;
        }
    });
}

// ---- Radar ----

void initRadar(KeyEffectContext &ctx)
{
    if (ctx.fullColour()) {
        const lightColorTables::Table *picture = lightColorTables::layoutGroup(ctx.keyCount()).radar;
        forEachKey([&](int row, int column) {
            ctx.keyState(row, column) = stateOf(pictureColour(picture, row, column), 255, kRampIdle);
        });
        ctx.applyKeyStates(4);
        return;
    }
    const GridTable &radar = radarTable(keyLayoutGroup(ctx.keyCount()));
    const int direction = ctx.keyDirection();
    const QColor mode = ctx.keyModeColour();
    const QColor background = ctx.keyBackground();
    forEachKey([&](int row, int column) {
        int v = 0;
        int m = kRampRising;
        // Only directions 0 and 1 use the radar table, direction 1 inverting it; keys with the
        // mask bit set start falling. Other directions leave every key at 0, rising.
        if (direction == 0 || direction == 1) {
            const int cell = radar.at(row, column).value_or(0);
            v = direction == 0 ? cell : 255 - cell;
            m = radar.maskBit(row, column) ? kRampFalling : kRampRising;
        }
        ctx.keyState(row, column) = stateOf(mix(mode, v, background), v, m);
    });
    ctx.applyKeyStates(4);
}

void stepRadar(KeyEffectContext &ctx)
{
    if (!ctx.fullColour()) {
        stepRamps(ctx);
        return;
    }
    const int direction = ctx.keyDirection();
    // Full colour turns hues by 12 with hueStepExact rather than hueStep.
    stepHues(ctx, [direction](const QColor &c) { return hueStepExact(c, direction, kRadarHueStep); });
}

// ---- Snack ----

void initSnake(KeyEffectContext &ctx)
{
    KeyGridEffectState &grid = ctx.grid();
    grid.snakeStep = 0;
    // The head starts at the path's last cell for odd directions and at its first otherwise, while
    // snakeStep starts at 0 either way, matching advanceSnakeHead's mirroring.
    const std::optional<Cell> start = snakeCell(ctx, oddDirection(ctx) ? ctx.snakeLastCell() : 0);
    if (ctx.fullColour()) {
        ctx.fillKeys(stateOf(ctx.keyBackground(), 0, kRampIdle));
        if (start) {
            // The full-colour head starts dark and rising at countdown phase 9.
            ctx.keyState(start->row, start->column) = stateOf(
                paletteColour(lightColorTables::CountdownPalette, kSnakeHeadPhase), 0, kRampRising, kSnakeHeadPhase);
        }
    } else {
        ctx.fillKeys(stateOf(ctx.keyModeColour(), 0, kRampIdle));
        if (start) {
            // Phase 1 marks the head; it starts at full intensity and fades.
            KeyLightState &head = ctx.keyState(start->row, start->column);
            head.intensity = 255;
            head.mode = kRampFalling;
            head.phase = 1;
        }
    }
    ctx.applyKeyStates(5);
}

void stepSnake(KeyEffectContext &ctx)
{
    const QColor background = ctx.keyBackground();
    const bool fullColour = ctx.fullColour();
    forEachKey([&](int row, int column) {
        // Works on a copy written back after the step; a new head placed on a key later in row
        // order is stepped again in the same pass.
        KeyLightState s = ctx.keyState(row, column);
        if (!fullColour) {
            if (rampValue(s.intensity, kSnakeFade, s.mode))
                s.mode = kRampIdle;
            // Once the head has faded below 235 it gives up the head mark and the next path cell
            // becomes a full-intensity head, leaving a fading tail.
            if (s.phase == 1 && s.intensity < kSnakeMoveBelow) {
                s.phase = 0;
                if (const std::optional<Cell> head = advanceSnakeHead(ctx)) {
                    KeyLightState next = s;
                    next.intensity = 255;
                    next.mode = kRampFalling;
                    next.phase = 1;
                    ctx.keyState(head->row, head->column) = next;
                }
            }
            ctx.keyState(row, column) = s;
            ctx.renderKey(row, column, mix(colourOf(s), s.intensity, background), fadeAlpha(ctx, s.intensity));
            return;
        }
        // Each full-colour key pulses per ramp end: phase 0 returns to the background and rests; a
        // phase 9 key first starts a new head at the next path cell.
        if (rampValue(s.intensity, kSnakePulseStep, s.mode)) {
            if (s.phase == 0) {
                setColour(s, background);
                s.intensity = 0;
                s.mode = kRampIdle;
            } else {
                if (s.phase == kSnakeHeadPhase) {
                    if (const std::optional<Cell> head = advanceSnakeHead(ctx)) {
                        KeyLightState next = s;
                        setColour(next, paletteColour(lightColorTables::CountdownPalette, kSnakeHeadPhase));
                        next.intensity = 0;
                        next.mode = kRampRising;
                        next.phase = kSnakeHeadPhase;
                        ctx.keyState(head->row, head->column) = next;
                    }
                }
                // The phase counts down from 9; odd phases take that countdown colour, and at 0
                // the key falls once more and then rests.
                if (--s.phase == 0) {
                    s.mode = kRampFalling;
                } else {
                    if (s.phase % 2 != 0)
                        setColour(s, paletteColour(lightColorTables::CountdownPalette, s.phase));
                    s.mode = nextWaveMode(s.mode);
                }
            }
        }
        ctx.keyState(row, column) = s;
        // On a black background only resting keys or phases above 9 fade by intensity; the
        // countdown pulses show at 180.
        const bool fading = ctx.keyBackgroundBlack() && (s.phase == 0 || s.phase > kSnakeHeadPhase);
        ctx.renderKey(
            row, column, ctx.blendKeyState(row, column), fading ? std::min(s.intensity, kMaxFadeAlpha) : kShownAlpha);
    });
}

// ---- Twinkle ----

void initTwinkle(KeyEffectContext &ctx)
{
    ctx.fillKeys(stateOf(ctx.keyBackground(), 0, kRampIdle));
    // Cells count column by column: row = cell % kRows, column = cell / kRows. Cells without a
    // listed phase get phase 0.
    for (int cell = 0; cell < kGridCells; ++cell)
        ctx.keyState(cell % kRows, cell / kRows).phase = twinklePhase(cell).value_or(0);
    ctx.grid().twinkleCell = 0;
    ctx.grid().twinkleTick = 0;
    ctx.applyKeyStates(9);
}

void stepTwinkle(KeyEffectContext &ctx)
{
    const QColor mode = ctx.keyModeColour();
    const QColor background = ctx.keyBackground();
    const bool fullColour = ctx.fullColour();
    forEachKey([&](int row, int column) {
        KeyLightState &s = ctx.keyState(row, column);
        // Mode 2 wraps to 0 after its ramp ends.
        if (s.mode != kRampIdle && rampValue(s.intensity, kTwinkleStep, s.mode))
            s.mode = (s.mode + 1) % 3; // rise, fall, rest
        const QColor source = fullColour ? paletteColour(lightColorTables::TwinklePalette, s.phase) : mode;
        if (!ctx.keyBackgroundBlack()) {
            ctx.renderKey(row, column, mix(source, s.intensity, background), kShownAlpha);
        } else {
            // On a black background the capped intensity sets both the mix and the alpha.
            const int shown = std::min(s.intensity, kMaxFadeAlpha);
            ctx.renderKey(row, column, mix(source, shown, QColor(0, 0, 0)), shown);
        }
    });
    KeyGridEffectState &grid = ctx.grid();
    if (++grid.twinkleTick < kTwinkleTicksPerCell)
        return;
    grid.twinkleTick = 0;
    // The position moves before the lookup, so the first key lit after init is order entry 1;
    // entry 0 comes only after a wrap.
    if (++grid.twinkleCell >= kGridCells)
        grid.twinkleCell = 0;
    const int cell = twinkleCellOrder(grid.twinkleCell).value_or(0);
    KeyLightState &lit = ctx.keyState(cell % kRows, cell / kRows);
    lit.mode = kRampRising;
    if (fullColour) {
        // Full colour steps the phase back one, wrapping 0 to 7, and restarts the key from dark.
        lit.phase = (lit.phase + kTwinklePhases - 1) % kTwinklePhases;
        lit.intensity = 0;
    } else {
        lit.intensity = 1;
    }
}

// ---- Custom ----

void initCustom(KeyEffectContext &ctx)
{
    // Custom's states come from the colours now on the key widgets.
    ctx.applyCustomLightFromKeys();
}

void stepCustom(KeyEffectContext &ctx)
{
    forEachKey([&](int row, int column) {
        const QColor colour = colourOf(ctx.keyState(row, column));
        // Black keys are sent with alpha 0.
        ctx.renderKey(row, column, colour, isBlack(colour) ? 0 : kShownAlpha);
    });
}

} // namespace vuq
