/*
 * Keeps one process-wide list of folders not made: appended to, and returned whole as a copy.
 */
#include "data/datafolders.h"

namespace vuq {

namespace {

QStringList &notMade()
{
    static QStringList folders;
    return folders;
}

} // namespace

QStringList foldersNotMade()
{
    return notMade();
}

void noteFolderNotMade(const QString &folder)
{
    notMade().append(folder);
}

} // namespace vuq
