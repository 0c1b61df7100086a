// One mouse DPI stage: an item of a profile's "dpi" element (the sixth stage is the sniper stage).
#pragma once

// The file writes index before selectStatus; fields are matched by name, so both orders read.
struct DpiInfo
{
    int selectStatus = 0;
    int index = 0;
    int isXY = 0;
    int dpiX = 0;
    int dpiY = 0;
    int dpiColorR = 0;
    int dpiColorG = 0;
    int dpiColorB = 0;
};
