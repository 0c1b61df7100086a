// Settings, levels, dispatch and the shared rendering of the lighting engine.
#include "light/lightengine.h"

#include "hid/colourframe.h"
#include "light/keyeffectcontext.h"
#include "light/lightcolortables.h"
#include "light/lighteffecttable.h"
#include "light/lightlevels.h"
#include "light/lightview.h"
#include "light/musicalrhythm.h"
#include "light/sideeffectcontext.h"

#include <QtGlobal>

#include <algorithm>
#include <array>

namespace vuq {

namespace {

// The key ticker takes the five-entry table up to this many levels, the side ticker only at exactly this many.
constexpr int kFiveLevelSpeedMax = 4;
// The editor's clockwise and anticlockwise directions run as right and left.
constexpr int kDirectionClockwise = 6;
// Both editor directions become the working copy's 0 and 1; any other direction passes through
// workingCopy unchanged.
constexpr int kDirectionAnticlockwise = 7;
// The Custom effect's number. setKeyLightConfig does not blank the keys for it, and applyKeyStates
// only records it and touches no colour.
constexpr int kCustomEffect = vuq::effect::Custom;
// The alpha of the black each key takes, in the view and in the frame colours, when any key effect
// other than Custom is set.
constexpr int kBlankAlpha = 250;
// The alpha of the black every side LED takes when a side effect is set.
constexpr int kSideBlankAlpha = 180;

// The last cell of the Snack path for a key count; counts outside the layout groups run the whole grid.
int snakeLastCellFor(int keyCount)
{
    // Several key counts share one last cell. For example, 62 keys end at cell 74 and 88 keys at
    // cell 107, while the default 104 keys fall to the whole grid's last cell.
    switch (keyCount) {
    case 61:
    case 62:
    case 63:
    case 65:
        return 74;
    case 68:
        return 79;
    case 84:
        return 95;
    case 87:
    case 88:
    case 91:
        return 107;
    case 98:
        return 113;
    default:
        return LightEngine::kLastGridCell;
    }
}

// The working copy's brightness counts levels from 1; one outside the device's levels does not darken.
int darkenFactor(int levels, const colorInfoData &setting, int step)
{
    // Example: with 5 levels and a step of 32, level 2 is 3 levels below the top, so the factor is
    // 3*32+100 = 196. Level 5, or a level of 0, gives 100: no darkening.
    const int level = setting.ledBrightness;
    return lightLevels::darkenFactor(level >= 1 && level <= levels ? levels - level : 0, step);
}

// The alpha is set before darkening, so the returned colour carries it on both paths.
QColor darkened(QColor colour, int alpha, int factor)
{
    colour.setAlpha(alpha);
    // A factor of 100 returns the colour as it is and skips the round trip through darker() and
    // rgba().
    if (factor == lightLevels::kNoDarkening)
        return colour;
    // Back to whole 8-bit channels, as the frame sends them.
    return QColor::fromRgba(colour.darker(factor).rgba());
}

} // namespace

LightEngine::LightEngine()
{
    // Side colours start as transparent black. Key colours stay default QColors until a setting,
    // applyKeyStates or clearKeyColors writes them.
    std::fill(std::begin(m_sideColors), std::end(m_sideColors), QColor(0, 0, 0, 0));
}

void LightEngine::setKeyCount(int keyCount)
{
    m_keyCount = keyCount;
    // The Snack path's end follows the key count, so this must run again whenever the keyboard's
    // key count changes.
    m_snakeLastCell = snakeLastCellFor(keyCount);
}

void LightEngine::setDeviceMcuName(const QString &nucName)
{
    // Any MCU name containing M252 sets the flag; every other name, an empty one included, clears
    // it.
    m_isM252 = nucName.contains(QLatin1String("M252"));
}

void LightEngine::setSideLeds(const std::vector<int> &validStatus)
{
    // At most kSideLeds statuses are kept, so sideLedCount() never exceeds the side arrays. For
    // example, 72 statuses keep the first 60.
    m_sideValid.assign(validStatus.begin(), validStatus.begin() + std::min<size_t>(validStatus.size(), kSideLeds));
}

bool LightEngine::isSideLedValid(int index) const
{
    // Only a status equal to 1 counts as valid. Any other status, or an index outside the stored
    // list, does not.
    return index >= 0 && index < sideLedCount() && m_sideValid[index] == 1;
}

void LightEngine::setSpeedAndBrightnessMaxNum(
    int keySpeedMax, int keyBrightnessMax, int sideSpeedMax, int sideBrightnessMax)
{
    m_keySpeedMax = keySpeedMax;
    // The max arguments are the top level's index, so the count is one more: a maximum of 4 gives
    // 5 levels. A negative maximum still gives 1.
    m_keyBrightnessCount = std::max(1, keyBrightnessMax + 1);
    m_sideSpeedMax = sideSpeedMax;
    m_sideBrightnessCount = std::max(1, sideBrightnessMax + 1);
}

colorInfoData LightEngine::workingCopy(const colorInfoData &config, int brightnessCount) const
{
    colorInfoData setting = config;
    // A brightness outside the device's levels would make the darkening lighten instead.
    setting.ledBrightness = qBound(0, config.ledBrightness, brightnessCount - 1) + 1;
    if (setting.ledDirection == kDirectionClockwise)
        setting.ledDirection = 0;
    else if (setting.ledDirection == kDirectionAnticlockwise)
        setting.ledDirection = 1;
    return setting;
}

void LightEngine::updateKeyLightConfig(const colorInfoData &config)
{
    m_keyConfig = config;
    m_keySetting = workingCopy(config, m_keyBrightnessCount);
    // Any non-zero mode type counts as full colour.
    m_keyFullColour = config.ledModeType != 0;
    m_keyBrightnessStep = lightLevels::brightnessStep(m_keyBrightnessCount);
    // The key area takes the five-entry table for any speed maximum up to 4. The side area, in
    // updateSideLightConfig, takes it only at exactly 4.
    m_keyTickPeriod = lightLevels::speedPeriod(config.ledSpeed, m_keySpeedMax <= kFiveLevelSpeedMax);
}

void LightEngine::setKeyLightConfig(const colorInfoData &config)
{
    // Only the setting changes here; the running flags and the tick periods' users are left to the
    // caller.
    updateKeyLightConfig(config);
    // Custom keeps the colours already on the keys, which applyCustomLightFromKeys reads back from
    // the view.
    if (config.ledType != kCustomEffect) {
        const QColor blank(0, 0, 0, kBlankAlpha);
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                // Without a view the blanking reaches only the frame colours.
                if (m_view)
                    m_view->setKeyLight(row, column, blank);
                m_keyColors[keyIndex(row, column)] = blank;
            }
        }
    }
    // The number is stored even when the table has no row for it; keyStep and triggerKeyEffect
    // then do nothing.
    m_keyEffect = config.ledType;
    if (const KeyEffect *effect = findKeyEffect(config.ledType)) {
        KeyEffectContext context(*this);
        effect->init(context);
    }
}

