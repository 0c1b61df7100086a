#include "data/logcollectclass.h"

#include "base/logging.h"
#include "base/safepath.h"
#include "data/brokenfile.h"

#include <QFile>
#include <QLocale>
#include <QMutex>

#include <cerrno>
#include <cstring>

LogCollectClass::LogCollectClass(QObject *parent)
    : QObject(parent)
    , m_clock([] { return QDateTime::currentDateTime(); })
{
}

LogCollectClass::~LogCollectClass()
{
    if (file)
        std::fclose(file);
}

void LogCollectClass::setClock(std::function<QDateTime()> clock)
{
    m_clock = std::move(clock);
}

QString LogCollectClass::fileNameFor(const QDate &date)
{
    return QStringLiteral("%1-%2-%3_Log.txt").arg(date.year()).arg(date.month()).arg(date.day());
}

QByteArray LogCollectClass::stampFor(const QDateTime &when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    return QStringLiteral("%1-%2-%3 %4:%5:%6__")
        .arg(d.year())
        .arg(d.month())
        .arg(d.day())
        .arg(t.hour(), 2, 10, QLatin1Char('0'))
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.second(), 2, 10, QLatin1Char('0'))
        .toLatin1();
}

namespace {

QMutex &openedNameLock()
{
    static QMutex lock;
    return lock;
}

// Guarded by openedNameLock().
QString &openedName()
{
    static QString name;
    return name;
}

} // namespace

QString LogCollectClass::openedFileName()
{
    QMutexLocker locker(&openedNameLock());
    return openedName();
}

int LogCollectClass::openLogFile(const char *folder, int enable)
{
    if (enable == 1) {
        FILE *opened = nullptr;
        const QString name = fileNameFor(m_clock().date());
        if (folder && *folder) {
            const QByteArray path = QByteArray(folder) + '/' + QFile::encodeName(name);
            // Only a regular file is appended to: a FIFO there would hold every line once its buffer is full.
            const QString pathName = QFile::decodeName(path);
            vuq::setAsideIfNotRegular(pathName, m_clock());
            if (vuq::isRegularOrMissing(pathName))
                opened = std::fopen(path.constData(), "ab+");
            // The log is the user's alone.
            if (opened)
                QFile::setPermissions(QFile::decodeName(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        if (!opened) {
            std::fputs("The file can not be opened.\n", stdout);
            std::fflush(stdout);
            return OpenFailed;
        }
        if (file)
            std::fclose(file);
        file = opened;
        QMutexLocker locker(&openedNameLock());
        openedName() = name;
    }
    enabled = enable;
    return 0;
}

void LogCollectClass::writeLogLine(const char *text)
{
    if (enabled == 0 || !file)
        return;
    QByteArray line = stampFor(m_clock());
    line += text ? text : "";
    line += '\n';
    const bool written
        = std::fwrite(line.constData(), 1, size_t(line.size()), file) == size_t(line.size()) && std::fflush(file) == 0;
    // A full disk or a lost file would fail every line: said once, and again once lines are written again.
    if (!written && !m_writeFailed)
        qCWarning(lcApp) << "the daily log could not be written:" << std::strerror(errno);
    m_writeFailed = !written;
}

namespace vuq {

QString milestoneText(const QString &event, const QDateTime &when)
{
    return QStringLiteral("********************--------------------") + event
        + QLocale::system().toString(when, QStringLiteral("yyyy/MM/dd hh:mm:ss ddd"));
}

} // namespace vuq
