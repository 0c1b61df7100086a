// The daily log file: milestones of the program and device-information failures.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdio>
#include <functional>

// One append-only file per day of start, "<folder>/<y>-<m>-<d>_Log.txt" with the date
// without leading zeros. Each line is "<y>-<m>-<d> hh:mm:ss__<text>\n" and is flushed at
// once, so a crash loses nothing. Lines may come from several threads: each is handed to
// the C stream in one call, whose own lock keeps it whole.
class LogCollectClass : public QObject
{
    Q_OBJECT
public:
    static constexpr int OpenFailed = 201;
    // The daily logs' folder in the program's data folder.
    static constexpr char FolderName[] = "LogCollect";

    explicit LogCollectClass(QObject *parent = nullptr);
    ~LogCollectClass() override;

    // Only an enable of exactly 1 opens the file; returns 0, or OpenFailed when the file
    // cannot be opened (the log then stays disabled).
    [[nodiscard]] int openLogFile(const char *folder, int enable);
    // Appends one line; dropped while the log is disabled or has no file.
    void writeLogLine(const char *text);

    // The local clock for file names and time stamps (the current time unless set).
    void setClock(std::function<QDateTime()> clock);

    // "<y>-<m>-<d>_Log.txt" for the given date.
    static QString fileNameFor(const QDate &date);
    // The name of the file the program's log appends to (named after the day it was opened, which a program that
    // runs past midnight has left); empty while none is open.
    static QString openedFileName();
    // "<y>-<m>-<d> hh:mm:ss__" for the given time.
    static QByteArray stampFor(const QDateTime &when);

private:
    int enabled = 0;
    FILE *file = nullptr;
    std::function<QDateTime()> m_clock;
    std::atomic<bool> m_writeFailed { false };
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

} // namespace vuq