void LightEngine::updateSideLightConfig(const colorInfoData &config)
{
    m_sideConfig = config;
    m_sideSetting = workingCopy(config, m_sideBrightnessCount);
    m_sideFullColour = config.ledModeType != 0;
    m_sideBrightnessStep = lightLevels::brightnessStep(m_sideBrightnessCount);
    // Example: a side speed maximum of 3 takes the ten-entry table, so speed 3 ticks every 22 ms.
    m_sideTickPeriod = lightLevels::speedPeriod(config.ledSpeed, m_sideSpeedMax == kFiveLevelSpeedMax);
}

void LightEngine::setSideLightConfig(const colorInfoData &config)
{
    updateSideLightConfig(config);
    // Unlike the key area, every side LED is blanked whatever the effect, Custom included.
    const QColor blank(0, 0, 0, kSideBlankAlpha);
    for (int i = 0; i < sideLedCount(); ++i) {
        if (m_view)
            m_view->setSideLight(i, blank);
        m_sideColors[i] = blank;
    }
    // As for keys, an effect number without a table row is kept, and sideStep then does nothing.
    m_sideEffect = config.ledType;
    if (const SideEffect *effect = findSideEffect(config.ledType)) {
        SideEffectContext context(*this);
        effect->init(context);
    }
}

