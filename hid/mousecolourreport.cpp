// The mouse's colour report, byte for byte.
#include "hid/mousecolourreport.h"

#include <algorithm>

namespace vuq {

// Each LED takes three bytes, red, green and blue, starting at the payload offset, so LED 2
// (counted from 0) starts at kOffsetPayload + 6.
Report buildMouseColourReport(const QColor *colours, int count)
{
    Report report = makeReport(cmd::MouseColourFrame, kMouseColourLength);
    // A null array writes no LEDs. The count is clamped to 0..kMouseLeds, so -3 writes none and a
    // larger count writes only the first kMouseLeds; every LED not written stays black.
    const int leds = colours ? std::clamp(count, 0, kMouseLeds) : 0;
    for (int led = 0; led < leds; ++led) {
        const int offset = kOffsetPayload + led * 3;
        report[offset] = static_cast<unsigned char>(colours[led].red());
        report[offset + 1] = static_cast<unsigned char>(colours[led].green());
        report[offset + 2] = static_cast<unsigned char>(colours[led].blue());
    }
    return report;
}

} // namespace vuq
