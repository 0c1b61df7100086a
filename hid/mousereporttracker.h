// Follows the mouse's own button report (command 0x40): which buttons went down or up, which of them the
// program carries out itself, and what the report echoed back to the mouse holds.
#pragma once

#include <QVector>

namespace vuq {

class MouseSendState;

class MouseReportTracker
{
public:
    // Codes of button bits 0 to 5; 32 is the DPI button.
    static constexpr int kButtonCount = 6;
    static constexpr int kDpiButton = 32;
    // Offsets in the 64-byte mouse report.
    static constexpr int kOffsetButtons = 6;
    static constexpr int kOffsetWheel = 11;

    struct Change
    {
        int code = 0;
        bool pressed = false;
    };

    // A report with buttons gives the presses, then the releases, in bit order. A report with neither buttons
    // nor a wheel step releases every button held before; a wheel step alone changes nothing. A released
    // button is no longer withheld.
    QVector<Change> update(unsigned char buttons, unsigned char wheel);

    // The program carries out this pressed button's assignment: its bit is withheld until it is released,
    // whatever the profile says by then.
    void setHandled(int code);
    unsigned char handled() const { return m_handled; }
    unsigned char previousButtons() const { return m_previous; }

    // Turns the mouse's 64-byte report into the echo, in place. A report with buttons loses the withheld
    // ones; while override is given, its buttons join the others and its wheel step, when it has one,
    // replaces the mouse's. A report without buttons goes back as it came.
    void prepareEcho(unsigned char *report, const MouseSendState *override) const;

private:
    unsigned char m_previous = 0;
    unsigned char m_handled = 0;
};

} // namespace vuq
