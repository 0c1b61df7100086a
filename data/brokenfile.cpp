// Setting aside XML files that do not parse.
#include "data/brokenfile.h"

#include "base/logging.h"
#include "base/safepath.h"
#include "data/xmldocument.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaMethod>

#include <tinyxml.h>

#include <cstdio>
#include <utility>

namespace vuq {

BrokenFileNotifier *BrokenFileNotifier::instance()
{
    // A function-local static is built once, on the first call, and that initialisation is
    // thread-safe; every caller gets the same object.
    static BrokenFileNotifier notifier;
    return &notifier;
}

QList<QPair<QString, QString>> BrokenFileNotifier::takeUnheard()
{
    QMutexLocker locker(&m_lock);
    // std::exchange returns the pending list and leaves an empty one under the lock, so each pair
    // is handed out once even while announce appends from another thread.
    return std::exchange(m_unheard, {});
}

void BrokenFileNotifier::announce(const QString &original, const QString &setAsidePath)
{
    // With no slot connected to the signal, the pair is queued for takeUnheard; otherwise it is
    // emitted, outside the lock.
    if (!isSignalConnected(QMetaMethod::fromSignal(&BrokenFileNotifier::fileSetAside))) {
        QMutexLocker locker(&m_lock);
        m_unheard.append({ original, setAsidePath });
        return;
    }
    emit fileSetAside(original, setAsidePath);
}

QString brokenFileName(const QString &path, const QDateTime &when)
{
    return path + QStringLiteral(".broken-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

QString freeBrokenFileName(const QString &path, const QDateTime &when)
{
    QString target = brokenFileName(path, when);
    // Numbering starts at 2 and rises while the name is taken. The symlink test is needed because
    // exists() follows the link and is false for a link to nothing.
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = brokenFileName(path, when) + QLatin1Char('-') + QString::number(n);
    return target;
}

namespace {

// Renames the file to a free brokenFileName (never deletes it) and announces it.
QString setAside(const QString &path, const QDateTime &when)
{
    const QString target = freeBrokenFileName(path, when);
    // Only the entry itself moves (a link, never its target); QFile::rename would copy what it cannot rename.
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) != 0) {
        qCWarning(lcXml).noquote() << "the broken file" << path << "could not be set aside as" << target;
        return QString();
    }
    qCWarning(lcXml).noquote() << "the broken file" << path << "was set aside as" << target
                               << "and a fresh one takes its place";
    BrokenFileNotifier::instance()->announce(path, target);
    return target;
}

} // namespace

QString setAsideIfNotRegular(const QString &path, const QDateTime &when)
{
    // An empty path, a regular file or a missing entry returns an empty text without touching
    // anything.
    if (path.isEmpty() || fileKind(path) != FileKind::Other)
        return QString();
    const QFileInfo info(path);
    QString what = QStringLiteral("a special file");
    // The dangling-link test comes first because exists() is false for it; isDir would follow a
    // link, but links are caught by the earlier branches.
    if (info.isSymLink() && !info.exists())
        what = QStringLiteral("a link to nothing");
    else if (info.isSymLink())
        what = QStringLiteral("a link to something other than a regular file");
    else if (info.isDir())
        what = QStringLiteral("a folder");
    qCWarning(lcXml).noquote() << "the file" << path << "is not read: it is not a regular file but" << what;
    const QString aside = setAside(path, when);
    if (aside.isEmpty())
        qCWarning(lcXml).noquote() << "the program does not use" << path << "while it stays";
    return aside;
}

QString setAsideIfBroken(const QString &path, const QDateTime &when)
{
    if (path.isEmpty())
        return QString();
    // A non-regular entry is handled before any open, so no FIFO or device is ever read.
    if (fileKind(path) == FileKind::Other)
        return setAsideIfNotRegular(path, when);
    if (!QFileInfo(path).isFile())
        return QString();
    // A file too large or too deeply nested is refused before it is parsed: it counts as broken.
    TiXmlDocument doc;
    QString refusal;
    // A load that succeeds leaves the file in place. A non-empty refusal means the file was never
    // parsed, so it is set aside with no row or column.
    if (loadXmlFile(path, doc, &refusal))
        return QString();
    if (!refusal.isEmpty())
        return setAside(path, when);
    // A failed load with no parser error is reported as having no root element.
    const QString error = doc.Error() ? QString::fromUtf8(doc.ErrorDesc()) : QStringLiteral("no root element");
    int row = doc.ErrorRow();
    int column = doc.ErrorCol();
    // For the text "a\nbc", row = 1 + 1 = 2 and column = 4 - (1 + 1) + 1 = 3, the place just after
    // the last character.
    if (row <= 0) {
        // The parser names no place when the text ends too early (a file cut off): the place is the file's end.
        QFile file(path);
        const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        row = text.count('\n') + 1;
        column = text.size() - (text.lastIndexOf('\n') + 1) + 1;
    }
    qCWarning(lcXml).noquote() << "the file" << path << "does not parse:" << error << "at row" << row << "column"
                               << column;
    return setAside(path, when);
}

QString setAsideIfLarger(const QString &path, qint64 maxBytes, const QDateTime &when)
{
    if (!path.isEmpty() && fileKind(path) == FileKind::Other)
        return setAsideIfNotRegular(path, when);
    const QFileInfo info(path);
    // A file exactly maxBytes long is kept; one byte more sets it aside.
    if (path.isEmpty() || !info.isFile() || info.size() <= maxBytes)
        return QString();
    return setAsideUnread(
        path, QStringLiteral("it is larger than %1 bytes (%2)").arg(maxBytes).arg(info.size()), when);
}

QString setAsideUnread(const QString &path, const QString &reason, const QDateTime &when)
{
    qCWarning(lcXml).noquote() << "the file" << path << "is not read:" << reason;
    return setAside(path, when);
}

QString settingsFilePath(const QString &path, qint64 maxBytes)
{
    // The result is not needed: the entry is checked again. A set-aside file leaves the path
    // missing, so the path itself is returned. An entry that could not be renamed makes this
    // return its folder instead.
    setAsideIfLarger(path, maxBytes);
    return isRegularOrMissing(path) ? path : QFileInfo(path).absolutePath();
}

} // namespace vuq
