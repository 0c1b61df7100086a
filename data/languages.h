// The interface languages' numbers, as the user INI stores them and the settings dialog and the translator use them.
#pragma once

namespace vuq {

namespace language {
constexpr int SimplifiedChinese = 1;
constexpr int TraditionalChinese = 2;
constexpr int English = 3;
constexpr int Japanese = 4;
constexpr int Korean = 5;
constexpr int Russian = 6;
constexpr int Arabic = 7;
constexpr int Spanish = 8;
constexpr int Portuguese = 9;
constexpr int German = 10;
constexpr int Italian = 11;
constexpr int Polish = 12;
constexpr int French = 13;
} // namespace language

constexpr int kLanguageCount = 13;

} // namespace vuq
