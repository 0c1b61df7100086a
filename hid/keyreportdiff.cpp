/*
 * Compares two boot-keyboard reports and lists the modifier bits and key usages that appear or
 * disappear between them. Each helper finds what the second report holds and the first lacks, so
 * calling it with the reports swapped turns presses into releases.
 */
#include "hid/keyreportdiff.h"

#include "hid/keysendbuffer.h"
#include "hid/linkreports.h"

#include <algorithm>

namespace vuq {

namespace {

bool slotsHold(const unsigned char *report, unsigned char usage)
{
    // Searches all six key slots, so a usage counts as held in any slot.
    return std::find(report + kFirstKeySlot, report + kBootReportSize, usage) != report + kBootReportSize;
}

void modifierChanges(unsigned char from, unsigned char to, bool pressed, QVector<KeyEvent> &events)
{
    for (int bit = 0; bit < 8; ++bit) {
        const unsigned mask = 1u << bit;
        if ((to & mask) && !(from & mask))
            events.append({ kFirstModifierUsage + bit, pressed });
    }
}

void keyChanges(const unsigned char *from, const unsigned char *to, bool pressed, QVector<KeyEvent> &events)
{
    for (int slot = kFirstKeySlot; slot < kBootReportSize; ++slot) {
        // An empty slot (0) is skipped, so freed slots give no event.
        if (to[slot] != 0 && !slotsHold(from, to[slot]))
            events.append({ to[slot], pressed });
    }
}

} // namespace

QVector<KeyEvent> diffKeyReport(const unsigned char *previous, const unsigned char *current)
{
    QVector<KeyEvent> events;
    modifierChanges(previous[0], current[0], true, events);
    keyChanges(previous, current, true, events);
    modifierChanges(current[0], previous[0], false, events);
    keyChanges(current, previous, false, events);
    return events;
}

} // namespace vuq
