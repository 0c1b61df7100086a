// The effect dispatch: one row per key effect and per side effect, each with its preparation and its step.
#pragma once

#include <cstddef>

namespace vuq {

class KeyEffectContext;
class SideEffectContext;

using KeyEffectStep = void (*)(KeyEffectContext &ctx);
using KeyEffectTrigger = void (*)(KeyEffectContext &ctx, int row, int column);
using SideEffectStep = void (*)(SideEffectContext &ctx);

// A key effect by its ledType number. init runs when the effect is set, step on every key tick, trigger
// (may be null) when a key goes down while it runs.
struct KeyEffect
{
    int ledType;
    const char *caption;
    KeyEffectStep init;
    KeyEffectStep step;
    KeyEffectTrigger trigger;
};

struct SideEffect
{
    int ledType;
    const char *caption;
    SideEffectStep init;
    SideEffectStep step;
};

// nullptr for a number without an effect: nothing is prepared and nothing steps.
const KeyEffect *findKeyEffect(int ledType);

// Every key effect row, in table order, for a walk over the whole table.
struct KeyEffectRows
{
    const KeyEffect *first;
    std::size_t count;
    const KeyEffect *begin() const { return first; }
    const KeyEffect *end() const { return first + count; }
};
KeyEffectRows keyEffects();
const SideEffect *findSideEffect(int ledType);

} // namespace vuq
