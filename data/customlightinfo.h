// One saved per-key lighting: a "customLed" entry of a profile's "customLight" element.
#pragma once

struct CustomLightInfo
{
    char index[16] = {};
    char name[64] = {}; // UTF-8
    char isUsing[16] = {}; // "Using" or "UnUsing"
    int usingFlagIndex = 0; // 0 or 1 while in use, -1 otherwise
};
