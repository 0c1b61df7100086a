/*
 * Numbers macros in a library and builds the names, paths and event records the macro page uses
 * for new, imported and exported macros. Both numbering functions read the indexes from each
 * pair's first string through sortedIndexes, so a library stored in any order gives the same
 * result.
 */
#include "ui/mainwidget/macro/macrolibraryrules.h"

#include "base/safepath.h"
#include "data/recordtext.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <climits>

namespace vuq {

namespace {

// toInt yields 0 for text that is not a number, so such an entry counts as index 0; sorting
// ascending is what the gap search and last() rely on.
QList<int> sortedIndexes(const MacroIndexNameList &macros)
{
    QList<int> indexes;
    for (const auto &macro : macros)
        indexes << macro.first.toInt();
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

} // namespace

int newMacroIndex(const MacroIndexNameList &macros)
{
    // Walks the sorted indexes and steps past each one equal to the candidate. For {1, 2, 2, 4}: 1
    // gives 2, 2 gives 3, the second 2 is skipped, and 4 > 3 stops the loop with 3. Zero and
    // negative indexes never match.
    int candidate = 1;
    for (int index : sortedIndexes(macros)) {
        if (index == candidate)
            ++candidate;
        else if (index > candidate)
            break;
    }
    return candidate;
}

std::optional<int> importedMacroIndex(const MacroIndexNameList &macros)
{
    const QList<int> indexes = sortedIndexes(macros);
    if (indexes.isEmpty())
        return 1;
    // Adding one to INT_MAX would overflow.
    if (indexes.last() == INT_MAX)
        return std::nullopt;
    // A largest index of 0 or below still gives 1. For {3, 7} the result is 8, even though 1, 2,
    // 4, 5 and 6 are free.
    return std::max(indexes.last(), 0) + 1;
}

QString defaultMacroName(int index)
{
    return QStringLiteral("Macro%1").arg(index);
}

QString importedMacroName(const QString &filePath, int index)
{
    // "a.b.xml" gives "a".
    const QString name = QFileInfo(filePath).fileName().section(QLatin1Char('.'), 0, 0);
    return name.isEmpty() ? defaultMacroName(index) : name;
}

QString exportedMacroPath(const QString &folder, const QString &macroName)
{
    const QString path = QDir(folder).filePath(safeFileName(macroName) + QStringLiteral(".xml"));
    // The folder check rejects a name whose safe form still leads out of the folder.
    return isInsideFolder(path, folder) ? path : QString();
}

MacroEventInfo makeMacroEvent(const QString &mark, const QString &delay, const QString &type, const QString &keyCode,
    const QString &codeName, const QString &operateExplain)
{
    MacroEventInfo event;
    setRecordText(event.mark, mark.toLatin1());
    setRecordText(event.delay, delay.toLatin1());
    setRecordText(event.type, type.toLatin1());
    setRecordText(event.keyCode, keyCode.toLatin1());
    setRecordText(event.codeName, codeName);
    setRecordText(event.operateExplain, operateExplain.toLatin1());
    return event;
}

MacroMouseEvent macroMouseEvent(MacroMouseButton button, bool release)
{
    // Rows follow MacroMouseButton's order (left, center, right); column 0 is the press and column
    // 1 the release.
    static const MacroMouseEvent table[3][2] = {
        { { 513, "Left Click Down" }, { 514, "Left Click Up" } },
        { { 519, "Center Click Down" }, { 520, "Center Click Up" } },
        { { 516, "Right Click Down" }, { 517, "Right Click Up" } },
    };
    return table[button][release ? 1 : 0];
}

} // namespace vuq
