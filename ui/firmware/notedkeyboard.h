// Which connected keyboard an unfinished firmware upgrade was noted for: plain decisions on what a scan and the
// device links tell about each keyboard in application mode.
#pragma once

#include <QString>

namespace vuq {

// A keyboard whose link answers in application mode: its HID path, the model it reports and, once the link has
// read it, its serial number (empty until then).
struct ConnectedKeyboard
{
    QString path;
    QString model;
    QString serial;
};

// What an unfinished upgrade names of its keyboard.
struct NotedKeyboard
{
    QString path;
    QString model;
    QString serial;
};

// Whether `keyboard` is surely the noted one: its link has read the noted serial number, on the noted model. The
// note is the only way back for a keyboard left in its boot loader, so nothing weaker counts: a path is reused by
// the next device, one serial number may be found on two models, and a note without a serial number cannot tell
// its keyboard from the others.
bool isNotedKeyboard(const NotedKeyboard &noted, const ConnectedKeyboard &keyboard);

} // namespace vuq
