// One supported vendor and product ID of "hidListSupport.xml".
#pragma once

// Texts are NUL-terminated in fixed fields; the record is 292 bytes.
struct SupportHidInfo
{
    char hidType[64]; // "keyboard" or "mouse"
    char addTime[64]; // free text, when the entry was added
    char Vid[16]; // vendor ID, four upper-case hexadecimal digits
    char Pid[16]; // product ID, four upper-case hexadecimal digits
    int type; // 0 keyboard, 1 mouse
    char nucName[128]; // the device's controller name
};

static_assert(sizeof(SupportHidInfo) == 292, "SupportHidInfo keeps the width of the list record");
