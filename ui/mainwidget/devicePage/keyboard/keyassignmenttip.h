// The texts of the key assignment tip: the kind of a stored assignment and its one line of detail.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <functional>

namespace vuq {

// Kinds of a key assignment as the profile file stores them in operateType.
enum KeyAssignmentKind {
    KindRemap = 0,
    KindMacro = 1,
    KindCombination = 2,
    KindMultimedia = 3,
    KindMouse = 4,
    KindDisable = 5,
    KindText = 6,
    KindSwitchProfile = 7,
    KindLaunchApplication = 8,
    KindShortcut = 9,
    KindUnknown = 10,
};

struct KeyAssignmentTip
{
    QString kind;
    QString detail;
};

// The stored texts of one assignment (operateType, mode and Value of the key's item).
struct StoredKeyAssignment
{
    QByteArray operateType;
    QByteArray mode;
    QByteArray value;
};

// A number read from the start of a text; a text that does not start with one reads as 0.
int leadingNumber(const QByteArray &text);

QString macroModeText(int mode);
QString multimediaText(int function);
QString mouseFunctionText(int function);
QString shortcutText(int shortcut);

// Kind and detail of a stored assignment. profileName gives the name of the profile whose
// index text is given, for a profile switch. The Fn key and the keys listed by
// keyCannotBeRemapped get the detail "Cannot be remapped".
KeyAssignmentTip keyAssignmentTip(const StoredKeyAssignment &stored, const QString &model, int keyDec,
    const QString &keyCharacter, const QMap<int, QString> &keyNames,
    const std::function<QString(const QByteArray &)> &profileName);

} // namespace vuq
