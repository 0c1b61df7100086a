// One model of the display list "hidList.xml": picture size, key count and displayed name.
#pragma once

// Texts are NUL-terminated UTF-8 in fixed fields; the record is 528 bytes.
struct HidListInfo
{
    char hidType[64]; // "keyboard" or "mouse"
    char addTime[64]; // free text, when the entry was added
    int transparentImg; // 1: the picture's keys are transparent, lighting is drawn beneath
    int SizeWidth; // picture width in pixels
    int SizeHeight; // picture height in pixels
    char hidName[128]; // model name, the key by which a model is looked up
    int keyNum; // number of keys
    char productName[128]; // first part of the displayed name
    char likeName[128]; // second part of the displayed name
};

static_assert(sizeof(HidListInfo) == 528, "HidListInfo keeps the width of the list record");
