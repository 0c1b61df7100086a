// The effect dispatch: one row per key effect and per side effect, each with its preparation and its step.
#pragma once

namespace vuq {

class LightEngine;

using EffectInit = void (*)(LightEngine &engine);
using EffectStep = void (*)(LightEngine &engine);
using EffectTrigger = void (*)(LightEngine &engine, int row, int column);

// A key effect by its ledType number. init runs when the effect is set, step on every key tick, trigger
// (may be null) when a key goes down while it runs.
struct KeyEffect
{
    int ledType;
    const char *caption;
    EffectInit init;
    EffectStep step;
    EffectTrigger trigger;
};

struct SideEffect
{
    int ledType;
    const char *caption;
    EffectInit init;
    EffectStep step;
};

// nullptr for a number without an effect: nothing is prepared and nothing steps.
const KeyEffect *findKeyEffect(int ledType);
const SideEffect *findSideEffect(int ledType);

} // namespace vuq
