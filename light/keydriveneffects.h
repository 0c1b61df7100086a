// The key effects that react to key presses or run ripples: Reactive, Aurora, Ripple, Cross, Speed Respond,
// Auto Ripple, Striation, Fireworks.
#pragma once

namespace vuq {

class LightEngine;

// Ripple slots, stripe positions and the other members these effects keep between ticks.
struct KeyDrivenEffectState
{
};

} // namespace vuq
