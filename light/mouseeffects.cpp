// Static and DPI on the mouse: one colour on every LED of the zone.
#include "light/mouseeffects.h"

#include "light/lightcolourhelpers.h"
#include "light/mouseeffectcontext.h"

namespace vuq {

namespace {

constexpr int kShownAlpha = 250;

// The ring's ticks walk the markers; the scroll and logo zones have their one state.
int tickedStates(MouseEffectContext &context)
{
    return context.isAround() ? context.markerCount() : context.stateCount();
}

void startAll(MouseEffectContext &context, const QColor &colour)
{
    for (int i = 0; i < context.stateCount(); ++i)
        context.state(i) = stateOf(colour, 255, kRampIdle);
    context.apply();
}

} // namespace

void startMouseStatic(MouseEffectContext &context)
{
    startAll(context, context.modeColour());
}

void tickMouseStatic(MouseEffectContext &context)
{
    const int alpha = isBlack(context.modeColour()) ? 0 : kShownAlpha;
    for (int i = 0; i < tickedStates(context); ++i)
        context.render(i, colourOf(context.state(i)), alpha);
}

void startMouseDpi(MouseEffectContext &context)
{
    startAll(context, context.dpiColour());
}

void tickMouseDpi(MouseEffectContext &context)
{
    const QColor colour = context.dpiColour();
    const int alpha = isBlack(colour) ? 0 : kShownAlpha;
    for (int i = 0; i < tickedStates(context); ++i)
        context.render(i, colour, alpha);
}

} // namespace vuq
