// The caption a button of the mouse picture shows for its assignment.
#include "ui/mainwidget/devicePage/mouse/mousebuttoncaption.h"

#include "data/customkeyinfo.h"
#include "data/recordtext.h"
#include "hid/keyassignment.h"
#include "ui/mainwidget/devicePage/assignmentcaptions.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

namespace vuq {

namespace {

constexpr char kContext[] = "DMousePage";
constexpr const char *kUnknown = QT_TRANSLATE_NOOP("DMousePage", "Unknow");

// 1 (the windows key's own shortcut) shows no caption.
constexpr std::array<const char *, 12> kShortcuts = {
    QT_TRANSLATE_NOOP("DMousePage", "Close window"),
    "",
    QT_TRANSLATE_NOOP("DMousePage", "Show desktop"),
    QT_TRANSLATE_NOOP("DMousePage", "Open my computer"),
    QT_TRANSLATE_NOOP("DMousePage", "Lock computer"),
    QT_TRANSLATE_NOOP("DMousePage", "Copy"),
    QT_TRANSLATE_NOOP("DMousePage", "Cut"),
    QT_TRANSLATE_NOOP("DMousePage", "Stick"),
    QT_TRANSLATE_NOOP("DMousePage", "Find"),
    QT_TRANSLATE_NOOP("DMousePage", "New"),
    QT_TRANSLATE_NOOP("DMousePage", "Print"),
    QT_TRANSLATE_NOOP("DMousePage", "Save"),
};

QString translated(const char *text)
{
    return *text ? QCoreApplication::translate(kContext, text) : QString();
}

template <std::size_t N> QString captionOf(const std::array<const char *, N> &table, int number, const char *other)
{
    const bool inTable = number >= 0 && static_cast<std::size_t>(number) < N;
    return translated(inTable ? table[static_cast<std::size_t>(number)] : other);
}

QString macroCaption(const CustomKeyInfo &info, const MouseCaptionNames &names)
{
    const QString name
        = names.macroName ? names.macroName(QByteArray::fromStdString(fieldText(info.Value))) : QString();
    return name + QLatin1Char(':') + macroPlayModeText(fieldNumber(info.mode));
}

QString launchCaption(const QString &path)
{
    // Only a forward slash separates: a path written with backslashes alone is shown whole.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

QString mouseShortcutCaption(int shortcut)
{
    return captionOf(kShortcuts, shortcut, kUnknown);
}

QString mouseButtonCaption(const CustomKeyInfo &info, const MouseCaptionNames &names)
{
    const QByteArray value = QByteArray::fromStdString(fieldText(info.Value));
    const int number = fieldNumber(value, -1);
    switch (assignmentKind(info)) {
    case KindRemap:
        return names.keyNames.contains(number) ? names.keyNames.value(number) : translated(kUnknown);
    case KindMacro:
        return macroCaption(info, names);
    case KindCombination:
        // Only the mask's eight low bits name modifiers; a text without a comma names no key.
        return combinationCaption(value, names.keyNames);
    case KindMultimedia:
        return multimediaCaption(number);
    case KindMouseFunction:
        return mouseFunctionCaption(number);
    case KindDisable:
        return QCoreApplication::translate(kContext, "Disable");
    case KindText:
        return QString::fromUtf8(value);
    case KindProfileSwitch:
        return names.profileName ? names.profileName(value) : QString();
    case KindLaunchApplication:
        return launchCaption(QString::fromUtf8(value));
    case KindShortcut:
        return mouseShortcutCaption(number);
    default:
        return translated(kUnknown);
    }
}

} // namespace vuq
