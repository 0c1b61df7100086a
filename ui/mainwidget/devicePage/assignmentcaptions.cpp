// The short texts a key or button shows for its stored assignment.
#include "ui/mainwidget/devicePage/assignmentcaptions.h"

#include "hid/keyassignment.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include <array>

namespace vuq {

namespace {

// The context every caption is looked up in; it must match the QT_TRANSLATE_NOOP context of the
// tables.
constexpr char kContext[] = "DDevicePage";
// The shared fallback caption. It also fills multimedia index 7, so that function reads the same
// as an out-of-range number.
constexpr const char *kUnknown = QT_TRANSLATE_NOOP("DDevicePage", "Unknow");

// Indexed by the macro mode minus 1.
constexpr std::array<const char *, 4> kPlayModes = {
    QT_TRANSLATE_NOOP("DDevicePage", "Play once"),
    QT_TRANSLATE_NOOP("DDevicePage", "Play multiple times"),
    QT_TRANSLATE_NOOP("DDevicePage", "Continous playback on/off"),
    QT_TRANSLATE_NOOP("DDevicePage", "Play while assigned key is pressed"),
};

// Not translated: the keyboard's own names of the modifiers, bit 0 to bit 7 of the mask.
constexpr std::array<const char *, 8> kModifierNames
    = { "L_CTRL", "L_SHIFT", "L_ALT", "L_WIN", "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN" };

// Indexed by the mouse function number, 0 to 7.
constexpr std::array<const char *, 8> kMouseFunctions = {
    QT_TRANSLATE_NOOP("DDevicePage", "Mouse Left"),
    QT_TRANSLATE_NOOP("DDevicePage", "Mouse Center"),
    QT_TRANSLATE_NOOP("DDevicePage", "Mouse Right"),
    QT_TRANSLATE_NOOP("DDevicePage", "Scroll Up"),
    QT_TRANSLATE_NOOP("DDevicePage", "Scroll Down"),
    QT_TRANSLATE_NOOP("DDevicePage", "Forward"),
    QT_TRANSLATE_NOOP("DDevicePage", "Backward"),
    QT_TRANSLATE_NOOP("DDevicePage", "Sniper Key"),
};

// Indexed by the multimedia function number, 0 to 12.
constexpr std::array<const char *, 13> kMultimediaFunctions = {
    QT_TRANSLATE_NOOP("DDevicePage", "Volume Up"),
    QT_TRANSLATE_NOOP("DDevicePage", "Volume Down"),
    QT_TRANSLATE_NOOP("DDevicePage", "Mute"),
    QT_TRANSLATE_NOOP("DDevicePage", "Play/Pause"),
    QT_TRANSLATE_NOOP("DDevicePage", "Next track"),
    QT_TRANSLATE_NOOP("DDevicePage", "Prev track"),
    QT_TRANSLATE_NOOP("DDevicePage", "Stop"),
    kUnknown,
    QT_TRANSLATE_NOOP("DDevicePage", "Player"),
    QT_TRANSLATE_NOOP("DDevicePage", "Calculator"),
    QT_TRANSLATE_NOOP("DDevicePage", "Computer"),
    QT_TRANSLATE_NOOP("DDevicePage", "Browser"),
    QT_TRANSLATE_NOOP("DDevicePage", "Email"),
};

// 1 (the windows key's own shortcut) has no caption.
constexpr std::array<const char *, 12> kShortcuts = {
    QT_TRANSLATE_NOOP("DDevicePage", "Close window"),
    nullptr,
    QT_TRANSLATE_NOOP("DDevicePage", "Show desktop"),
    QT_TRANSLATE_NOOP("DDevicePage", "Open my computer"),
    QT_TRANSLATE_NOOP("DDevicePage", "Lock computer"),
    QT_TRANSLATE_NOOP("DDevicePage", "Copy"),
    QT_TRANSLATE_NOOP("DDevicePage", "Cut"),
    QT_TRANSLATE_NOOP("DDevicePage", "Stick"),
    QT_TRANSLATE_NOOP("DDevicePage", "Find"),
    QT_TRANSLATE_NOOP("DDevicePage", "New"),
    QT_TRANSLATE_NOOP("DDevicePage", "Print"),
    QT_TRANSLATE_NOOP("DDevicePage", "Save"),
};

QString translated(const char *text)
{
    return QCoreApplication::translate(kContext, text);
}

template <std::size_t N> QString captionOf(const std::array<const char *, N> &table, int number, const char *other)
{
    const bool inTable = number >= 0 && static_cast<std::size_t>(number) < N;
    // A negative or too-large number takes `other` instead of a table entry.
    const char *text = inTable ? table[static_cast<std::size_t>(number)] : other;
    // A null entry, such as kShortcuts[1], or a null `other` gives an empty string rather than a
    // lookup.
    return text ? translated(text) : QString();
}

} // namespace

QString macroPlayModeText(int mode)
{
    // Modes 1 to 4 map to indices 0 to 3. Mode 5 maps to 4 and mode 0 to -1, and both fall outside
    // the table, so the null fallback gives an empty string.
    return captionOf(kPlayModes, mode - 1, nullptr);
}

QString macroAssignmentCaption(const QString &macroName, int mode)
{
    // The line break is added even when the mode text is empty.
    return macroName + QLatin1Char('\n') + macroPlayModeText(mode);
}

QString combinationCaption(const QByteArray &value, const QMap<int, QString> &keyNames)
{
    const QList<QByteArray> fields = value.split(',');
    // A missing field counts as 0. For example, "3,4" gives mask 3, so bits 0 and 1 add "L_CTRL"
    // and "L_SHIFT", and then keyNames[4] is added if present, joined as "L_CTRL+L_SHIFT+…".
    const int mask = fieldNumber(fields.value(0));
    QStringList parts;
    // A negative mask (a damaged file) names no modifier rather than all of them.
    for (std::size_t bit = 0; mask > 0 && bit < kModifierNames.size(); ++bit)
        if (mask & (1 << bit))
            parts << modifierName(static_cast<int>(bit));
    // A usage with no entry in `keyNames` adds nothing, so a mask alone gives only modifier names,
    // and "0,0" with no caption for 0 gives an empty string.
    const auto key = keyNames.constFind(fieldNumber(fields.value(1)));
    if (key != keyNames.constEnd())
        parts << key.value();
    return parts.join(QLatin1Char('+'));
}

QString modifierName(int bit)
{
    // The same bounds as the loop in combinationCaption; the names are Latin-1 and never
    // translated.
    return bit >= 0 && static_cast<std::size_t>(bit) < kModifierNames.size()
        ? QLatin1String(kModifierNames[static_cast<std::size_t>(bit)])
        : QString();
}

QString mouseFunctionCaption(int function)
{
    return captionOf(kMouseFunctions, function, kUnknown);
}

QString multimediaCaption(int function)
{
    return captionOf(kMultimediaFunctions, function, kUnknown);
}

QString shortcutCaption(int shortcut)
{
    return captionOf(kShortcuts, shortcut, kUnknown);
}

QString unknownCaption()
{
    return translated(kUnknown);
}

} // namespace vuq
