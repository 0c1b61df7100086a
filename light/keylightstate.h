// The light state of one key or one side LED, as every lighting effect reads and writes it.
#pragma once

namespace vuq {

struct KeyLightState
{
    int red = 0; // the state's colour, 0..255 each
    int green = 0;
    int blue = 0;
    int intensity = 0; // 0..255: weight against the background, or a countdown
    int mode = 0; // 1 rising, 2 falling, 0 idle, or an effect's own value
    int phase = 0; // palette index or counter
    int level = 0; // ring distance, music level
};

} // namespace vuq
