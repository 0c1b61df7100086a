// Where the program's diagnostics go: every line into the daily log, only warnings and errors to the terminal.
#include "app/logrouting.h"

#include <QByteArray>

#include <cstdio>

namespace vuq {

namespace {

std::function<void(const QString &)> &dailyLogWriter()
{
    static std::function<void(const QString &)> writer;
    return writer;
}

bool &userRules()
{
    static bool rules = false;
    return rules;
}

const char *levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "debug";
    case QtInfoMsg:
        return "info";
    case QtWarningMsg:
        return "warning";
    case QtCriticalMsg:
        return "critical";
    case QtFatalMsg:
        return "fatal";
    }
    return "debug";
}

void routeMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The log writer may itself warn (a full disk): that line reaches the terminal, never the writer again.
    static thread_local bool writing = false;
    if (!writing && dailyLogWriter()) {
        writing = true;
        dailyLogWriter()(dailyLogText(type, context.category, message));
        writing = false;
    }
    if (!showsOnTerminal(type, userRules()) && !writing)
        return;
    const QByteArray line = qFormatLogMessage(type, context, message).toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace

bool showsOnTerminal(QtMsgType type, bool rules)
{
    return rules || (type != QtDebugMsg && type != QtInfoMsg);
}

QString dailyLogText(QtMsgType type, const char *category, const QString &message)
{
    return QStringLiteral("[%1] %2: %3")
        .arg(QLatin1String(levelName(type)), QLatin1String(category ? category : "default"), message);
}

void installLogRouting(std::function<void(const QString &)> dailyLog)
{
    userRules() = !qEnvironmentVariableIsEmpty("QT_LOGGING_RULES");
    dailyLogWriter() = std::move(dailyLog);
    qInstallMessageHandler(routeMessage);
}

} // namespace vuq
