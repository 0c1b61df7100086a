// The Linux side: SIGXFSZ ignored; SIGTERM, SIGINT and SIGHUP written as one byte each into a pipe whose read end a
// socket notifier watches on the GUI thread (the handler does nothing else, which is all a handler may safely do).
#include "platform/terminationsignals.h"

#include "base/logging.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vuq {

namespace {

constexpr int kTerminationSignals[] = { SIGTERM, SIGINT, SIGHUP };

// Made once and never closed: the handler may run at any moment until the process is gone.
int s_readEnd = -1;
volatile sig_atomic_t s_writeEnd = -1;

extern "C" void onTerminationSignal(int number)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    // The pipe does not block: when it is full, requests enough are already waiting in it.
    if (::write(s_writeEnd, &byte, 1) < 0) { }
    errno = saved;
}

QString signalName(int number)
{
    switch (number) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    default:
        return QStringLiteral("signal %1").arg(number);
    }
}

} // namespace

void TerminationSignals::catchEarly()
{
    if (s_readEnd >= 0)
        return;
    // A write that would pass the limit then fails with EFBIG, so its writer can tell it and keep the old file.
    ::signal(SIGXFSZ, SIG_IGN);

    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(lcPlatform) << "the program cannot end in order on a request of the system:" << std::strerror(errno);
        return;
    }
    s_readEnd = ends[0];
    s_writeEnd = ends[1];

    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // Calls of other threads that the signal lands in go on; a wait that cannot go on fails with EINTR, which
    // those threads already take as no failure.
    action.sa_flags = SA_RESTART;
    for (int number : kTerminationSignals) {
        // One that the program was started with ignored stays so: `nohup` keeps it running when its terminal closes.
        struct sigaction before;
        if (::sigaction(number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        if (::sigaction(number, &action, nullptr) != 0)
            qCWarning(lcPlatform) << "not caught:" << signalName(number) << std::strerror(errno);
    }
}

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    catchEarly();
    if (s_readEnd < 0)
        return;
    m_notifier = new QSocketNotifier(s_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::takeRequests);
}

TerminationSignals::~TerminationSignals() = default;

void TerminationSignals::takeRequests()
{
    unsigned char bytes[16];
    ssize_t count;
    while ((count = ::read(s_readEnd, bytes, sizeof bytes)) > 0 || (count < 0 && errno == EINTR)) {
        for (ssize_t i = 0; i < count; ++i) {
            const QString what = signalName(bytes[i]);
            if (m_asked) {
                qCInfo(lcPlatform) << what << "while the program already ends";
                continue;
            }
            m_asked = true;
            qCInfo(lcPlatform) << what << "asks the program to end";
            emit terminationAsked(what);
        }
    }
}

} // namespace vuq
