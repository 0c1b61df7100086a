// Hue steps along the six edges of the colour cube's saturated rim.
#include "light/lightcolourhelpers.h"

#include "light/lightcolortables.h"

#include <optional>

namespace vuq {

namespace {

// On the saturated rim one channel is 255, one is 0 and the third moves; each branch finds an edge
// by its two fixed channels and moves the free one, e.g. (255, 0, 0) with step 64 becomes (255,
// 64, 0). The saturating add or subtract stops at the corner, so the next call takes the next
// edge; colours matching no branch, such as grey or black, come back unchanged.
QColor risingHue(QColor c, unsigned char step)
{
    const int r = c.red(), g = c.green(), b = c.blue();
    if (g == 255 && b == 0 && r != 0)
        c.setRed(saturatingSub(r, step));
    else if (g == 0 && b == 255 && r != 255)
        c.setRed(saturatingAdd(r, step));
    else if (b == 255 && r == 0 && g != 0)
        c.setGreen(saturatingSub(g, step));
    else if (b == 0 && r == 255 && g != 255)
        c.setGreen(saturatingAdd(g, step));
    else if (r == 255 && g == 0 && b != 0)
        c.setBlue(saturatingSub(b, step));
    else if (r == 0 && g == 255 && b != 255)
        c.setBlue(saturatingAdd(b, step));
    return c;
}

// The same edges moved the other way, so (255, 0, 0) with step 64 becomes (255, 0, 64).
QColor fallingHue(QColor c, unsigned char step)
{
    const int r = c.red(), g = c.green(), b = c.blue();
    if (g == 255 && b == 0 && r != 255)
        c.setRed(saturatingAdd(r, step));
    else if (g == 0 && b == 255 && r != 0)
        c.setRed(saturatingSub(r, step));
    else if (b == 255 && r == 0 && g != 255)
        c.setGreen(saturatingAdd(g, step));
    else if (b == 0 && r == 255 && g != 0)
        c.setGreen(saturatingSub(g, step));
    else if (r == 255 && g == 0 && b != 255)
        c.setBlue(saturatingAdd(b, step));
    else if (r == 0 && g == 255 && b != 0)
        c.setBlue(saturatingSub(b, step));
    return c;
}

} // namespace

QColor hueStep(const QColor &c, int direction, unsigned char step)
{
    // Only the lowest bit counts: 3 rises, 2 falls, and −1 rises since its lowest bit is set.
    return (direction & 1) ? risingHue(c, step) : fallingHue(c, step);
}

QColor hueStepExact(const QColor &c, int direction, unsigned char step)
{
    if (direction == 1)
        return risingHue(c, step);
    if (direction == 0)
        return fallingHue(c, step);
    return c;
}

QColor paletteColour(int number, int index)
{
    const lightColorTables::Table *table = lightColorTables::table(number);
    // Both a missing table and an index past its length end in black; for a picture the index runs
    // over its row-after-row storage, and (33, 11) is black because table 33 has entries 0 to 10.
    const std::optional<QColor> colour = table ? table->at(index) : std::nullopt;
    return colour ? *colour : QColor(0, 0, 0);
}

void palettePulse(KeyLightState &s, int step, int palette)
{
    // Nothing happens until the ramp reaches an end; an idle light (mode 0) never does, so the
    // call leaves it as it is.
    if (!rampValue(s.intensity, static_cast<unsigned char>(step), static_cast<unsigned char>(s.mode)))
        return;
    if (s.phase == 0) {
        s.mode = kRampIdle;
        return;
    }
    // When the count runs out, one last fall to darkness follows and the branch above then sets
    // idle.
    if (--s.phase == 0) {
        s.mode = kRampFalling;
        return;
    }
    // Started at phase 9, the phases reached at the bottom of a fall are 7, 5, 3 and 1, so the
    // colour only changes there, taken from palette entry phase.
    if (s.phase % 2)
        setColour(s, paletteColour(palette, s.phase));
    // Rising becomes falling and falling becomes rising; reaching this line needs an end, so mode
    // is 1 or 2 here.
    s.mode = advanceToRising(s.mode);
}

} // namespace vuq