void LightEngine::applyCustomLightFromKeys()
{
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Without a view every key reads as a default QColor.
            const QColor shown = m_view ? m_view->keyLight(row, column) : QColor();
            m_keyStates[row][column] = KeyLightState { shown.red(), shown.green(), shown.blue(), 255, 0, 0, 0 };
        }
    }
    // With Custom, applyKeyStates only records the effect, so the states change but m_keyColors
    // and the view keep what they had.
    applyKeyStates(kCustomEffect);
}

void LightEngine::setCustomLightKeys(const std::vector<CustomCell> &cells)
{
    for (const CustomCell &cell : cells) {
        // Cells off the grid are skipped; later cells for the same key overwrite earlier ones.
        if (!inGrid(cell.row, cell.column))
            continue;
        m_keyStates[cell.row][cell.column]
            = KeyLightState { cell.colour.red(), cell.colour.green(), cell.colour.blue(), 255, 0, 0, 0 };
    }
    applyKeyStates(kCustomEffect);
}

void LightEngine::triggerKeyEffect(int row, int column)
{
    // A press is dropped while the key area is stopped, or when the position is off the grid.
    if (!m_keyRunning || !inGrid(row, column))
        return;
    const KeyEffect *effect = findKeyEffect(m_keyEffect);
    // The trigger is optional per row; effects without one ignore presses.
    if (effect && effect->trigger) {
        KeyEffectContext context(*this);
        effect->trigger(context, row, column);
    }
}

void LightEngine::clearKeyColors()
{
    // Transparent black, the same colour the constructor gives the side LEDs.
    std::fill(std::begin(m_keyColors), std::end(m_keyColors), QColor(0, 0, 0, 0));
}

void LightEngine::keyStep()
{
    if (!m_keyRunning)
        return;
    if (const KeyEffect *effect = findKeyEffect(m_keyEffect)) {
        KeyEffectContext context(*this);
        effect->step(context);
    }
}

void LightEngine::sideStep()
{
    // The side strip steps only when it is running and setSideLightExist(true) has been called.
    if (!m_sideRunning || !m_sideExists)
        return;
    if (const SideEffect *effect = findSideEffect(m_sideEffect)) {
        SideEffectContext context(*this);
        effect->step(context);
    }
}

void LightEngine::keyPreview()
{
    // The preview needs a running key area, the UI shown and a view. The frame colours are kept
    // current either way.
    if (!m_keyRunning || !m_showUI || !m_view)
        return;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column)
            m_view->setKeyLight(row, column, m_keyColors[keyIndex(row, column)]);
    }
}

void LightEngine::sidePreview()
{
    if (!m_sideRunning || !m_sideExists || !m_showUI || !m_view)
        return;
    // Only the LEDs the device reported are painted, not all kSideLeds.
    for (int i = 0; i < sideLedCount(); ++i)
        m_view->setSideLight(i, m_sideColors[i]);
}

void LightEngine::drawMusicBars()
{
    // Without a music chain the key states stay as they are.
    if (m_music.rhythm)
        m_music.rhythm->drawBars(m_keyStates);
}

std::vector<Report> LightEngine::colourFrame() const
{
    // Every grid colour and every side slot goes into the frame, whatever the device's key count
    // and side LED count.
    return buildColourFrame(m_keyColors, kKeys, m_sideColors, kSideLeds, m_hidName);
}

KeyEffectContext LightEngine::keyContext()
{
    return KeyEffectContext(*this);
}

SideEffectContext LightEngine::sideContext()
{
    return SideEffectContext(*this);
}

int LightEngine::keyDarkenFactor() const
{
    // The darkening uses the working copy's level from 1, not the raw brightness.
    return darkenFactor(m_keyBrightnessCount, m_keySetting, m_keyBrightnessStep);
}

int LightEngine::sideDarkenFactor() const
{
    return darkenFactor(m_sideBrightnessCount, m_sideSetting, m_sideBrightnessStep);
}

QColor LightEngine::keyModeColour() const
{
    return QColor(m_keySetting.ledModeR, m_keySetting.ledModeG, m_keySetting.ledModeB);
}

