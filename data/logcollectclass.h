// The daily log file: milestones of the program and device-information failures.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <cstdio>
#include <functional>
#include <mutex>

// One append-only file per day of start, "<folder>/<y>-<m>-<d>_Log.txt" with the date
// without leading zeros. Each line is "<y>-<m>-<d> hh:mm:ss__<text>\n" and is flushed at
// once, so a crash loses nothing. Lines may come from several threads; each is written whole.
//
// A file stops growing at kMostBytes: the line that would pass it is replaced by fullLineText(), and
// every later line of the file is dropped, also those of a later start on the same day.
class LogCollectClass : public QObject
{
    Q_OBJECT
public:
    static constexpr int OpenFailed = 201;
    // The daily logs' folder in the program's data folder.
    static constexpr char FolderName[] = "LogCollect";
    // The most one day's file holds, its last line included. A normal day writes far less (a few
    // hundred KB with a device that never answers, asked again all day long).
    static constexpr qint64 kMostBytes = 8 * 1024 * 1024;

    // What became of the lines handed to the program's log (the one opened last).
    enum class State {
        NotOpened, // no file could be opened: lines are dropped
        Writing, // lines are written to openedFilePath()
        Full, // the file holds kMostBytes: lines are dropped
        Failing, // the last line could not be written (a full disk): lines are lost until one is written again
    };

    explicit LogCollectClass(QObject *parent = nullptr);
    ~LogCollectClass() override;

    // Only an enable of exactly 1 opens the file; returns 0, or OpenFailed when the file
    // cannot be opened (the log then stays disabled).
    [[nodiscard]] int openLogFile(const char *folder, int enable);
    // Appends one line; dropped while the log is disabled or has no file.
    void writeLogLine(const char *text);

    // The local clock for file names and time stamps (the current time unless set).
    void setClock(std::function<QDateTime()> clock);
    // The size at which the file stops growing, kMostBytes unless set; for tests. Set before opening.
    void setMostBytes(qint64 bytes);

    // "<y>-<m>-<d>_Log.txt" for the given date.
    static QString fileNameFor(const QDate &date);
    // The full path of the file the program's log appends to (named after the day it was opened, which a program
    // that runs past midnight has left); empty while none is open.
    static QString openedFilePath();
    static State state();
    // "<y>-<m>-<d> hh:mm:ss__" for the given time.
    static QByteArray stampFor(const QDateTime &when);
    // The text of a full file's last line, for a file of at most `mostBytes`.
    static QByteArray fullLineText(qint64 mostBytes);

private:
    // Whether the file already ends with the line of a full file (one of an earlier start).
    bool endsWithFullLine();
    // Writes the line and counts what reached the file; whether all of it did.
    bool writeWhole(const QByteArray &line);
    // Ends the file with the line that says it is full; nothing is written to it after.
    void writeFullLine();
    void publishState(State state, const QString &path = QString());

    int enabled = 0;
    FILE *file = nullptr;
    std::function<QDateTime()> m_clock;
    // Guards what follows, and the order of the lines in the file.
    std::mutex m_lock;
    qint64 m_mostBytes = kMostBytes;
    qint64 m_size = 0;
    bool m_full = false;
    bool m_writeFailed = false;
};

namespace vuq {

// Event texts of the milestone lines.
inline const char MilestoneStartLog[] = "Start collect log:";
inline const char MilestoneMainInit[] = "Into DMainWidget INIT:";
inline const char MilestoneMainInitEnd[] = "END DMainWidget INIT:";
inline const char MilestoneStopLog[] = "*** Stop collect log:";

// A milestone line's text: "********************--------------------" + event + the local
// time as "yyyy/MM/dd hh:mm:ss ddd" (ddd the system locale's short day name), no separators.
QString milestoneText(const QString &event, const QDateTime &when = QDateTime::currentDateTime());

// A text on one line of the log whatever it holds (a model name a device sent, say): its control characters and
// line separators written as escapes ("\n", "\r", "\t", "\x1b", "\u2028"); everything else as it is.
QString oneLogLine(const QString &text);

} // namespace vuq
