// The macro library's numbering and the names and paths of exported and imported macro files.
#pragma once

#include "data/macroeventinfo.h"

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace vuq {

using MacroIndexNameList = QList<QPair<QString, QString>>;

// The smallest positive index no macro of the library uses.
int newMacroIndex(const MacroIndexNameList &macros);

// One more than the largest index of the library (1 for an empty library); none when the largest is the
// largest number there is (a hand-edited library may hold it).
std::optional<int> importedMacroIndex(const MacroIndexNameList &macros);

// "Macro<n>".
QString defaultMacroName(int index);

// The name of an imported macro: the file's name cut before its first "."; a name that comes out empty
// (".x.xml") gives the default name of the index.
QString importedMacroName(const QString &filePath, int index);

// "<folder>/<safe file name of the macro's name>.xml"; empty when the result would not lie in the folder.
QString exportedMacroPath(const QString &folder, const QString &macroName);

// An event record: every field as 8-bit text but the caption, which is UTF-8.
MacroEventInfo makeMacroEvent(const QString &mark, const QString &delay, const QString &type, const QString &keyCode,
    const QString &codeName, const QString &operateExplain);

enum MacroMouseButton { MouseLeftButton, MouseCenterButton, MouseRightButton };

// A mouse button's event: the Windows message number and the caption, for the press or the release.
struct MacroMouseEvent
{
    int message;
    const char *codeName;
};
MacroMouseEvent macroMouseEvent(MacroMouseButton button, bool release);

} // namespace vuq
