/*
 * Writes a crash report from a fatal-signal handler: the signal number and name, the process ID
 * and a backtrace, in a file named after the local time, after which the signal is raised again so
 * that its default action ends the process. installCrashReport fills file-level globals beforehand
 * (the encoded folder without trailing slashes, the UTC offset and an alternate stack), and the
 * handler only reads them. The handler builds the folder, the name and every number by hand and
 * writes through raw descriptors, with no allocation, formatting or time-zone calls.
 */
#include "platform/crashreport.h"

#include "base/logging.h"

#include <QFile>

#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vuq {

namespace {

constexpr int kFatalSignals[] = { SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT };
constexpr int kMaxFrames = 64;
constexpr size_t kPathSize = 4096;
// sizeof counts the terminating zero, so this is 24.
constexpr size_t kNameSize = sizeof("yyyy_MM_dd_hh_mm_ss.dmp");

// Prepared at installation: the folder in the local 8-bit encoding and the local time's offset.
char g_folder[kPathSize];
size_t g_folderLength = 0;
// Taken once at installation, so a report's time uses the offset in force then, not at the crash.
long g_utcOffsetSeconds = 0;
char g_alternateStack[64 * 1024];

const char *signalName(int sig)
{
    switch (sig) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "signal";
    }
}

void writeText(int fd, const char *text)
{
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(fd, text, left);
        if (n <= 0)
            return;
        text += n;
        left -= size_t(n);
    }
}

// Writes value as decimal digits, at least `width` of them, into out; returns the end.
char *putNumber(char *out, long value, int width)
{
    char digits[24];
    int n = 0;
    // The magnitude is taken in unsigned arithmetic, so even the most negative long is negated
    // without overflow.
    unsigned long v = value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    do {
        digits[n++] = char('0' + v % 10);
        v /= 10;
    } while (v > 0 && n < int(sizeof digits));
    // Digits are stored least significant first, so padding zeros go after them; 7 with width 2
    // reads back as "07".
    while (n < width && n < int(sizeof digits))
        digits[n++] = '0';
    if (value < 0)
        *out++ = '-';
    while (n > 0)
        *out++ = digits[--n];
    *out = '\0';
    // The result points at the terminating zero, so the next character written replaces it.
    return out;
}

// Civil date of a day count since 1970-01-01 (Howard Hinnant's algorithm); no library calls.
void civilFromDays(long days, long &year, int &month, int &day)
{
    // Day 0 gives era 4, doe 135080, yoe 369, doy 306 and mp 10, hence day 1, month 1 and year 369
    // + 1600 + 1 = 1970.
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long doe = days - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = yoe + era * 400 + (month <= 2 ? 1 : 0);
}

// "yyyy_MM_dd_hh_mm_ss.dmp" of the current local time.
void reportName(char *out)
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const long local = long(now.tv_sec) + g_utcOffsetSeconds;
    long days = local / 86400;
    // Division truncates toward zero: local −1 gives days 0 and seconds −1, corrected to day −1
    // and 86399, that is 23:59:59 on the day before.
    long seconds = local % 86400;
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    long year = 0;
    int month = 0;
    int day = 0;
    civilFromDays(days, year, month, day);
    out = putNumber(out, year, 4);
    *out++ = '_';
    out = putNumber(out, month, 2);
    *out++ = '_';
    out = putNumber(out, day, 2);
    *out++ = '_';
    out = putNumber(out, seconds / 3600, 2);
    *out++ = '_';
    out = putNumber(out, seconds / 60 % 60, 2);
    *out++ = '_';
    out = putNumber(out, seconds % 60, 2);
    std::memcpy(out, ".dmp", 5);
}

// mkdir of every component of the folder; existing ones are left alone.
void makeFolder()
{
    char path[kPathSize];
    std::memcpy(path, g_folder, g_folderLength + 1);
    // Starting at 1 keeps a leading slash from making an empty path; each slash and the final zero
    // end a prefix, so "/a/b" makes "/a", then "/a/b". mkdir failures, existing folders among
    // them, are ignored.
    for (size_t i = 1; i <= g_folderLength; ++i) {
        if (path[i] == '/' || path[i] == '\0') {
            const char keep = path[i];
            path[i] = '\0';
            ::mkdir(path, 0700);
            path[i] = keep;
        }
    }
}

void writeReport(int sig)
{
    // A zero length means installCrashReport never stored a folder.
    if (g_folderLength == 0)
        return;
    makeFolder();
    char name[kNameSize + 8];
    reportName(name);
    char path[kPathSize + kNameSize + 2];
    std::memcpy(path, g_folder, g_folderLength);
    path[g_folderLength] = '/';
    std::memcpy(path + g_folderLength + 1, name, std::strlen(name) + 1);

    // O_TRUNC makes a report of the same second replace the earlier one.
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    char number[24];
    writeText(fd, "VuqGamingKeyboard crash report\nsignal: ");
    putNumber(number, sig, 1);
    writeText(fd, number);
    writeText(fd, " (");
    writeText(fd, signalName(sig));
    writeText(fd, ")\nprocess: ");
    putNumber(number, long(::getpid()), 1);
    writeText(fd, number);
    writeText(fd, "\nbacktrace:\n");
    void *frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    ::backtrace_symbols_fd(frames, count, fd);
    ::close(fd);
}

// SA_NODEFER lets the signal raised here be delivered inside the handler, and the default action
// is already back in place.
void onFatalSignal(int sig)
{
    writeReport(sig);
    // The handler was installed with SA_RESETHAND: the default action ends the process now.
    ::raise(sig);
}

} // namespace

bool installCrashReport(const QString &dumpFolder)
{
    const QByteArray folder = QFile::encodeName(dumpFolder);
    // An empty name or one without room for its terminating zero in g_folder is refused.
    if (folder.isEmpty() || size_t(folder.size()) >= kPathSize) {
        qCWarning(lcPlatform) << "crash reports are off: unusable folder" << dumpFolder;
        return false;
    }
    std::memcpy(g_folder, folder.constData(), size_t(folder.size()) + 1);
    g_folderLength = size_t(folder.size());
    // A lone "/" is kept, and writeReport then adds exactly one separator.
    while (g_folderLength > 1 && g_folder[g_folderLength - 1] == '/')
        g_folder[--g_folderLength] = '\0';

    const time_t now = ::time(nullptr);
    tm local {};
    ::localtime_r(&now, &local);
    g_utcOffsetSeconds = local.tm_gmtoff;

    // The first backtrace() loads the unwinder, which allocates: do it now, not in the handler.
    void *frame[1];
    ::backtrace(frame, 1);

    // A stack overflow leaves no stack for the handler: give it its own.
    stack_t stack {};
    stack.ss_sp = g_alternateStack;
    stack.ss_size = sizeof g_alternateStack;
    ::sigaltstack(&stack, nullptr);

    struct sigaction action
    {
    };
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_NODEFER | SA_ONSTACK;
    bool ok = true;
    for (int sig : kFatalSignals)
        ok = ::sigaction(sig, &action, nullptr) == 0 && ok;
    if (!ok)
        qCWarning(lcPlatform) << "crash report handler not installed for every signal";
    return ok;
}

} // namespace vuq
