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

// When the XML file at `path` exists but does not parse, or is refused unparsed as too large or too deeply nested
// (see loadXmlFile): logs the file with the parser's error, row and column,
// renames it to brokenFileName (never deletes it), announces it through BrokenFileNotifier and returns the new
// path. Returns an empty text when the file is missing or parses, or when it could not be renamed (logged).
QString setAsideIfBroken(const QString &path, const QDateTime &when = QDateTime::currentDateTime());

// The same for a file of any kind that is larger than maxBytes (the settings INI): set aside unread and announced.
QString setAsideIfLarger(const QString &path, qint64 maxBytes, const QDateTime &when = QDateTime::currentDateTime());

} // namespace vuq
