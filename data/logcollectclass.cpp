#include "data/logcollectclass.h"

#include "base/logging.h"
#include "base/safepath.h"
#include "data/brokenfile.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cerrno>
#include <cstring>

namespace {

// The longest time stamp: a four-digit year, two-digit month and day.
constexpr int kLongestStamp = 21;
// Read back from the end of a file to see whether it ends with the line of a full file.
constexpr int kTailBytes = 256;

// The program's log (the one opened last), for those that point the user to it.
struct ProgramLog
{
    std::mutex lock;
    const LogCollectClass *owner = nullptr;
    QString path;
    LogCollectClass::State state = LogCollectClass::State::NotOpened;
};

ProgramLog &programLog()
{
    static ProgramLog log;
    return log;
}

} // namespace

LogCollectClass::LogCollectClass(QObject *parent)
    : QObject(parent)
    , m_clock([] { return QDateTime::currentDateTime(); })
{
}

LogCollectClass::~LogCollectClass()
{
    if (file)
        std::fclose(file);
    ProgramLog &log = programLog();
    std::lock_guard<std::mutex> guard(log.lock);
    if (log.owner == this) {
        log.owner = nullptr;
        log.path.clear();
        log.state = State::NotOpened;
    }
}

void LogCollectClass::setClock(std::function<QDateTime()> clock)
{
    m_clock = std::move(clock);
}

void LogCollectClass::setMostBytes(qint64 bytes)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_mostBytes = bytes;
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

QByteArray LogCollectClass::fullLineText(qint64 mostBytes)
{
    return "The daily log is full (" + QByteArray::number(mostBytes)
        + " bytes): no more lines are written to this file";
}

QString LogCollectClass::openedFilePath()
{
    ProgramLog &log = programLog();
    std::lock_guard<std::mutex> guard(log.lock);
    return log.path;
}

LogCollectClass::State LogCollectClass::state()
{
    ProgramLog &log = programLog();
    std::lock_guard<std::mutex> guard(log.lock);
    return log.state;
}

void LogCollectClass::publishState(State state, const QString &path)
{
    ProgramLog &log = programLog();
    std::lock_guard<std::mutex> guard(log.lock);
    // Only the log that was opened last is the program's; one opened now becomes it.
    if (path.isEmpty() && log.owner != this)
        return;
    log.owner = this;
    log.state = state;
    if (!path.isEmpty())
        log.path = path;
}

bool LogCollectClass::endsWithFullLine()
{
    const QByteArray text = fullLineText(m_mostBytes) + '\n';
    if (m_size < text.size())
        return false;
    QByteArray tail(int(qMin<qint64>(m_size, kTailBytes)), '\0');
    const bool read = std::fseek(file, -long(tail.size()), SEEK_END) == 0
        && std::fread(tail.data(), 1, size_t(tail.size()), file) == size_t(tail.size());
    // A stream that was read from is positioned again before it is written to.
    std::fseek(file, 0, SEEK_END);
    return read && tail.endsWith(text);
}

int LogCollectClass::openLogFile(const char *folder, int enable)
{
    if (enable == 1) {
        // Setting a file aside logs it: that happens before the lock is taken, since the line may come back here.
        FILE *opened = nullptr;
        const QString name = fileNameFor(m_clock().date());
        QByteArray path;
        if (folder && *folder) {
            path = QByteArray(folder) + '/' + QFile::encodeName(name);
            // Only a regular file is appended to: a FIFO there would hold every line once its buffer is full.
            const QString pathName = QFile::decodeName(path);
            vuq::setAsideIfNotRegular(pathName, m_clock());
            if (vuq::isRegularOrMissing(pathName))
                opened = std::fopen(path.constData(), "ab+");
            // The log is the user's alone.
            if (opened) {
                QFile::setPermissions(QFile::decodeName(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
                // Each line goes to the file in one write, which a line cut short can be taken back from.
                std::setvbuf(opened, nullptr, _IONBF, 0);
            }
        }
        if (!opened) {
            std::fputs("The file can not be opened.\n", stdout);
            std::fflush(stdout);
            return OpenFailed;
        }
        std::lock_guard<std::mutex> guard(m_lock);
        if (file)
            std::fclose(file);
        file = opened;
        m_writeFailed = false;
        m_size = std::fseek(file, 0, SEEK_END) == 0 ? qMax<qint64>(0, std::ftell(file)) : 0;
        // A file that an earlier start of the day filled takes no more lines; one that it filled without saying so
        // (an older version) is told once.
        const bool toldFull = endsWithFullLine();
        m_full = toldFull || m_size + kLongestStamp + fullLineText(m_mostBytes).size() + 1 > m_mostBytes;
        if (m_full && !toldFull)
            writeFullLine();
        publishState(m_full ? State::Full : State::Writing, QFileInfo(QFile::decodeName(path)).absoluteFilePath());
        enabled = enable;
        return 0;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    enabled = enable;
    return 0;
}

bool LogCollectClass::writeWhole(const QByteArray &line)
{
    const size_t written = std::fwrite(line.constData(), 1, size_t(line.size()), file);
    if (written == size_t(line.size()) && std::fflush(file) == 0) {
        m_size += qint64(written);
        return true;
    }
    // Part of the line may have reached the file (a full disk, the size the system allows a file): it goes again, so
    // that the next line does not run on from a cut one.
    const int error = errno;
    QFile cut;
    if (!cut.open(fileno(file), QIODevice::ReadWrite, QFileDevice::DontCloseHandle) || !cut.resize(m_size))
        m_size = std::fseek(file, 0, SEEK_END) == 0 ? qMax<qint64>(0, std::ftell(file)) : m_size;
    std::clearerr(file);
    errno = error;
    return false;
}

void LogCollectClass::writeFullLine()
{
    m_full = true;
    writeWhole(stampFor(m_clock()) + fullLineText(m_mostBytes) + '\n');
}

void LogCollectClass::writeLogLine(const char *text)
{
    bool failedNow = false;
    int error = 0;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (enabled == 0 || !file || m_full)
            return;
        const QByteArray stamp = stampFor(m_clock());
        QByteArray line = stamp;
        line += text ? text : "";
        line += '\n';
        // Room is kept for the line that says the file is full, whatever the date it is written on.
        const qint64 fullLineSize = kLongestStamp + fullLineText(m_mostBytes).size() + 1;
        if (m_size + line.size() + fullLineSize > m_mostBytes) {
            writeFullLine();
            publishState(State::Full);
            return;
        }
        const bool written = writeWhole(line);
        // A full disk or a lost file would fail every line: said once, and again once lines are written again.
        error = errno;
        failedNow = !written && !m_writeFailed;
        if (written == m_writeFailed)
            publishState(written ? State::Writing : State::Failing);
        m_writeFailed = !written;
    }
    if (failedNow)
        qCWarning(lcApp) << "the daily log could not be written:" << std::strerror(error);
}

namespace vuq {

QString milestoneText(const QString &event, const QDateTime &when)
{
    return QStringLiteral("********************--------------------") + event
        + QLocale::system().toString(when, QStringLiteral("yyyy/MM/dd hh:mm:ss ddd"));
}

QString oneLogLine(const QString &text)
{
    QString line;
    line.reserve(text.size());
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (code == '\n')
            line += QLatin1String("\\n");
        else if (code == '\r')
            line += QLatin1String("\\r");
        else if (code == '\t')
            line += QLatin1String("\\t");
        else if (c.category() == QChar::Other_Control)
            line += QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'));
        else if (c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph)
            line += QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
        else
            line += c;
    }
    return line;
}

} // namespace vuq
