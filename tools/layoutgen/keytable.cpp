/*
 * Holds the key definitions and the layout family rows, and looks both up by name. findKey builds
 * a name-to-definition hash once, on its first call, from the key table plus 26 generated letter
 * keys. findFamily searches the family table by exact name. Each family row is joined at compile
 * time from the row macros by literal concatenation, so every fragment that is appended to another
 * starts with a blank to keep its first token separate. kSoftKeyboardUS sits outside the anonymous
 * namespace, so other files reach it only through its extern declaration.
 */
#include "keytable.h"

#include <QHash>

namespace {

// Names must be unique: findKey inserts them into a hash, and a later duplicate would replace the
// earlier entry. Letters are missing here because findKey makes them. Space has an empty label,
// which is not nullptr, so it does not fall back to its value. LWinCommand, LAltOption and
// RAltOption reuse the usage and virtual-key codes of LWin, LAlt and RAlt and change only the
// text.
const KeyDef kKeys[] = {
    { "Esc", 41, 27, "Esc", nullptr },
    { "F1", 58, 112, "F1", nullptr },
    { "F2", 59, 113, "F2", nullptr },
    { "F3", 60, 114, "F3", nullptr },
    { "F4", 61, 115, "F4", nullptr },
    { "F5", 62, 116, "F5", nullptr },
    { "F6", 63, 117, "F6", nullptr },
    { "F7", 64, 118, "F7", nullptr },
    { "F8", 65, 119, "F8", nullptr },
    { "F9", 66, 120, "F9", nullptr },
    { "F10", 67, 121, "F10", nullptr },
    { "F11", 68, 122, "F11", nullptr },
    { "F12", 69, 123, "F12", nullptr },
    { "PrtSc", 70, 44, "PrtSc", nullptr },
    { "ScrLk", 71, 145, "ScrLk", nullptr },
    { "Pause", 72, 19, "Pause", nullptr },
    { "Grave", 53, 192, "`~", nullptr },
    { "1", 30, 49, "1!", nullptr },
    { "2", 31, 50, "2@", nullptr },
    { "3", 32, 51, "3#", nullptr },
    { "4", 33, 52, "4$", nullptr },
    { "5", 34, 53, "5%", nullptr },
    { "6", 35, 54, "6^", nullptr },
    { "7", 36, 55, "7&", nullptr },
    { "8", 37, 56, "8*", nullptr },
    { "9", 38, 57, "9(", nullptr },
    { "0", 39, 48, "0)", nullptr },
    { "Minus", 45, 189, "-_", nullptr },
    { "Equal", 46, 187, "=+", nullptr },
    { "Bksp", 42, 8, "Backspace", nullptr },
    { "Tab", 43, 9, "Tab", nullptr },
    { "LBracket", 47, 219, "[{", nullptr },
    { "RBracket", 48, 221, "]}", nullptr },
    // The layout format writes the backslash keys as a double quote and a
    // character; the caption rule turns the quote into the backslash.
    { "Backslash", 49, 220, "\"|", "\\|" },
    { "Caps", 57, 20, "Caps Lock", "Caps" },
    { "Semicolon", 51, 186, ";:", nullptr },
    { "Quote", 52, 222, "\"", "'\"" },
    { "Hash", 50, 220, "~#", nullptr },
    { "Enter", 40, 999, "Enter", nullptr },
    { "LShift", 225, 160, "Shift", nullptr },
    { "IsoBackslash", 100, 226, "\"|", "\\|" },
    { "Comma", 54, 188, ",<", nullptr },
    { "Period", 55, 190, ".>", nullptr },
    { "Slash", 56, 191, "/?", nullptr },
    { "RShift", 229, 161, "Shift", nullptr },
    { "LCtrl", 224, 162, "Ctrl", nullptr },
    { "LWin", 227, 91, "Win", nullptr },
    { "LAlt", 226, 164, "Alt", nullptr },
    { "Space", 44, 32, "Space", "" },
    { "RAlt", 230, 165, "Alt", nullptr },
    // The on-screen keyboard names the modifiers for both systems.
    { "LWinCommand", 227, 91, "Win/Command", "Win" },
    { "LAltOption", 226, 164, "Alt/Option", "Alt" },
    { "RAltOption", 230, 165, "Alt/Option", "Alt" },
    { "Fn", -10, -1, "Fn", nullptr },
    { "Menu", 101, 93, "Menu", nullptr },
    { "RCtrl", 228, 163, "Ctrl", nullptr },
    { "Ins", 73, 45, "Ins", nullptr },
    { "Home", 74, 36, "Home", nullptr },
    { "PgUp", 75, 33, "PgUp", nullptr },
    { "Del", 76, 46, "Del", nullptr },
    { "End", 77, 35, "End", nullptr },
    { "PgDn", 78, 34, "PgDn", nullptr },
    { "Right", 79, 39, "Right", nullptr },
    { "Left", 80, 37, "Left", nullptr },
    { "Down", 81, 40, "Down", nullptr },
    { "Up", 82, 38, "Up", nullptr },
    { "NumLk", 83, 144, "Num Lock", "Num" },
    { "KpSlash", 84, 111, "Num /", "/" },
    { "KpStar", 85, 106, "Num *", "*" },
    { "KpMinus", 86, 109, "Num -", "-" },
    { "KpPlus", 87, 107, "Num +", "+" },
    { "KpEnter", 88, 998, "Num Enter", "Ent" },
    { "Kp1", 89, 97, "Num 1", "1" },
    { "Kp2", 90, 98, "Num 2", "2" },
    { "Kp3", 91, 99, "Num 3", "3" },
    { "Kp4", 92, 100, "Num 4", "4" },
    { "Kp5", 93, 101, "Num 5", "5" },
    { "Kp6", 94, 102, "Num 6", "6" },
    { "Kp7", 95, 103, "Num 7", "7" },
    { "Kp8", 96, 104, "Num 8", "8" },
    { "Kp9", 97, 105, "Num 9", "9" },
    { "Kp0", 98, 96, "Num 0", "0" },
    { "KpDot", 99, 110, "Num .Del", "." },
    { "Mute", 127, 173, "Mute", nullptr },
    { "VolUp", 128, 175, "Vol+", nullptr },
    { "VolDn", 129, 174, "Vol-", nullptr },
    { "Play", 153, 179, "Play", nullptr },
    { "Next", 154, 176, "Next", nullptr },
    { "Prev", 155, 177, "Prev", nullptr },
    { "Calc", 215, 183, "Calc", nullptr },
    { "FN1", 251, -1, "FN1", nullptr },
    // The Japanese and Korean keys carry the codes that the macro editor gives
    // to their ambiguous key events.
    { "Yen", 137, 981, "￥|-", nullptr },
    { "Ro", 135, 984, "\"-", "\\-" },
    { "Muhenkan", 139, 986, "無変換", nullptr },
    { "Henkan", 138, 987, "変換 ", nullptr },
    { "Kana", 136, 988, "カタカナ/ひらかな", nullptr },
    { "Hangul", 144, 21, "한영", nullptr },
    { "Hanja", 145, 25, "한자", nullptr },
};

// Esc takes column 0, and @2 skips column 1. F1 to F4 start at x 2, F5 to F8 at x 6.5 and F9 to
// F12 at x 11, in columns 2 to 13, so half-unit gaps separate the groups of four.
#define F_ROW "Esc @2 x2 F1 F2 F3 F4 x6.5 F5 F6 F7 F8 x11 F9 F10 F11 F12"
// Quarter-unit gaps instead: F1 at x 1.25, F5 at x 5.5, F9 at x 9.75.
#define F_ROW_TIGHT "Esc @2 x1.25 F1 F2 F3 F4 x5.5 F5 F6 F7 F8 x9.75 F9 F10 F11 F12"
// The family row puts Esc or Grave in front of it, so 1 lands in column 1 and the two-unit
// Backspace takes column 13, from x 13 to 15.
#define NUMBERS "1 2 3 4 5 6 7 8 9 0 Minus Equal Bksp:2"
// Q starts at x 1.5. @14 leaves column 13 as a placeholder, so Backslash shares column 14 with
// Enter on the home row while its x stays 13.5. The ANSI rows all end at 15 units: here and with
// HOME_ANSI's 2.25-wide Enter at x 12.75.
#define QWERTY_ANSI "Tab:1.5 Q W E R T Y U I O P LBracket RBracket @14 Backslash:1.5"
#define QWERTY_ISO "Tab:1.5 Q W E R T Y U I O P LBracket RBracket @14"
#define HOME_ANSI "Caps:1.75 @2 A S D F G H J K L Semicolon Quote @14 Enter:2.25"
// Hash ends the keys at column 13. Enter goes to column 14 at x 13.5, 1.5 wide and two rows high.
// ^ lifts its top to the QWERTY row, where QWERTY_ISO stops at x 13.5.
#define HOME_ISO "Caps:1.75 @2 A S D F G H J K L Semicolon Quote Hash x13.5 Enter:1.5x2^"
// Both Shift rows put Z in column 2 at x 2.25. The ISO row splits the wide Shift into a 1.25 Shift
// and IsoBackslash in column 1.
#define SHIFT_ANSI "LShift:2.25 @2 Z X C V B N M Comma Period Slash"
#define SHIFT_ISO "LShift:1.25 IsoBackslash @2 Z X C V B N M Comma Period Slash"
// LCtrl, LWin and LAlt take x 0, 1.25 and 2.5. Space runs from x 3.75 to 10 in column 6. RAlt, Fn,
// Menu and RCtrl fill columns 10 to 13 and end at x 15.
#define BOTTOM "LCtrl:1.25 LWin:1.25 LAlt:1.25 @6 Space:6.25 @10 RAlt:1.25 Fn:1.25 Menu:1.25 RCtrl:1.25"
// The right-hand keys are one unit wide, so RCtrl ends at x 13 and the family appends its arrows
// from column 13.
#define BOTTOM_SHORT "LCtrl:1.25 LWin:1.25 LAlt:1.25 @6 Space:6.25 @10 RAlt Fn RCtrl"
// The navigation block starts at x 15.25, a quarter unit right of the 15-unit main block. NAV4
// puts Up in column 16 at x 16.25, above Down in NAV5.
#define NAV0 " @15 x15.25 PrtSc ScrLk Pause"
#define NAV1 " @15 x15.25 Ins Home PgUp"
#define NAV2 " @15 x15.25 Del End PgDn"
#define NAV4 " @16 x16.25 Up"
#define NAV5 " @15 x15.25 Left Down Right"
// The number pad starts at x 18.5, a quarter unit past the navigation block's end at 18.25. Kp0:2
// in PAD5 covers x 18.5 to 20.5, so KpDot goes to column 20 and column 19 stays a placeholder.
#define PAD1 " @18 x18.5 NumLk KpSlash KpStar KpMinus"
#define PAD2 " @18 x18.5 Kp7 Kp8 Kp9 KpPlus:1x2"
#define PAD3 " @18 x18.5 Kp4 Kp5 Kp6"
#define PAD4 " @18 x18.5 Kp1 Kp2 Kp3 KpEnter:1x2"
#define PAD5 " @18 x18.5 Kp0:2 @20 KpDot"

// clang-format off
// Columns follow the custom-light defaults and keep clear of the black cells
// of each key-count group's colour pictures.
const Family kFamilies[] = {
    {"21", 21, false,
     {"@18 Esc Fn Calc Bksp", "@18 NumLk KpSlash KpStar KpMinus", "@18 Kp7 Kp8 Kp9 KpPlus:1x2", "@18 Kp4 Kp5 Kp6",
      "@18 Kp1 Kp2 Kp3 KpEnter:1x2", "@18 Kp0:2 @20 KpDot"}},
    {"34", 34, false,
     {"Esc FN1 9 x3.5 0 Mute VolDn VolUp", "Ins Home PgUp x3.5 NumLk KpSlash KpStar KpMinus",
      "Del End PgDn x3.5 Kp7 Kp8 Kp9 KpPlus:1x2", "@3 x3.5 Kp4 Kp5 Kp6", "@1 x1 Up @3 x3.5 Kp1 Kp2 Kp3 KpEnter:1x2",
      "Left Down Right x3.5 Kp0:2 @5 KpDot"}},
    {"61", 61, false, {"", "Esc " NUMBERS, QWERTY_ANSI, HOME_ANSI, SHIFT_ANSI " @14 RShift:2.75", BOTTOM}},
    {"62", 62, true, {"", "Esc " NUMBERS, QWERTY_ISO, HOME_ISO, SHIFT_ISO " @14 RShift:2.75", BOTTOM}},
    {"65", 65, false,
     {"", "Esc " NUMBERS " @15 x15 Del", QWERTY_ANSI " @15 x15 PgUp", HOME_ANSI,
      SHIFT_ANSI " @14 RShift:1.75 @16 Up",
      "LCtrl:1.25 LWin:1.25 LAlt:1.25 @6 Space:6.25 @10 RAlt Fn @15 x13 Left Down Right"}},
    {"68", 68, false,
     {"", "Esc " NUMBERS " @15 x15 Del", QWERTY_ANSI " @15 x15 PgUp", HOME_ANSI " @15 x15 PgDn",
      SHIFT_ANSI " @13 RShift:1.75 Up @15 End", BOTTOM_SHORT " @13 Left Down Right"}},
    {"84", 84, false,
     {"Esc @2 F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12 PrtSc Pause Del", "Grave " NUMBERS " @15 x15 Home",
      QWERTY_ANSI " @15 x15 PgUp", HOME_ANSI " @15 x15 PgDn", SHIFT_ANSI " @13 RShift:1.75 Up @15 End",
      BOTTOM_SHORT " @13 Left Down Right"}},
    {"87", 87, false,
     {F_ROW NAV0, "Grave " NUMBERS NAV1, QWERTY_ANSI NAV2, HOME_ANSI, SHIFT_ANSI " @14 RShift:2.75" NAV4,
      BOTTOM NAV5}},
    {"88", 88, true,
     {F_ROW NAV0, "Grave " NUMBERS NAV1, QWERTY_ISO NAV2, HOME_ISO, SHIFT_ISO " @14 RShift:2.75" NAV4, BOTTOM NAV5}},
    {"98", 98, false,
     {F_ROW_TIGHT " @16 x16.25 Ins Del PgUp PgDn", "Grave " NUMBERS " @16 x16.25 NumLk KpSlash KpStar KpMinus",
      QWERTY_ANSI " @16 x16.25 Kp7 Kp8 Kp9 KpPlus:1x2", HOME_ANSI " @16 x16.25 Kp4 Kp5 Kp6",
      SHIFT_ANSI " @13 RShift:1.75 x14.25 Up @16 x16.25 Kp1 Kp2 Kp3 @19 KpEnter:1x2",
      BOTTOM_SHORT " @13 x13.25 Left Down Right Kp0 KpDot"}},
    {"104", 104, false,
     {F_ROW NAV0, "Grave " NUMBERS NAV1 PAD1, QWERTY_ANSI NAV2 PAD2, HOME_ANSI PAD3,
      SHIFT_ANSI " @14 RShift:2.75" NAV4 PAD4, BOTTOM NAV5 PAD5}},
    {"105", 105, true,
     {F_ROW NAV0, "Grave " NUMBERS NAV1 PAD1, QWERTY_ISO NAV2 PAD2, HOME_ISO PAD3,
      SHIFT_ISO " @14 RShift:2.75" NAV4 PAD4, BOTTOM NAV5 PAD5}},
    {"108", 108, false,
     {F_ROW NAV0 " @18 x18.5 Mute VolDn VolUp Calc", "Grave " NUMBERS NAV1 PAD1, QWERTY_ANSI NAV2 PAD2,
      HOME_ANSI PAD3, SHIFT_ANSI " @14 RShift:2.75" NAV4 PAD4, BOTTOM NAV5 PAD5}},
};

// clang-format on

} // namespace

