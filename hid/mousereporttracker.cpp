/*
 * Compares each mouse button byte with the one before it to produce press and release changes in
 * bit order. Alongside that it keeps a set of pressed buttons the program handles itself; a button
 * leaves that set when it is released. prepareEcho clears those handled bits in the report sent
 * back to the mouse, and it can merge in the buttons and wheel step of a MouseSendState.
 */
#include "hid/mousereporttracker.h"

#include "hid/mousesendstate.h"

namespace vuq {

QVector<MouseReportTracker::Change> MouseReportTracker::update(unsigned char buttons, unsigned char wheel)
{
    QVector<Change> changes;
    // A wheel-only report leaves m_previous untouched, so buttons that are still held are not read
    // as released.
    if (buttons == 0 && wheel != 0)
        return changes;
    const unsigned char before = m_previous;
    for (int bit = 0; bit < kButtonCount; ++bit) {
        const int code = 1 << bit;
        if ((buttons & code) && !(before & code))
            changes.append(Change { code, true });
    }
    for (int bit = 0; bit < kButtonCount; ++bit) {
        const int code = 1 << bit;
        if (!(buttons & code) && (before & code)) {
            changes.append(Change { code, false });
            // A button stops being withheld as soon as it is released.
            m_handled &= static_cast<unsigned char>(~code);
        }
    }
    m_previous = buttons;
    return changes;
}

void MouseReportTracker::setHandled(int code)
{
    m_handled |= static_cast<unsigned char>(code);
}

void MouseReportTracker::prepareEcho(unsigned char *report, const MouseSendState *override) const
{
    const unsigned char buttons = report[kOffsetButtons];
    if (buttons == 0)
        return;
    // With buttons 0x03 and handled 0x01 the echo holds 0x02; an override holding 0x04 turns it
    // into 0x06.
    unsigned char echoed = static_cast<unsigned char>(buttons & ~m_handled);
    if (override) {
        // Buttons the user holds besides the one carrying the function keep working (a click while the
        // sniper key is held).
        echoed |= override->buttons();
        if (override->wheel() != 0)
            report[kOffsetWheel] = override->wheel();
    }
    report[kOffsetButtons] = echoed;
}

} // namespace vuq
