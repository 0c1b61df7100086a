// Turns two successive key reports of the keyboard into the presses and releases between them.
#pragma once

#include <QVector>

namespace vuq {

struct KeyEvent
{
    int code = 0; // HID usage, or the key code of a held-key bit
    bool pressed = false;
};

inline bool operator==(const KeyEvent &a, const KeyEvent &b)
{
    return a.code == b.code && a.pressed == b.pressed;
}

// Both reports are 8-byte boot-keyboard reports. The events come in four passes: modifier presses, key
// presses, modifier releases, key releases, each in bit or slot order. A key that only moves to another
// slot gives nothing.
QVector<KeyEvent> diffKeyReport(const unsigned char *previous, const unsigned char *current);

} // namespace vuq