// clang-format off
const Family kSoftKeyboardUS = {
    "softUS", 103, false,
    {F_ROW NAV0, "Grave " NUMBERS NAV1 PAD1, QWERTY_ANSI NAV2 PAD2, HOME_ANSI PAD3,
     SHIFT_ANSI " @14 RShift:2.75" NAV4 PAD4,
     "LCtrl:1.25 LWinCommand:1.25 LAltOption:1.25 @6 Space:6.25 @10 RAltOption:1.25 @12 x12.5 Menu:1.25 RCtrl:1.25"
     NAV5 PAD5}};
// clang-format on

const KeyDef *findKey(const QString &name)
{
    // The table's pointers refer to kKeys, which has static storage, so they stay valid for the
    // whole run.
    static const QHash<QString, const KeyDef *> byName = [] {
        QHash<QString, const KeyDef *> map;
        for (const KeyDef &key : kKeys)
            map.insert(QString::fromLatin1(key.name), &key);
        // Letters are their own names: usage 4 for A, virtual-key code the capital.
        static KeyDef letters[26];
        static char names[26][2];
        for (int i = 0; i < 26; ++i) {
            names[i][0] = char('A' + i);
            names[i][1] = 0;
            letters[i] = { names[i], 4 + i, 'A' + i, names[i], nullptr };
            // Letters go in after the table, so a table entry named with one capital letter would
            // be replaced.
            map.insert(QString::fromLatin1(names[i]), &letters[i]);
        }
        return map;
    }();
    // Case-sensitive; an unknown name, "a" included, gives nullptr.
    return byName.value(name);
}

// kSoftKeyboardUS is not in kFamilies, so "softUS" gives nullptr here.
const Family *findFamily(const QString &name)
{
    for (const Family &family : kFamilies) {
        if (name == QLatin1String(family.name))
            return &family;
    }
    return nullptr;
}

QStringList internationalKeys()
{
    // This order is the order of the Row07 entries that main.cpp writes. main.cpp dereferences
    // findKey's result for each name, so every name must exist in kKeys.
    return { QStringLiteral("Yen"), QStringLiteral("Hash"), QStringLiteral("IsoBackslash"), QStringLiteral("Ro"),
        QStringLiteral("Muhenkan"), QStringLiteral("Hanja"), QStringLiteral("Hangul"), QStringLiteral("Henkan"),
        QStringLiteral("Kana") };
}
