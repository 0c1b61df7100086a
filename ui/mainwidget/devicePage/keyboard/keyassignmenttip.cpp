// The texts of the key assignment tip.
#include "ui/mainwidget/devicePage/keyboard/keyassignmenttip.h"

#include "ui/mainwidget/devicePage/assignmentcaptions.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardviewrules.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>

namespace vuq {

namespace {

// Must equal the context written in each QT_TRANSLATE_NOOP below; under any other context
// translate() finds no entry and returns the source text.
const char kContext[] = "keyboardKeyTool";

// Texts are marked with their context where they are written, so that the
// translation files hold them under the context looked up here.
QString tipText(const char *text)
{
    return QCoreApplication::translate(kContext, text);
}

// A text from a table by index; empty for an index outside it or an empty entry.
template <std::size_t N> QString tableText(const std::array<const char *, N> &table, int index)
{
    // For example multimediaText(7) and shortcutText(1) land on empty entries, and
    // macroModeText(0) on the first one, so macro mode 0 has no detail.
    if (index < 0 || index >= static_cast<int>(N) || !*table[static_cast<std::size_t>(index)])
        return QString();
    return tipText(table[static_cast<std::size_t>(index)]);
}

// Indexed by the stored macro mode; only modes 1 to 4 have a text.
const std::array<const char *, 5> kMacroModes = { "", QT_TRANSLATE_NOOP("keyboardKeyTool", "Play once"),
    QT_TRANSLATE_NOOP("keyboardKeyTool", "Play multiple times"),
    QT_TRANSLATE_NOOP("keyboardKeyTool", "Continous playback on/off"),
    QT_TRANSLATE_NOOP("keyboardKeyTool", "Play while assigned key is pressed") };

// Indexed by the multimedia function number 0 to 12; entry 7 is empty.
const std::array<const char *, 13> kMultimedia
    = { QT_TRANSLATE_NOOP("keyboardKeyTool", "Volume Up"), QT_TRANSLATE_NOOP("keyboardKeyTool", "Volume Down"),
          QT_TRANSLATE_NOOP("keyboardKeyTool", "Mute"), QT_TRANSLATE_NOOP("keyboardKeyTool", "Play/Pause"),
          QT_TRANSLATE_NOOP("keyboardKeyTool", "Next track"), QT_TRANSLATE_NOOP("keyboardKeyTool", "Prev track"),
          QT_TRANSLATE_NOOP("keyboardKeyTool", "Stop"), "", QT_TRANSLATE_NOOP("keyboardKeyTool", "Player"),
          QT_TRANSLATE_NOOP("keyboardKeyTool", "Calculator"), QT_TRANSLATE_NOOP("keyboardKeyTool", "Computer"),
          QT_TRANSLATE_NOOP("keyboardKeyTool", "Browser"), QT_TRANSLATE_NOOP("keyboardKeyTool", "Email") };

// Mouse functions 0 to 6; any other number gives an empty detail.
const std::array<const char *, 7> kMouseFunctions = { QT_TRANSLATE_NOOP("keyboardKeyTool", "Mouse Left"),
    QT_TRANSLATE_NOOP("keyboardKeyTool", "Mouse Center"), QT_TRANSLATE_NOOP("keyboardKeyTool", "Mouse Right"),
    QT_TRANSLATE_NOOP("keyboardKeyTool", "Wheel Up"), QT_TRANSLATE_NOOP("keyboardKeyTool", "Wheel Down"),
    QT_TRANSLATE_NOOP("keyboardKeyTool", "Mouse left side key-Go"),
    QT_TRANSLATE_NOOP("keyboardKeyTool", "Mouse left side key-Back") };

// Shortcut numbers 0 to 11, with entry 1 empty.
const std::array<const char *, 12> kShortcuts = { QT_TRANSLATE_NOOP("keyboardKeyTool", "Close window"), "",
    QT_TRANSLATE_NOOP("keyboardKeyTool", "Show desktop"), QT_TRANSLATE_NOOP("keyboardKeyTool", "Open my computer"),
    QT_TRANSLATE_NOOP("keyboardKeyTool", "Lock computer"), QT_TRANSLATE_NOOP("keyboardKeyTool", "Copy"),
    QT_TRANSLATE_NOOP("keyboardKeyTool", "Cut"), QT_TRANSLATE_NOOP("keyboardKeyTool", "Stick"),
    QT_TRANSLATE_NOOP("keyboardKeyTool", "Find"), QT_TRANSLATE_NOOP("keyboardKeyTool", "New"),
    QT_TRANSLATE_NOOP("keyboardKeyTool", "Print"), QT_TRANSLATE_NOOP("keyboardKeyTool", "Save") };

} // namespace

int leadingNumber(const QByteArray &text)
{
    // constData() is always terminated, so strtol stops inside the array.
    const long value = std::strtol(text.constData(), nullptr, 10);
    // A value beyond int, such as "99999999999", becomes INT_MAX instead of wrapping in the cast.
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

QString macroModeText(int mode)
{
    return tableText(kMacroModes, mode);
}

QString multimediaText(int function)
{
    return tableText(kMultimedia, function);
}

QString mouseFunctionText(int function)
{
    return tableText(kMouseFunctions, function);
}

QString shortcutText(int shortcut)
{
    return tableText(kShortcuts, shortcut);
}

KeyAssignmentTip keyAssignmentTip(const StoredKeyAssignment &stored, const QString &model, int keyDec,
    const QString &keyCharacter, const QMap<int, QString> &keyNames,
    const std::function<QString(const QByteArray &)> &profileName)
{
    KeyAssignmentTip tip;
    // Parsed once for the kinds that look up keyNames or a table; the combination, text, profile
    // and launch kinds use the raw bytes instead.
    const int value = leadingNumber(stored.value);
    // An operateType that is empty or not a number reads as 0 and shows as a remap; a negative
    // number or one above 10 takes the default branch.
    switch (leadingNumber(stored.operateType)) {
    case KindRemap:
        // keyNames.value gives an empty detail when the code has no name.
        tip = { tipText(QT_TRANSLATE_NOOP("keyboardKeyTool", "Remap key")), keyNames.value(value) };
        break;
    case KindMacro:
        // The macro's detail comes from its mode, not from its value.
        tip = { tipText(QT_TRANSLATE_NOOP("keyboardKeyTool", "Macro")), macroModeText(leadingNumber(stored.mode)) };
        break;
    case KindCombination:
        tip = { tipText(QT_TRANSLATE_NOOP("keyboardKeyTool", "key combination")),
            combinationCaption(stored.value, keyNames) };
        break;
    case KindMultimedia:
        tip = { tipText(QT_TRANSLATE_NOOP("keyboardKeyTool", "Multimedia")), multimediaText(value) };
        break;
    case KindMouse:
        tip = { tipText(QT_TRANSLATE_NOOP("keyboardKeyTool", "Mouse")), mouseFunctionText(value) };
        break;
    case KindDisable:
        tip = { tipText(QT_TRANSLATE_NOOP("keyboardKeyTool", "Disable")),
            tipText(QT_TRANSLATE_NOOP("keyboardKeyTool", "Disable")) };
        break;
    case KindText:
        tip = { tipText(QT_TRANSLATE_NOOP("keyboardKeyTool", "Text")), QString::fromUtf8(stored.value) };
        break;
    case KindSwitchProfile:
        tip = { tipText(QT_TRANSLATE_NOOP("keyboardKeyTool", "Switch profile")),
            tipText(QT_TRANSLATE_NOOP("keyboardKeyTool", "Profile:"))
                + (profileName ? profileName(stored.value) : QString()) };
        break;
    case KindLaunchApplication:
        tip = { tipText(QT_TRANSLATE_NOOP("keyboardKeyTool", "Launch application")), QString::fromUtf8(stored.value) };
        break;
    case KindShortcut:
        tip = { tipText(QT_TRANSLATE_NOOP("keyboardKeyTool", "Shortcuts")), shortcutText(value) };
        break;
    case KindUnknown:
        // The key's own character stands as the detail when the assignment tells nothing.
        tip = { tipText(QT_TRANSLATE_NOOP("keyboardKeyTool", "Unknow")), keyCharacter };
        break;
    default:
        tip = { tipText(QT_TRANSLATE_NOOP("keyboardKeyTool", "Default")), keyCharacter };
        break;
    }
    // Runs after the switch and replaces only the detail, so a remap on such a key still shows
    // "Remap key" with "Cannot be remapped".
    if (keyCannotBeRemapped(model, keyDec))
        tip.detail = tipText(QT_TRANSLATE_NOOP("keyboardKeyTool", "Cannot be remapped"));
    return tip;
}

} // namespace vuq
