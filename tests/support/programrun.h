// The built program run as a separate process in a private home, optionally against simulated devices.
#pragma once

#include <QProcess>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace vuqtest {

// A private user: home, XDG folders and temporary folder below one temporary root. Several
// processes started on one ProgramHome see each other as the same user's instances.
class ProgramHome
{
public:
    ProgramHome();

    QString root() const { return m_dir.path(); }
    QProcessEnvironment environment() const;
    // "<XDG data>/VuqGamingKeyboard", the program's application-data folder.
    QString appDataDir() const;
    QString userIniPath() const;
    QString autoStartEntryPath() const;
    // Every line of the daily log files, oldest file first.
    QStringList logLines() const;
    // Waits until the log holds `count` lines containing text; false after timeoutMs.
    bool waitForLog(const QString &text, int count = 1, int timeoutMs = 60000) const;

private:
    QTemporaryDir m_dir;
};

// The reports in a simulator write log, as lower-case hex, in the order the devices received them.
QStringList loggedReports(const QString &writeLog);

// One run of the built program; killed when it is still running at destruction.
class ProgramRun
{
public:
    explicit ProgramRun(const ProgramHome &home);
    ~ProgramRun();

    // Devices from a scenario file through the preload simulator; a control FIFO and a write log
    // when given (see sim/README.md).
    void useSimulator(const QString &scenario, const QString &control = QString(), const QString &writeLog = QString());
    // Holds the program's first write of a file whose temporary's name contains `match` just before its rename:
    // "held" comes through the FIFO `held`, and the write goes on once something is written to the FIFO `go` (see
    // tests/holdrename/holdrename.cpp).
    void holdFirstRename(const QString &match, const QString &held, const QString &go);
    // On the X server of DISPLAY instead of the offscreen platform.
    void useX11();
    // As a user starts it: without the logging rules that send the debug lines to standard error.
    void withoutLoggingRules();
    // Under a limit on the size of the files it writes (RLIMIT_FSIZE, soft and hard, as `prlimit --fsize`). The
    // program gets SIGXFSZ as this process has it: at its default, a write past the limit would end the program.
    void underFileSizeLimit(qint64 bytes);
    void start(const QStringList &args = QStringList());
    // Waits for the end; the exit code, or -1 when it did not end in time or crashed.
    int waitForExit(int timeoutMs = 60000);
    void kill();
    // Everything written to standard error so far.
    QString errorOutput();

    QProcess process;

private:
    QProcessEnvironment m_env;
    QString m_stderr;
    qint64 m_fileSizeLimit = -1;
};

} // namespace vuqtest
