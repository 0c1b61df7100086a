// Which connected keyboard an unfinished firmware upgrade was noted for: plain decisions on what a scan and the
// device links tell about each keyboard in application mode.
#pragma once

#include <QString>

namespace vuq {

// A keyboard that answers in application mode: its HID path, the model it reports and, once its link has read
// it, its serial number (empty until then).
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

// Whether `keyboard` may be the noted one. The serial number decides where both are known. A keyboard whose
// serial number is not read yet is the noted one when it sits on the noted path with the noted model. A note
// without a serial number cannot tell its keyboard from the others of its model, so any of them may be it.
bool mayBeNotedKeyboard(const NotedKeyboard &noted, const ConnectedKeyboard &keyboard);

} // namespace vuq
