// The music rhythm effect (100): spectrum bands drawn as bars on the key grid.
#pragma once

class MusicalRhythm;

namespace vuq {

class KeyEffectContext;

// The engine reaches the bars' band layout through the music chain that its owner keeps (lightDealMain);
// without one (benchmarks, other effects' tests) every key takes the mode colour.
struct MusicalRhythmState
{
    const MusicalRhythm *rhythm = nullptr;
};

// Every key dark in its bar colour: the mode colour, or in full colour its column's band colour.
void initMusicalRhythmEffect(KeyEffectContext &ctx);
// The bars' tops fall; a key shows its colour only while lit for a band level.
void stepMusicalRhythmEffect(KeyEffectContext &ctx);

} // namespace vuq
