// What a key assignment's stored texts stand for: its kind, the keys of a combination or shortcut, the
// multimedia byte of a function, the paste chord of a text.
#pragma once

#include "data/recordtext.h"

#include <QByteArray>
#include <QVector>

#include <cstddef>

struct CustomKeyInfo;

namespace vuq {

// The kinds a profile stores in `operateType`.
enum AssignmentKind : int {
    KindDefault = -1,
    KindRemap = 0,
    KindMacro = 1,
    KindCombination = 2,
    KindMultimedia = 3,
    KindMouseFunction = 4,
    KindDisable = 5,
    KindText = 6,
    KindProfileSwitch = 7,
    KindLaunchApplication = 8,
    KindShortcut = 9,
};

// Macro play modes (`mode` of a macro assignment).
enum MacroMode : int { MacroOnce = 1, MacroCount = 2, MacroToggle = 3, MacroWhileHeld = 4 };

constexpr int kUsageLeftControl = 0xE0;
constexpr int kUsageV = 0x19;
// The shortcut that closes the active window; on the program's own window it minimises the program instead.
constexpr int kShortcutCloseWindow = 0;

// A text read as a decimal number; a text that is not one gives fallback.
int fieldNumber(const QByteArray &text, int fallback = 0);

// A record field read the same way, never past the field's end.
template <std::size_t N> int fieldNumber(const char (&field)[N], int fallback = 0)
{
    return fieldNumber(QByteArray::fromStdString(fieldText(field)), fallback);
}

// The kind of a looked-up record. A record the profile does not hold reads "-1", and a kind that is not a
// number (a damaged file) reads the same: the key keeps its own function.
int assignmentKind(const CustomKeyInfo &info);

// "mask,usage": the modifier usages of the mask's bits 0 to 7 in bit order, then the key. A missing or
// non-numeric part counts as 0, and a key of 0 is left out, so a text without a key gives its modifiers alone.
QVector<int> combinationUsages(const QByteArray &value);

// The modifier and then the key of a system shortcut; empty for a number outside the table.
QVector<int> shortcutUsages(int shortcut);

// The paste chord a text assignment presses after filling the clipboard.
QVector<int> pasteUsages();

// A multimedia function: the byte of the multimedia report (0 media, 1 web, 2 tools) and the value that
// replaces it while the key is held. A number outside the table clears the web byte.
struct MultimediaFunction
{
    int byte = 1;
    unsigned char value = 0;
};
MultimediaFunction multimediaFunction(int function);

} // namespace vuq
