// The side-strip effects: Static, Breath, Wave, Collision, Neon.
#pragma once

namespace vuq {

class LightEngine;

// What the side effects keep between ticks. The side Breath and Neon hold their own breath state, apart
// from the keys' (KeyGridEffectState), so keys and strip never advance each other.
struct SideStripEffectState
{
};

} // namespace vuq
