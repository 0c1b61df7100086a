// What a key effect works on: the key states, its family's counters, the setting and the key colours.
#pragma once

#include "light/lightengine.h"

namespace vuq {

// Calls f(row, column) for every cell of the key grid, row by row.
template <typename F> void forEachKey(F &&f)
{
    for (int row = 0; row < LightEngine::kRows; ++row) {
        for (int column = 0; column < LightEngine::kColumns; ++column)
            f(row, column);
    }
}

inline bool inGrid(int row, int column)
{
    return row >= 0 && row < LightEngine::kRows && column >= 0 && column < LightEngine::kColumns;
}

// A view of one LightEngine for the key effects (KeyEffect rows of the effect table). Cheap to make; valid
// while its engine lives.
class KeyEffectContext
{
public:
    static constexpr int kRows = LightEngine::kRows;
    static constexpr int kColumns = LightEngine::kColumns;

    explicit KeyEffectContext(LightEngine &engine)
        : m_engine(engine)
    {
    }

    // ---- the states and the families' own counters ----
    KeyLightState &keyState(int row, int column) { return m_engine.m_keyStates[row][column]; }
    const KeyLightState &keyState(int row, int column) const { return m_engine.m_keyStates[row][column]; }
    KeyLightState (&keyStates())[kRows][kColumns] { return m_engine.m_keyStates; }
    KeyGridEffectState &grid() { return m_engine.m_grid; }
    KeyDrivenEffectState &driven() { return m_engine.m_driven; }
    const KeyDrivenEffectState &driven() const { return m_engine.m_driven; }
    const MusicalRhythmState &music() const { return m_engine.m_music; }

    void fillKeys(const KeyLightState &state)
    {
        forEachKey([&](int row, int column) { keyState(row, column) = state; });
    }

    // ---- the setting and the device ----
    int effect() const { return m_engine.m_keyEffect; }
    bool fullColour() const { return m_engine.m_keyFullColour; }
    int keyDirection() const { return m_engine.m_keySetting.ledDirection; }
    QColor keyModeColour() const { return m_engine.keyModeColour(); }
    QColor keyBackground() const { return m_engine.keyBackground(); }
    bool keyBackgroundBlack() const { return m_engine.keyBackgroundBlack(); }
    int keyCount() const { return m_engine.m_keyCount; }
    // The last cell of the Snack path for the key count.
    int snakeLastCell() const { return m_engine.m_snakeLastCell; }
    // M252 keyboards run the diamond Ripple.
    bool isM252() const { return m_engine.m_isM252; }

    // ---- colours ----
    // Alpha and darkening into the key colour the frame sends.
    void renderKey(int row, int column, const QColor &colour, int alpha)
    {
        m_engine.renderKey(row, column, colour, alpha);
    }
    // Shows the states as they are and makes effect the running one.
    void applyKeyStates(int effect) { m_engine.applyKeyStates(effect); }
    // The colour of a key state over the background (the key-driven effects' blend).
    QColor blendKeyState(int row, int column) const { return m_engine.blendKeyState(row, column); }
    // Takes the colours now shown on the key widgets as the states of Custom.
    void applyCustomLightFromKeys() { m_engine.applyCustomLightFromKeys(); }

private:
    LightEngine &m_engine;
};

} // namespace vuq
