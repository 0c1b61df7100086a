// What a side-strip effect works on: the LED states, the strip's counters, the setting and the LED colours.
#pragma once

#include "light/lightengine.h"

#include <algorithm>

namespace vuq {

// A view of one LightEngine for the side effects (SideEffect rows of the effect table). Cheap to make; valid
// while its engine lives.
class SideEffectContext
{
public:
    static constexpr int kSideLeds = LightEngine::kSideLeds;

    explicit SideEffectContext(LightEngine &engine)
        : m_engine(engine)
    {
    }

    // ---- the states and the strip's own counters ----
    KeyLightState &sideState(int index) { return m_engine.m_sideStates[index]; }
    void fillAll(const KeyLightState &state)
    {
        std::fill(std::begin(m_engine.m_sideStates), std::end(m_engine.m_sideStates), state);
    }
    SideStripEffectState &side() { return m_engine.m_side; }
    // The LEDs the view has, in strip order, and whether an LED is fitted.
    int sideLedCount() const { return m_engine.sideLedCount(); }
    bool isSideLedValid(int index) const { return m_engine.isSideLedValid(index); }

    // ---- the setting and the device ----
    bool fullColour() const { return m_engine.m_sideFullColour; }
    int sideDirection() const { return m_engine.m_sideSetting.ledDirection; }
    QColor sideModeColour() const { return m_engine.sideModeColour(); }
    QColor sideBackground() const { return m_engine.sideBackground(); }
    bool sideBackgroundBlack() const { return m_engine.sideBackgroundBlack(); }
    // The keyboard's model, which chooses the strip's wave profile and colour table.
    const QString &hidName() const { return m_engine.m_hidName; }

    // ---- colours ----
    void renderSide(int index, const QColor &colour, int alpha) { m_engine.renderSide(index, colour, alpha); }
    void applySideStates(int effect) { m_engine.applySideStates(effect); }

private:
    LightEngine &m_engine;
};

} // namespace vuq
