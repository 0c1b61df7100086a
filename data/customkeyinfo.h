// The assignment of one key in one software profile: a key item of a profile's "macro" element.
#pragma once

// Every field is "-1" when unset; the device link presets them before reading.
struct CustomKeyInfo
{
    char keyCode[16] = {}; // HID usage ID, decimal
    char keyChar[64] = {}; // caption, UTF-8
    char operateType[8] = {}; // kind: -1 none, 0 remap, 1 macro, 2 combination, 3 multimedia, 4 mouse,
                              // 5 disable, 6 text, 7 switch profile, 8 launch application, 9 shortcut
    char repeatNum[8] = {};
    char mode[8] = {};
    char Value[5120] = {}; // meaning by kind
};
