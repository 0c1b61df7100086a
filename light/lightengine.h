// The keyboard lighting engine without widgets: key and side states, settings, levels, effect dispatch.
//
// The shape of a lighting engine (the mouse engine follows it):
// - The engine keeps its state private. Its owner calls operations: device data and settings in, start and stop,
//   one step of the key area or the side strip, the preview, the frame out.
// - Each effect is a row of the effect table (lighteffecttable.h): init, step and trigger functions that get a
//   narrow context, KeyEffectContext or SideEffectContext. A context hands an effect exactly what it owns: the
//   light states of its area, its family's step counters and tables, the setting it reads and the few colour
//   operations that write the area's colours.
// - Nothing here touches a widget: colours reach the screen through the LightView, and the device through
//   colourFrame().
#pragma once

#include "data/colorinfodata.h"
#include "data/devicefacts.h"
#include "hid/hidreport.h"
#include "light/keydriveneffects.h"
#include "light/keygrideffects.h"
#include "light/keylightstate.h"
#include "light/lightlevels.h"
#include "light/musicalrhythmeffect.h"
#include "light/sidestripeffects.h"

#include <QColor>
#include <QString>

#include <vector>

class MusicalRhythm;

namespace vuq {

class KeyEffectContext;
class LightView;
class SideEffectContext;

class LightEngine
{
public:
    static constexpr int kRows = vuq::kKeyGridRows;
    static constexpr int kColumns = vuq::kKeyGridColumns;
    static constexpr int kKeys = kRows * kColumns;
    static constexpr int kSideLeds = 60;
    static constexpr int kDefaultKeyCount = 104;
    static constexpr int kLastGridCell = kKeys - 1;

    LightEngine();

    // May be null (benchmarks); not owned.
    void setView(LightView *view) { m_view = view; }
    LightView *view() const { return m_view; }

    // ---- device data ----
    void setHidName(const QString &hidName) { m_hidName = hidName; }
    const QString &hidName() const { return m_hidName; }
    void setKeyCount(int keyCount);
    int keyCount() const { return m_keyCount; }
    void setDeviceMcuName(const QString &nucName);
    void setSideLightExist(bool exist) { m_sideExists = exist; }
    // The side widgets' validStatus in strip order; more than kSideLeds are cut.
    void setSideLeds(const std::vector<int> &validStatus);
    int sideLedCount() const { return static_cast<int>(m_sideValid.size()); }
    bool isSideLedValid(int index) const;
    void setShowUI(bool show) { m_showUI = show; }
    // The music chain whose bands effect 100 draws; null: every key takes the mode colour. Not owned.
    void setMusicalRhythm(const MusicalRhythm *rhythm) { m_music.rhythm = rhythm; }
    // Draws the music chain's current bands into the key states.
    void drawMusicBars();
    // Level counts below 1 count as 1, so nothing ever divides by zero.
    void setSpeedAndBrightnessMaxNum(int keySpeedMax, int keyBrightnessMax, int sideSpeedMax, int sideBrightnessMax);

    // ---- settings ----
    // Working copy, blanking, initialisation; starting the tickers is the caller's part.
    void setKeyLightConfig(const colorInfoData &config);
    void updateKeyLightConfig(const colorInfoData &config);
    void setSideLightConfig(const colorInfoData &config);
    void updateSideLightConfig(const colorInfoData &config);
    void applyCustomLightFromKeys();
    // One shown colour per grid cell; cells outside the grid are skipped.
    struct CustomCell
    {
        int row;
        int column;
        QColor colour;
    };
    void setCustomLightKeys(const std::vector<CustomCell> &cells);
    // Only while the key effect runs; positions outside the grid are ignored.
    void triggerKeyEffect(int row, int column);
    void clearKeyColors();

    // ---- running ----
    // While stopped, an area does not step, shows no preview and ignores key presses; its states stay.
    void setKeyRunning(bool on) { m_keyRunning = on; }
    void setSideRunning(bool on) { m_sideRunning = on; }
    bool isKeyRunning() const { return m_keyRunning; }
    bool isSideRunning() const { return m_sideRunning; }

