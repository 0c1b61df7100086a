// The game-mode switches of a profile (the "Setting" of its "function" element), "1" on and "0" off.
#pragma once

struct FunctionSettingInfo
{
    char feature1[8] = {}; // Alt+Tab; on a mouse profile the report rate
    char feature2[8] = {}; // Alt+F4
    char feature3[8] = {}; // Shift+Tab
    char feature4[8] = {}; // Windows keys
};
