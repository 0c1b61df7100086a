// The device page's areas and tool pages by the ids their buttons carry, and the tool area's heights.
#pragma once

namespace vuq {

// The area of the device page opened last (the side buttons' ids); none before one was opened.
namespace pageArea {
constexpr int None = -1;
constexpr int Keys = 0;
constexpr int Lighting = 1;
constexpr int Profiles = 2;
} // namespace pageArea

// The tool pages below the device picture (the tool buttons' ids).
namespace toolPage {
constexpr int Performance = 0;
constexpr int CustomList = 1;
constexpr int SoftKeyboard = 2;
constexpr int MousePerformance = 3;
constexpr int MouseDpi = 4;
} // namespace toolPage

// The tool area's height: the keyboard's tool pages, the mouse's, and the lights switch alone.
constexpr int kKeyToolHeight = 200;
constexpr int kMouseToolHeight = 240;
constexpr int kLightToolHeight = 100;

} // namespace vuq
