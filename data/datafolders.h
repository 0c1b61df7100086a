// The folders the settings store could not make when the program started.
#pragma once

#include <QString>
#include <QStringList>

namespace vuq {

// Of the data folder, the settings folder and the log folder, in this order, those that could not be made: what
// goes in them is not kept. Filled once, while the settings store is built.
QStringList foldersNotMade();
void noteFolderNotMade(const QString &folder);

} // namespace vuq
