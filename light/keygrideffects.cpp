// Static, Breath, Wave, Neon, Radar, Snack, Twinkle and Custom over the key grid.
#include "light/keygrideffects.h"

#include "light/keygridtables.h"
#include "light/lightcolortables.h"
#include "light/lightcolourhelpers.h"
#include "light/lightengine.h"

#include <algorithm>

namespace vuq {

namespace {

constexpr int kRows = LightEngine::kRows;
constexpr int kColumns = LightEngine::kColumns;
constexpr int kShownAlpha = 180;
constexpr int kMaxFadeAlpha = 200;
constexpr int kBreathStep = 2;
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
constexpr int kTwinkleTicksPerCell = 2;
constexpr int kTwinklePhases = 8;
constexpr int kPathColumnBits = 32; // a path entry is row x 32 + column

QColor pictureColour(const lightColorTables::Table *picture, int row, int column)
{
    const std::optional<QColor> colour = picture ? picture->cell(row, column) : std::nullopt;
    return colour ? *colour : QColor(0, 0, 0);
}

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

// Alpha of a fading key: its intensity up to 200 on a black background, else the shown alpha.
int fadeAlpha(const LightEngine &engine, int intensity)
{
    return engine.keyBackgroundBlack() ? std::min(intensity, kMaxFadeAlpha) : kShownAlpha;
}

// Rising turns into falling and falling into rising.
int nextWaveMode(int mode)
{
    return mode + 1 == 3 ? 1 : mode + 1;
}

// The shared step of Wave and Radar without full colour.
void stepRamps(LightEngine &engine)
{
    const QColor mode = engine.keyModeColour();
    const QColor background = engine.keyBackground();
    forEachKey([&](int row, int column) {
        KeyLightState &s = engine.keyState(row, column);
        if (s.mode == kRampFalling && s.intensity < kWaveTurnBelow)
            s.mode = kRampRising;
        if (rampValue(s.intensity, kWaveStep, s.mode))
            s.mode = nextWaveMode(s.mode);
        engine.renderKey(row, column, mix(mode, s.intensity, background),
            engine.keyBackgroundBlack() ? std::min(s.intensity, kMaxFadeAlpha) : kShownAlpha);
    });
}

template <typename Turn> void stepHues(LightEngine &engine, Turn &&turn)
{
    forEachKey([&](int row, int column) {
        KeyLightState &s = engine.keyState(row, column);
        const QColor colour = turn(colourOf(s));
        setColour(s, colour);
        engine.renderKey(row, column, colour, kShownAlpha);
    });
}

// The Snack head: the key of a path position.
struct Cell
{
    int row;
    int column;
};

std::optional<Cell> snakeCell(const LightEngine &engine, int position)
{
    const std::optional<int> entry = snakePathEntry(keyLayoutGroup(engine.m_keyCount), position);
    if (!entry)
        return std::nullopt;
    return Cell { *entry / kPathColumnBits, *entry % kPathColumnBits };
}

bool oddDirection(const LightEngine &engine)
{
    return engine.keyDirection() % 2 != 0;
}

std::optional<Cell> advanceSnakeHead(LightEngine &engine)
{
    KeyGridEffectState &grid = engine.m_grid;
    if (++grid.snakeStep > engine.m_snakeLastCell)
        grid.snakeStep = 0;
    return snakeCell(engine, oddDirection(engine) ? engine.m_snakeLastCell - grid.snakeStep : grid.snakeStep);
}

} // namespace

// ---- Static ----

void initStatic(LightEngine &engine)
{
    fillKeys(engine, stateOf(engine.keyModeColour(), 255, kRampIdle));
    engine.applyKeyStates(0);
}

void stepStatic(LightEngine &engine)
{
    const int alpha = isBlack(engine.keyModeColour()) ? 0 : kShownAlpha;
    forEachKey(
        [&](int row, int column) { engine.renderKey(row, column, colourOf(engine.keyState(row, column)), alpha); });
}

// ---- Breath ----

void initBreath(LightEngine &engine)
{
    KeyGridEffectState &grid = engine.m_grid;
    if (engine.m_keyFullColour) {
        for (int i = 0; i < KeyGridEffectState::kBreathColours; ++i) {
            const QColor colour = paletteColour(lightColorTables::BreathPalette, i);
            grid.breathColours[i][0] = static_cast<unsigned char>(colour.red());
            grid.breathColours[i][1] = static_cast<unsigned char>(colour.green());
            grid.breathColours[i][2] = static_cast<unsigned char>(colour.blue());
        }
        grid.breathCount = KeyGridEffectState::kBreathColours;
    } else {
        const QColor mode = engine.keyModeColour();
        const QColor second = engine.keyBackgroundBlack() ? mode : engine.keyBackground();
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
    fillKeys(engine, KeyLightState { first[0], first[1], first[2], 255, kRampFalling, 0, 0 });
    engine.applyKeyStates(1);
}

void stepBreath(LightEngine &engine)
{
    KeyGridEffectState &grid = engine.m_grid;
    if (grid.breathHold) {
        if (++grid.breathHoldCount < kBreathDarkTicks)
            return;
        grid.breathHoldCount = 0;
        grid.breathHold = false;
        if (++grid.breathIndex >= std::max(1, grid.breathCount))
            grid.breathIndex = 0;
        const unsigned char *next = grid.breathColours[grid.breathIndex];
        fillKeys(engine, KeyLightState { next[0], next[1], next[2], 0, kRampRising, 0, 0 });
        return;
    }
    for (int row = 0; row < kRows && !grid.breathHold; ++row) {
        for (int column = 0; column < kColumns && !grid.breathHold; ++column) {
            KeyLightState &s = engine.keyState(row, column);
            const int end = rampValue(s.intensity, kBreathStep, s.mode);
            if (end == kRampTopReached) {
                s.mode = kRampFalling;
            } else if (end == kRampBottomReached) {
                grid.breathHold = true;
                s.mode = kRampRising;
            }
            const QColor colour(s.red * s.intensity / 256, s.green * s.intensity / 256, s.blue * s.intensity / 256);
            const bool dark = engine.keyBackgroundBlack() && isBlack(colour);
            engine.renderKey(row, column, colour, dark ? 0 : std::min(s.intensity, kMaxFadeAlpha));
        }
    }
}

// ---- Wave ----

void initWave(LightEngine &engine)
{
    const KeyLayoutGroup group = keyLayoutGroup(engine.m_keyCount);
    const int direction = engine.keyDirection();
    if (engine.m_keyFullColour) {
        const lightColorTables::LayoutGroup pictures = lightColorTables::layoutGroup(engine.m_keyCount);
        forEachKey([&](int row, int column) {
            QColor colour(0, 0, 0);
            if (direction == 0 || direction == 1) {
                colour = pictureColour(pictures.wave, row, column);
            } else if (direction == 2 || direction == 3) {
                const std::optional<QColor> cell
                    = pictures.wave ? lightColorTables::verticalWaveCell(*pictures.wave, row) : std::nullopt;
                colour = cell ? *cell : QColor(0, 0, 0);
            } else if (direction == 4 || direction == 5) {
                colour = pictureColour(pictures.waveRings, row, column);
            }
            engine.keyState(row, column) = stateOf(colour, 255, kRampIdle);
        });
        engine.applyKeyStates(2);
        return;
    }
    const GridTable &spread = waveSpreadTable(group);
    const QColor mode = engine.keyModeColour();
    const QColor background = engine.keyBackground();
    forEachKey([&](int row, int column) {
        int v = 0;
        int m = kRampRising;
        const int horizontalMode = column < kWaveFirstRisingColumn ? kRampFalling : kRampRising;
        const int spreadMode = spread.maskBit(row, column) ? kRampRising : kRampFalling;
        switch (direction) {
        case 0:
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
        engine.keyState(row, column) = stateOf(mix(mode, v, background), v, m);
    });
    engine.applyKeyStates(2);
}

void stepWave(LightEngine &engine)
{
    if (!engine.m_keyFullColour) {
        stepRamps(engine);
        return;
    }
    const int direction = engine.keyDirection();
    stepHues(engine, [direction](const QColor &c) { return hueStep(c, direction, kWaveHueStep); });
}

// ---- Neon ----

void initNeon(LightEngine &engine)
{
    if (engine.m_keyFullColour)
        fillKeys(engine, stateOf(QColor(255, 0, 0), 255, kRampIdle));
    else
        fillKeys(engine, stateOf(engine.keyModeColour(), 0, kRampRising));
    engine.applyKeyStates(3);
}

void stepNeon(LightEngine &engine)
{
    if (engine.m_keyFullColour) {
        stepHues(engine, [](const QColor &c) { return hueStep(c, 1, kNeonHueStep); });
        return;
    }
    KeyGridEffectState &grid = engine.m_grid;
    const QColor background = engine.keyBackground();
    forEachKey([&](int row, int column) {
        KeyLightState &s = engine.keyState(row, column);
        if (!grid.breathHold) {
            const int end = rampValue(s.intensity, kNeonStep, s.mode);
            if (end == kRampTopReached) {
                s.mode = kRampFalling;
            } else if (end == kRampBottomReached) {
                grid.breathHold = true;
                s.mode = kRampRising;
            }
            engine.renderKey(row, column, mix(colourOf(s), s.intensity, background), fadeAlpha(engine, s.intensity));
        }
        // The hold is counted per key visited, so the keys after the darkest one skip a few ticks.
        if (grid.breathHold && ++grid.breathHoldCount >= kBreathDarkTicks) {
            grid.breathHoldCount = 0;
            grid.breathHold = false;
        }
    });
}

// ---- Radar ----

void initRadar(LightEngine &engine)
{
    if (engine.m_keyFullColour) {
        const lightColorTables::Table *picture = lightColorTables::layoutGroup(engine.m_keyCount).radar;
        forEachKey([&](int row, int column) {
            engine.keyState(row, column) = stateOf(pictureColour(picture, row, column), 255, kRampIdle);
        });
        engine.applyKeyStates(4);
        return;
    }
    const GridTable &radar = radarTable(keyLayoutGroup(engine.m_keyCount));
    const int direction = engine.keyDirection();
    const QColor mode = engine.keyModeColour();
    const QColor background = engine.keyBackground();
    forEachKey([&](int row, int column) {
        int v = 0;
        int m = kRampRising;
        if (direction == 0 || direction == 1) {
            const int cell = radar.at(row, column).value_or(0);
            v = direction == 0 ? cell : 255 - cell;
            m = radar.maskBit(row, column) ? kRampFalling : kRampRising;
        }
        engine.keyState(row, column) = stateOf(mix(mode, v, background), v, m);
    });
    engine.applyKeyStates(4);
}

void stepRadar(LightEngine &engine)
{
    if (!engine.m_keyFullColour) {
        stepRamps(engine);
        return;
    }
    const int direction = engine.keyDirection();
    stepHues(engine, [direction](const QColor &c) { return hueStepExact(c, direction, kRadarHueStep); });
}

// ---- Snack ----

void initSnake(LightEngine &engine)
{
    KeyGridEffectState &grid = engine.m_grid;
    grid.snakeStep = 0;
    const std::optional<Cell> start = snakeCell(engine, oddDirection(engine) ? engine.m_snakeLastCell : 0);
    if (engine.m_keyFullColour) {
        fillKeys(engine, stateOf(engine.keyBackground(), 0, kRampIdle));
        if (start) {
            engine.keyState(start->row, start->column) = stateOf(
                paletteColour(lightColorTables::CountdownPalette, kSnakeHeadPhase), 0, kRampRising, kSnakeHeadPhase);
        }
    } else {
        fillKeys(engine, stateOf(engine.keyModeColour(), 0, kRampIdle));
        if (start) {
            KeyLightState &head = engine.keyState(start->row, start->column);
            head.intensity = 255;
            head.mode = kRampFalling;
            head.phase = 1;
        }
    }
    engine.applyKeyStates(5);
}

void stepSnake(LightEngine &engine)
{
    const QColor background = engine.keyBackground();
    const bool fullColour = engine.m_keyFullColour;
    forEachKey([&](int row, int column) {
        KeyLightState s = engine.keyState(row, column);
        if (!fullColour) {
            if (rampValue(s.intensity, kSnakeFade, s.mode))
                s.mode = kRampIdle;
            if (s.phase == 1 && s.intensity < kSnakeMoveBelow) {
                s.phase = 0;
                if (const std::optional<Cell> head = advanceSnakeHead(engine)) {
                    KeyLightState next = s;
                    next.intensity = 255;
                    next.mode = kRampFalling;
                    next.phase = 1;
                    engine.keyState(head->row, head->column) = next;
                }
            }
            engine.keyState(row, column) = s;
            engine.renderKey(row, column, mix(colourOf(s), s.intensity, background), fadeAlpha(engine, s.intensity));
            return;
        }
        if (rampValue(s.intensity, kSnakePulseStep, s.mode)) {
            if (s.phase == 0) {
                setColour(s, background);
                s.intensity = 0;
                s.mode = kRampIdle;
            } else {
                if (s.phase == kSnakeHeadPhase) {
                    if (const std::optional<Cell> head = advanceSnakeHead(engine)) {
                        KeyLightState next = s;
                        setColour(next, paletteColour(lightColorTables::CountdownPalette, kSnakeHeadPhase));
                        next.intensity = 0;
                        next.mode = kRampRising;
                        next.phase = kSnakeHeadPhase;
                        engine.keyState(head->row, head->column) = next;
                    }
                }
                if (--s.phase == 0) {
                    s.mode = kRampFalling;
                } else {
                    if (s.phase % 2 != 0)
                        setColour(s, paletteColour(lightColorTables::CountdownPalette, s.phase));
                    s.mode = nextWaveMode(s.mode);
                }
            }
        }
        engine.keyState(row, column) = s;
        const bool fading = engine.keyBackgroundBlack() && (s.phase == 0 || s.phase > kSnakeHeadPhase);
        engine.renderKey(row, column, engine.blendKeyState(row, column),
            fading ? std::min(s.intensity, kMaxFadeAlpha) : kShownAlpha);
    });
}

// ---- Twinkle ----

void initTwinkle(LightEngine &engine)
{
    fillKeys(engine, stateOf(engine.keyBackground(), 0, kRampIdle));
    for (int cell = 0; cell < kGridCells; ++cell)
        engine.keyState(cell % kRows, cell / kRows).phase = twinklePhase(cell).value_or(0);
    engine.m_grid.twinkleCell = 0;
    engine.m_grid.twinkleTick = 0;
    engine.applyKeyStates(9);
}

void stepTwinkle(LightEngine &engine)
{
    const QColor mode = engine.keyModeColour();
    const QColor background = engine.keyBackground();
    const bool fullColour = engine.m_keyFullColour;
    forEachKey([&](int row, int column) {
        KeyLightState &s = engine.keyState(row, column);
        if (s.mode != kRampIdle && rampValue(s.intensity, kTwinkleStep, s.mode))
            s.mode = (s.mode + 1) % 3; // rise, fall, rest
        const QColor source = fullColour ? paletteColour(lightColorTables::TwinklePalette, s.phase) : mode;
        if (!engine.keyBackgroundBlack()) {
            engine.renderKey(row, column, mix(source, s.intensity, background), kShownAlpha);
        } else {
            const int shown = std::min(s.intensity, kMaxFadeAlpha);
            engine.renderKey(row, column, mix(source, shown, QColor(0, 0, 0)), shown);
        }
    });
    KeyGridEffectState &grid = engine.m_grid;
    if (++grid.twinkleTick < kTwinkleTicksPerCell)
        return;
    grid.twinkleTick = 0;
    if (++grid.twinkleCell >= kGridCells)
        grid.twinkleCell = 0;
    const int cell = twinkleCellOrder(grid.twinkleCell).value_or(0);
    KeyLightState &lit = engine.keyState(cell % kRows, cell / kRows);
    lit.mode = kRampRising;
    if (fullColour) {
        lit.phase = (lit.phase + kTwinklePhases - 1) % kTwinklePhases;
        lit.intensity = 0;
    } else {
        lit.intensity = 1;
    }
}

// ---- Custom ----

void initCustom(LightEngine &engine)
{
    engine.applyCustomLightFromKeys();
}

void stepCustom(LightEngine &engine)
{
    forEachKey([&](int row, int column) {
        const QColor colour = colourOf(engine.keyState(row, column));
        engine.renderKey(row, column, colour, isBlack(colour) ? 0 : kShownAlpha);
    });
}

} // namespace vuq
