// What the device controller asks of the keyboard lighting engine: start the key-driven part of its effect.
#pragma once

namespace vuq {

// The keyboard lighting engine implements this; the controller reports key presses to it while a key-driven
// effect (Reactive, Aurora, Ripple, Cross, Speed Respond, Fireworks) runs.
class KeyEffectTarget
{
public:
    virtual ~KeyEffectTarget() = default;
    // Position in the 6 x 22 key grid; Speed Respond ignores it (callers pass 0, 0).
    virtual void triggerKeyEffect(int row, int column) = 0;
};

} // namespace vuq
