// One key of a saved per-key lighting: an item of a "customLed" entry.
#pragma once

struct CustomLightKeyInfo
{
    char keyCode[16] = {}; // HID usage ID, decimal
    char codeName[64] = {}; // caption
    int indexX = 0; // row in the 6 x 22 key grid
    int indexY = 0; // column
    int colorR = 0;
    int colorG = 0;
    int colorB = 0;
    int transparentNum = 0;
};