QColor LightEngine::keyBackground() const
{
    return QColor(m_keySetting.ledBgR, m_keySetting.ledBgG, m_keySetting.ledBgB);
}

bool LightEngine::keyBackgroundBlack() const
{
    // True only when all three channels are exactly zero.
    return m_keySetting.ledBgR == 0 && m_keySetting.ledBgG == 0 && m_keySetting.ledBgB == 0;
}

QColor LightEngine::sideModeColour() const
{
    return QColor(m_sideSetting.ledModeR, m_sideSetting.ledModeG, m_sideSetting.ledModeB);
}

QColor LightEngine::sideBackground() const
{
    return QColor(m_sideSetting.ledBgR, m_sideSetting.ledBgG, m_sideSetting.ledBgB);
}

bool LightEngine::sideBackgroundBlack() const
{
    return m_sideSetting.ledBgR == 0 && m_sideSetting.ledBgG == 0 && m_sideSetting.ledBgB == 0;
}

void LightEngine::renderKey(int row, int column, QColor colour, int alpha)
{
    // Nothing is checked here: row and column must already lie in the grid.
    m_keyColors[keyIndex(row, column)] = darkened(colour, alpha, keyDarkenFactor());
}

void LightEngine::renderSide(int index, QColor colour, int alpha)
{
    // Any index below kSideLeds is written, even one beyond sideLedCount(); others are dropped.
    if (index >= 0 && index < kSideLeds)
        m_sideColors[index] = darkened(colour, alpha, sideDarkenFactor());
}

void LightEngine::applyKeyStates(int effect)
{
    // The effect number changes even for Custom, which returns before any colour is touched.
    m_keyEffect = effect;
    if (effect == kCustomEffect)
        return;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const KeyLightState &s = m_keyStates[row][column];
            // The frame gets the state's colour opaque, while the view gets the same channels at
            // alpha 0.
            m_keyColors[keyIndex(row, column)] = QColor(s.red, s.green, s.blue, 255);
            if (m_view)
                m_view->setKeyLight(row, column, QColor(s.red, s.green, s.blue, 0));
        }
    }
}

void LightEngine::applySideStates(int effect)
{
    m_sideEffect = effect;
    for (int i = 0; i < sideLedCount(); ++i) {
        const KeyLightState &s = m_sideStates[i];
        // Side LEDs get alpha 0 in both the view and the frame colours, unlike the key area.
        const QColor colour(s.red, s.green, s.blue, 0);
        if (m_view)
            m_view->setSideLight(i, colour);
        m_sideColors[i] = colour;
    }
}

QColor LightEngine::blendKeyState(int row, int column) const
{
    // The effect numbers whose full-colour keys take their background from the countdown palette.
    static constexpr std::array<int, 6> kPaletteBackgroundEffects = { 5, 6, 7, 11, 15, 16 };
    const KeyLightState &s = m_keyStates[row][column];
    QColor background = keyBackground();
    // Phases 0 and 9 keep the setting's background even in full colour.
    if (m_keyFullColour && s.phase != 0 && s.phase != 9
        && std::find(kPaletteBackgroundEffects.begin(), kPaletteBackgroundEffects.end(), m_keyEffect)
            != kPaletteBackgroundEffects.end()) {
        // An odd phase reads the next even entry, so phases 3 and 4 both read entry 4.
        const int entry = (s.phase % 2) ? s.phase + 1 : s.phase;
        // A missing table or entry keeps the setting's background.
        if (const auto palette = lightColorTables::table(lightColorTables::CountdownPalette)) {
            if (const auto colour = palette->at(entry))
                background = *colour;
        }
    }
    const int weight = s.intensity;
    // Example: at intensity 128, red 255 over a background red of 0 gives (255*128 + 127*0)/256 =
    // 127. Because the divisor is 256, even intensity 255 over black yields 254.
    auto channel = [weight](int c, int b) { return (c * weight + (255 - weight) * b) / 256; };
    return QColor(channel(s.red, background.red()), channel(s.green, background.green()),
        channel(s.blue, background.blue()), 255);
}

} // namespace vuq