    // ---- ticks ----
    void keyStep();
    void sideStep();
    void keyPreview();
    void sidePreview();

    // ---- tick periods (ms), from the speed tables of lightlevels.h ----
    int keyTickPeriod() const { return m_keyTickPeriod; }
    int sideTickPeriod() const { return m_sideTickPeriod; }

    // ---- what the engine shows ----
    int keyEffect() const { return m_keyEffect; }
    int sideEffect() const { return m_sideEffect; }
    const colorInfoData &keyConfig() const { return m_keyConfig; }
    const colorInfoData &sideConfig() const { return m_sideConfig; }
    // The working copies the effects read: brightness as a level from 1, directions as right and left.
    const colorInfoData &keySetting() const { return m_keySetting; }
    const colorInfoData &sideSetting() const { return m_sideSetting; }
    int keyBrightnessCount() const { return m_keyBrightnessCount; }
    int keyDarkenFactor() const;
    int sideDarkenFactor() const;
    static int keyIndex(int row, int column) { return row * kColumns + column; }
    // The colours the frame sends (alpha is the preview's only).
    const QColor &keyColour(int index) const { return m_keyColors[index]; }
    const QColor &sideColour(int index) const { return m_sideColors[index]; }
    const KeyLightState &keyState(int row, int column) const { return m_keyStates[row][column]; }
    const KeyLightState &sideState(int index) const { return m_sideStates[index]; }
    // The colour frame of the current key and side colours for the keyboard's model.
    std::vector<Report> colourFrame() const;

    // What an effect of each area works on (effects, and tests that look at an effect's counters).
    KeyEffectContext keyContext();
    SideEffectContext sideContext();

private:
    friend class KeyEffectContext;
    friend class SideEffectContext;

    colorInfoData workingCopy(const colorInfoData &config, int brightnessCount) const;
    QColor keyModeColour() const;
    QColor keyBackground() const;
    bool keyBackgroundBlack() const;
    QColor sideModeColour() const;
    QColor sideBackground() const;
    bool sideBackgroundBlack() const;
    // Alpha, darkening, m_keyColors.
    void renderKey(int row, int column, QColor colour, int alpha);
    void renderSide(int index, QColor colour, int alpha);
    // Shows the states: m_keyColors opaque, the widgets at alpha 0 (nothing for Custom, 10).
    void applyKeyStates(int effect);
    void applySideStates(int effect);
    // The colour of a key under the key-driven effects.
    QColor blendKeyState(int row, int column) const;

    LightView *m_view = nullptr;
    QString m_hidName;
    int m_keyEffect = -1;
    QColor m_keyColors[kKeys];
    int m_sideEffect = -1;
    QColor m_sideColors[kSideLeds];
    int m_keyCount = kDefaultKeyCount;
    bool m_showUI = true;
    bool m_keyRunning = false;
    bool m_sideRunning = false;
    bool m_sideExists = false;
    colorInfoData m_keyConfig;
    colorInfoData m_keySetting;
    bool m_keyFullColour = false;
    colorInfoData m_sideConfig;
    colorInfoData m_sideSetting;
    bool m_sideFullColour = false;
    int m_snakeLastCell = kLastGridCell;
    KeyLightState m_keyStates[kRows][kColumns];
    KeyLightState m_sideStates[kSideLeds];
    std::vector<int> m_sideValid;
    bool m_isM252 = false;
    int m_keySpeedMax = 0;
    int m_sideSpeedMax = 0;
    int m_keyBrightnessCount = 1;
    int m_sideBrightnessCount = 1;
    int m_keyBrightnessStep = lightLevels::kStartBrightnessStep;
    int m_sideBrightnessStep = lightLevels::kStartBrightnessStep;
    int m_keyTickPeriod = lightLevels::kStartTickPeriodMs;
    int m_sideTickPeriod = lightLevels::kStartTickPeriodMs;

    // The effects' own state, one block per family.
    KeyGridEffectState m_grid;
    KeyDrivenEffectState m_driven;
    SideStripEffectState m_side;
    MusicalRhythmState m_music;
};

} // namespace vuq
