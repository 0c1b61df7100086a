// The music rhythm effect (100): spectrum bands drawn as bars on the key grid.
#pragma once

namespace vuq {

class LightEngine;

// Bands, column map and the other members the bars keep between spectra.
struct MusicalRhythmState
{
};

} // namespace vuq
