// One colour swatch saved in the colour tools: an item of a profile's "customColor" element.
#pragma once

struct CustomColorInfo
{
    int index = 0;
    int actionStatus = 0;
    int colorR = 0;
    int colorG = 0;
    int colorB = 0;
    int transparentNum = 0;
};
