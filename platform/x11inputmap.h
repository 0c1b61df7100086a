// Translation of X11 key and button events into Windows virtual-key codes, scan codes and mouse messages.
#pragma once

#include <QtGlobal>

namespace vuq {

// A key as Windows reports it. Keys are translated by their position (the X keycode, which is the Linux
// input code + 8 on every current X server), whatever layout is active, so a key's code does not change
// with the layout; letters and punctuation get the codes of their US-layout position.
//
// Keys whose Windows code is ambiguous are delivered as a US-layout Windows reports them:
//   Enter           0x0D, scan 0x1C                 keypad Enter  0x0D, scan 0x1C, extended
//   ISO key left of Z (\|)        0xE2 (OEM 102), scan 0x56
//   Yen (\|-)       0xFF, scan 0x7D                 Ro (\-)       0xC1, scan 0x73
//   Henkan          0xFF, scan 0x79                 Muhenkan      0xEB, scan 0x7B
//   Katakana/Hiragana 0xFF, scan 0x70
// Keypad digits and the keypad point are always VK_NUMPAD0..9 and VK_DECIMAL (Windows with Num Lock on).
// Any other key without a Windows code is 0xFF with scan code 0, as Windows reports unmapped keys.
struct WindowsKey
{
    int vkCode = 0xFF;
    int scanCode = 0;
    bool extended = false;
};

WindowsKey windowsKeyForX11Keycode(int keycode);

// The low-level record's flags for one event of the key.
int windowsKeyFlags(const WindowsKey &key, bool press, bool altDown);

// True for the two Alt keys (VK_LMENU, VK_RMENU).
bool isAltKey(const WindowsKey &key);

// A mouse event as Windows reports it: the message and the record's mouseData.
struct WindowsMouse
{
    int message = 0;
    quint32 mouseData = 0;
};

// Buttons 1-3 are left, middle and right; 4/5 the wheel, 6/7 the horizontal wheel (one message per
// step, on the press); 8/9 the back and forward side buttons. False for events Windows has no message
// for (wheel releases, further buttons).
bool windowsMouseForX11Button(int button, bool press, WindowsMouse *out);

} // namespace vuq
