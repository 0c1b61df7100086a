// The mouse effects that show one colour: Static and DPI, for the ring and for the scroll and logo zones.
#pragma once

namespace vuq {

class MouseEffectContext;

// Static: every state takes the mode colour; ticks show it (transparent on screen when it is black).
void startMouseStatic(MouseEffectContext &context);
void tickMouseStatic(MouseEffectContext &context);
// DPI: the colour of the current DPI stage, read afresh on every tick.
void startMouseDpi(MouseEffectContext &context);
void tickMouseDpi(MouseEffectContext &context);

} // namespace vuq
