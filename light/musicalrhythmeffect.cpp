// Effect 100's preparation and key step over the engine's key states.
#include "light/musicalrhythmeffect.h"

#include "light/lightcolourhelpers.h"
#include "light/lightengine.h"
#include "light/musicalrhythm.h"

namespace vuq {

namespace {

constexpr int kMusicalRhythmEffect = vuq::effect::Music;
constexpr int kAlphaOverBackground = 180;
constexpr int kAlphaLimitOverBlack = 200;

} // namespace

void initMusicalRhythmEffect(LightEngine &engine)
{
    const QColor modeColour = engine.keyModeColour();
    if (const MusicalRhythm *rhythm = engine.m_music.rhythm) {
        rhythm->initKeys(engine.m_keyStates, engine.m_keyFullColour, modeColour);
    } else {
        for (auto &row : engine.m_keyStates) {
            for (KeyLightState &key : row)
                key = KeyLightState { modeColour.red(), modeColour.green(), modeColour.blue(), 0, 0, 0, 0 };
        }
    }
    engine.applyKeyStates(kMusicalRhythmEffect);
}

void stepMusicalRhythmEffect(LightEngine &engine)
{
    MusicalRhythm::stepKeys(engine.m_keyStates);
    const QColor background = engine.keyBackground();
    const bool overBlack = engine.keyBackgroundBlack();
    for (int row = 0; row < LightEngine::kRows; ++row) {
        for (int column = 0; column < LightEngine::kColumns; ++column) {
            const KeyLightState &key = engine.m_keyStates[row][column];
            const QColor colour
                = mix(QColor(key.red, key.green, key.blue), MusicalRhythm::shownIntensity(key), background);
            int alpha = kAlphaOverBackground;
            if (overBlack)
                alpha = isBlack(colour) ? 0 : qMin(key.intensity, kAlphaLimitOverBlack);
            engine.renderKey(row, column, colour, alpha);
        }
    }
}

} // namespace vuq
