/*
 * Runs the program as a child process inside a throwaway home and lets tests watch it. ProgramHome
 * makes the folder tree and builds an environment that points every XDG folder into it, with an
 * offscreen display and debug logging rules. It also knows where the program keeps its data,
 * settings, autostart entry and logs, and it polls those logs. ProgramRun copies that environment
 * when it is constructed, so the use, with and under calls must come before start. A program still
 * running when ProgramRun is destroyed is killed. loggedReports reads a simulator write log.
 */
#include "programrun.h"

#include "testsupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

namespace vuqtest {

namespace {
const char kProgram[] = "VuqGamingKeyboard";
constexpr int kPollMs = 50;
} // namespace

ProgramHome::ProgramHome()
{
    const QDir root(m_dir.path());
    // The runtime folder is made owner-only, as the XDG base directory rules require.
    for (const char *sub : { "home", "config", "data", "runtime", "cache", "tmp" })
        root.mkpath(QString::fromLatin1(sub));
    QFile::setPermissions(
        root.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QProcessEnvironment ProgramHome::environment() const
{
    const QDir root(m_dir.path());
    // Starts from this process's environment and overrides only the keys listed.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), root.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("TMPDIR"), root.filePath(QStringLiteral("tmp")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:verify_asan_link_order=0"));
    // The tests follow the program by its debug lines, which reach standard error only when asked for.
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("app.*.debug=true;app.hid.report.debug=false"));
    // An inherited preload or scenario is dropped; useSimulator adds them back when asked.
    env.remove(QStringLiteral("LD_PRELOAD"));
    env.remove(QStringLiteral("HIDSIM_SCENARIO"));
    return env;
}

QString ProgramHome::appDataDir() const
{
    // This matches the data folder that environment() sets: root/data/VuqGamingKeyboard.
    return QDir(m_dir.path()).filePath(QStringLiteral("data/%1").arg(QLatin1String(kProgram)));
}

QString ProgramHome::userIniPath() const
{
    return appDataDir() + QStringLiteral("/UserConfig/DulvexConfig.ini");
}

QString ProgramHome::autoStartEntryPath() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("config/autostart/%1.desktop").arg(QLatin1String(kProgram)));
}

QStringList ProgramHome::logLines() const
{
    const QDir logs(appDataDir() + QStringLiteral("/LogCollect"));
    QStringList lines;
    // Time order, reversed, puts the oldest file first, so lines come in the order they were
    // written; empty lines are skipped.
    for (const QString &file :
        logs.entryList({ QStringLiteral("*_Log.txt") }, QDir::Files, QDir::Time | QDir::Reversed))
        lines += QString::fromUtf8(readFile(logs.filePath(file))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines;
}

bool ProgramHome::waitForLog(const QString &text, int count, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    // Every log file is reread on each poll, 50 ms apart. count is a minimum: waiting for 2 passes
    // once two lines contain the text. The count is checked before the deadline, so a timeout of 0
    // still succeeds if the lines are already there.
    while (logLines().filter(text).size() < count) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(kPollMs);
    }
    return true;
}

ProgramRun::ProgramRun(const ProgramHome &home)
    : m_env(home.environment())
{
}

ProgramRun::~ProgramRun()
{
    kill();
}

void ProgramRun::useSimulator(const QString &scenario, const QString &control, const QString &writeLog)
{
    // This replaces any preload, so call it before holdFirstRename, which appends.
    m_env.insert(QStringLiteral("LD_PRELOAD"), binDir() + QStringLiteral("/libhidsim_preload.so"));
    m_env.insert(QStringLiteral("HIDSIM_SCENARIO"), scenario);
    if (!control.isEmpty())
        m_env.insert(QStringLiteral("HIDSIM_CONTROL"), control);
    if (!writeLog.isEmpty())
        m_env.insert(QStringLiteral("HIDSIM_LOG"), writeLog);
}

void ProgramRun::holdFirstRename(const QString &match, const QString &held, const QString &go)
{
    const QString preload = binDir() + QStringLiteral("/libvuq_holdrename.so");
    const QString before = m_env.value(QStringLiteral("LD_PRELOAD"));
    // Appends with ':' to a preload set earlier, so both libraries load.
    m_env.insert(QStringLiteral("LD_PRELOAD"), before.isEmpty() ? preload : before + QLatin1Char(':') + preload);
    m_env.insert(QStringLiteral("VUQ_HOLD_MATCH"), match);
    m_env.insert(QStringLiteral("VUQ_HOLD_HELD"), held);
    m_env.insert(QStringLiteral("VUQ_HOLD_GO"), go);
}

void ProgramRun::useX11()
{
    m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
}

void ProgramRun::withoutLoggingRules()
{
    m_env.remove(QStringLiteral("QT_LOGGING_RULES"));
}

void ProgramRun::underFileSizeLimit(qint64 bytes)
{
    m_fileSizeLimit = bytes;
}

void ProgramRun::start(const QStringList &args)
{
    process.setProcessEnvironment(m_env);
    const QString program = binDir() + QLatin1Char('/') + QLatin1String(kProgram);
    // A negative value means no limit.
    if (m_fileSizeLimit >= 0) {
        // prlimit sets the limit and becomes the program (the same process).
        process.start(QStringLiteral("prlimit"),
            QStringList { QStringLiteral("--fsize=%1").arg(m_fileSizeLimit), QStringLiteral("--"), program } + args);
    } else {
        process.start(program, args);
    }
    process.waitForStarted();
}

int ProgramRun::waitForExit(int timeoutMs)
{
    // -1 stands for a timeout or a crash. A program that has already finished reports its code
    // without waiting.
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(timeoutMs))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void ProgramRun::kill()
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    // Waits after the kill so the child is reaped before the next step or destruction.
    process.waitForFinished();
}

QString ProgramRun::errorOutput()
{
    // readAllStandardError drains the buffer, so each call appends what arrived since the last
    // read and returns everything so far.
    m_stderr += QString::fromLocal8Bit(process.readAllStandardError());
    return m_stderr;
}

QStringList loggedReports(const QString &writeLog)
{
    QFile file(writeLog);
    QStringList reports;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return reports;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // Only lines with exactly three space-separated fields count, and only the third field is
        // kept.
        if (fields.size() == 3)
            reports << QString::fromLatin1(fields.at(2));
    }
    return reports;
}

} // namespace vuqtest
