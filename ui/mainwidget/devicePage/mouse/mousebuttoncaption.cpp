// The caption a button of the mouse picture shows for its assignment.
#include "ui/mainwidget/devicePage/mouse/mousebuttoncaption.h"

#include "data/customkeyinfo.h"
#include "data/recordtext.h"
#include "hid/keyassignment.h"
#include "ui/mainwidget/devicePage/assignmentcaptions.h"

#include <QCoreApplication>
#include <QStringList>

namespace vuq {

namespace {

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

QString mouseButtonCaption(const CustomKeyInfo &info, const MouseCaptionNames &names)
{
    const QByteArray value = QByteArray::fromStdString(fieldText(info.Value));
    const int number = fieldNumber(value, -1);
    switch (assignmentKind(info)) {
    case KindRemap:
        return names.keyNames.contains(number) ? names.keyNames.value(number) : unknownCaption();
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
        return QCoreApplication::translate("DDevicePage", "Disable");
    case KindText:
        return QString::fromUtf8(value);
    case KindProfileSwitch:
        return names.profileName ? names.profileName(value) : QString();
    case KindLaunchApplication:
        return launchCaption(QString::fromUtf8(value));
    case KindShortcut:
        return shortcutCaption(number);
    default:
        return unknownCaption();
    }
}

} // namespace vuq
