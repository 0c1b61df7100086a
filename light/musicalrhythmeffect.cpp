// Effect 100's preparation and key step over the engine's key states.
#include "light/musicalrhythmeffect.h"

#include "light/keyeffectcontext.h"
#include "light/lightcolourhelpers.h"
#include "light/musicalrhythm.h"

namespace vuq {

namespace {

constexpr int kMusicalRhythmEffect = 100;
constexpr int kAlphaOverBackground = 180;
constexpr int kAlphaLimitOverBlack = 200;

} // namespace

void initMusicalRhythmEffect(KeyEffectContext &ctx)
{
    const QColor modeColour = ctx.keyModeColour();
    // With a rhythm present its band layout chooses each key's colour. Without one, every key
    // takes the mode colour with intensity, mode, phase and level all 0, so nothing shows until
    // bars are drawn.
    if (const MusicalRhythm *rhythm = ctx.music().rhythm) {
        rhythm->initKeys(ctx.keyStates(), ctx.fullColour(), modeColour);
    } else {
        for (auto &row : ctx.keyStates()) {
            for (KeyLightState &key : row)
                key = KeyLightState { modeColour.red(), modeColour.green(), modeColour.blue(), 0, 0, 0, 0 };
        }
    }
    ctx.applyKeyStates(kMusicalRhythmEffect);
}

void stepMusicalRhythmEffect(KeyEffectContext &ctx)
{
    // Keys fall before they are rendered, so each frame shows the intensities after this tick's
    // fall.
    MusicalRhythm::stepKeys(ctx.keyStates());
    const QColor background = ctx.keyBackground();
    const bool overBlack = ctx.keyBackgroundBlack();
    for (int row = 0; row < LightEngine::kRows; ++row) {
        for (int column = 0; column < LightEngine::kColumns; ++column) {
            const KeyLightState &key = ctx.keyStates()[row][column];
            // A key counts as lit only while its level is non-zero, so an unlit key mixes with
            // intensity 0 and shows only the background.
            const QColor colour
                = mix(QColor(key.red, key.green, key.blue), MusicalRhythm::shownIntensity(key), background);
            int alpha = kAlphaOverBackground;
            // Over a black background, a black colour is fully transparent; otherwise the alpha
            // follows the key's intensity, capped at 200, so falling tops fade out. Any other
            // background uses a fixed 180.
            if (overBlack)
                alpha = isBlack(colour) ? 0 : qMin(key.intensity, kAlphaLimitOverBlack);
            ctx.renderKey(row, column, colour, alpha);
        }
    }
}

} // namespace vuq
