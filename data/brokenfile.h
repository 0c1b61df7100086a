// A file of the program's that exists but does not parse is set aside, never silently kept in the way.
#pragma once

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QString>

namespace vuq {

// Tells whoever shows notices to the user that a file was set aside. One object for the whole program.
class BrokenFileNotifier : public QObject
{
    Q_OBJECT
public:
    static BrokenFileNotifier *instance();

    // Files set aside while nobody listened (before the main window was built), as (original, set-aside path);
    // each is handed out once.
    QList<QPair<QString, QString>> takeUnheard();
    // Announces a file set aside, or keeps it for takeUnheard when nobody listens yet.
    void announce(const QString &original, const QString &setAsidePath);

Q_SIGNALS:
    // `original` did not parse and now lies at `setAsidePath`; a fresh file takes its place as at a first start.
    void fileSetAside(const QString &original, const QString &setAsidePath);

private:
    QMutex m_lock;
    QList<QPair<QString, QString>> m_unheard;
};

// "<path>.broken-<yyyyMMdd-HHmmss>" for the given time.
QString brokenFileName(const QString &path, const QDateTime &when);
// brokenFileName, or with "-2", "-3", ... after it when that name is taken (a link to nothing counts as taken too),
// so that two breakages within one second keep both files.
QString freeBrokenFileName(const QString &path, const QDateTime &when);

// When something other than a regular file lies at `path` (see fileKind: a folder, a FIFO, a socket, a device node,
// a link to one of them, or a link to nothing), the program must not open it. The entry itself is renamed to
// brokenFileName (a link is renamed, never its target; nothing is opened or written through), logged and announced like
// a broken file, so that a fresh file takes its place. Returns the new path, or an empty text when a regular file or
// nothing lies there, or when the entry could not be renamed (logged: it then stays, and isRegularOrMissing(path) stays
// false).
QString setAsideIfNotRegular(const QString &path, const QDateTime &when = QDateTime::currentDateTime());

// When something other than a regular file lies at `path` (setAsideIfNotRegular, first), or when the XML file at
// `path` exists but does not parse, or is refused unparsed as too large or too deeply nested
// (see loadXmlFile): logs the file with the parser's error, row and column,
// renames it to brokenFileName (never deletes it), announces it through BrokenFileNotifier and returns the new
// path. Returns an empty text when the file is missing or parses, or when it could not be renamed (logged).
QString setAsideIfBroken(const QString &path, const QDateTime &when = QDateTime::currentDateTime());

// The same for a file of any kind that is not a regular file or is larger than maxBytes (the settings INI): set aside
// unread and announced.
QString setAsideIfLarger(const QString &path, qint64 maxBytes, const QDateTime &when = QDateTime::currentDateTime());

// Sets aside the regular file at path unread (a settings file the reader must not read), logging why ("the file
// <path> is not read: <reason>"), and announces it. Returns the new path, or an empty text when it could not be
// renamed (logged).
QString setAsideUnread(
    const QString &path, const QString &reason, const QDateTime &when = QDateTime::currentDateTime());

// The path to hand QSettings for one of the program's INI files, after setAsideIfLarger: the path itself when a
// regular file or nothing lies there now. When an entry that may not be opened stays in place, the folder it lies
// in instead: QSettings opens no folder as a file, so it reads nothing, fails every write (status AccessError) and
// never touches the entry.
QString settingsFilePath(const QString &path, qint64 maxBytes);

} // namespace vuq
