// Starts a program and reports how long it took to map its first top-level window on the X display, and the CPU
// time the program had used by then:
//   vuq-startupwatch [--timeout SECONDS] [--user NAME] [--new-ipc] [--class NAME] [--min-size WxH] [--verbose]
//                    -- program [args...]
// Prints "<wall ms> <cpu ms>" and ends the program (SIGTERM) once the window is mapped. The clock starts just
// before the program is started; the watcher listens on the root window before that, so no map is missed.
// --class counts only a window whose WM_CLASS (instance or class) is that name, --min-size only one at least that
// large, so that a splash, a tooltip or a message box is not taken for the main window; --verbose names every
// window mapped on stderr. --new-ipc starts the program in an IPC namespace of its own (as root), so that a
// single-instance check through System V shared memory (ckb-next's) sees no other run on the machine.
// A program that has not ended 2 seconds after SIGTERM is killed, so the watcher never hangs on it.
// --user starts the program as that user (the watcher must run as root), in the same process, so its CPU time is
// the program's own. The program's output goes to /dev/null, so the one line printed is the watcher's.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <sched.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int g_childPipe[2] = { -1, -1 };

void onChild(int)
{
    const int saved = errno;
    const char c = 0;
    (void)!write(g_childPipe[1], &c, 1);
    errno = saved;
}

double nowMs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// User and system time of one /proc stat file, in clock ticks; -1 when it cannot be read.
long long statTicks(const char *path)
{
    FILE *f = std::fopen(path, "r");
    if (!f)
        return -1;
    char buf[4096];
    const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    buf[n] = 0;
    // The command name is in parentheses and may hold spaces: the fields after the last ')' are plain.
    const char *p = std::strrchr(buf, ')');
    if (!p)
        return -1;
    unsigned long utime = 0, stime = 0;
    // Fields 3..13 precede utime (14) and stime (15).
    if (std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2)
        return -1;
    return static_cast<long long>(utime + stime);
}

// CPU time of the whole process, all its threads. The living threads count to the nanosecond (their schedstat);
// threads that already ended count in clock ticks (the process's total less the living threads' ticks).
double cpuMs(pid_t pid)
{
    const double msPerTick = 1e3 / sysconf(_SC_CLK_TCK);
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
    const long long processTicks = statTicks(path);
    if (processTicks < 0)
        return -1;
    std::snprintf(path, sizeof path, "/proc/%d/task", static_cast<int>(pid));
    DIR *tasks = opendir(path);
    if (!tasks)
        return processTicks * msPerTick;
    double livingMs = 0;
    long long livingTicks = 0;
    while (const dirent *task = readdir(tasks)) {
        if (task->d_name[0] == '.')
            continue;
        char taskPath[512];
        std::snprintf(taskPath, sizeof taskPath, "/proc/%d/task/%s/schedstat", static_cast<int>(pid), task->d_name);
        FILE *f = std::fopen(taskPath, "r");
        unsigned long long onCpuNs = 0;
        const bool scheduled = f && std::fscanf(f, "%llu", &onCpuNs) == 1;
        if (f)
            std::fclose(f);
        std::snprintf(taskPath, sizeof taskPath, "/proc/%d/task/%s/stat", static_cast<int>(pid), task->d_name);
        const long long ticks = statTicks(taskPath);
        if (!scheduled || ticks < 0) {
            closedir(tasks);
            return processTicks * msPerTick;
        }
        livingMs += onCpuNs / 1e6;
        livingTicks += ticks;
    }
    closedir(tasks);
    return livingMs + std::max(0LL, processTicks - livingTicks) * msPerTick;
}

// A window can be gone by the time it is asked about: such errors are expected and ignored.
int ignoreXError(Display *, XErrorEvent *)
{
    return 0;
}

struct MappedWindow
{
    char instance[128] = "";
    char windowClass[128] = "";
    int width = 0;
    int height = 0;
};

MappedWindow describe(Display *display, Window window)
{
    MappedWindow described;
    XClassHint hint {};
    if (XGetClassHint(display, window, &hint)) {
        std::snprintf(described.instance, sizeof described.instance, "%s", hint.res_name ? hint.res_name : "");
        std::snprintf(described.windowClass, sizeof described.windowClass, "%s", hint.res_class ? hint.res_class : "");
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    XWindowAttributes attributes {};
    if (XGetWindowAttributes(display, window, &attributes)) {
        described.width = attributes.width;
        described.height = attributes.height;
    }
    return described;
}

} // namespace

int main(int argc, char **argv)
{
    int timeoutS = 30;
    const char *user = nullptr;
    const char *wantedClass = nullptr;
    int minWidth = 0;
    int minHeight = 0;
    bool verbose = false;
    bool newIpc = false;
    int arg = 1;
    while (arg + 1 < argc && argv[arg][0] == '-' && std::strcmp(argv[arg], "--") != 0) {
        if (std::strcmp(argv[arg], "--timeout") == 0)
            timeoutS = std::atoi(argv[arg + 1]);
        else if (std::strcmp(argv[arg], "--user") == 0)
            user = argv[arg + 1];
        else if (std::strcmp(argv[arg], "--class") == 0)
            wantedClass = argv[arg + 1];
        else if (std::strcmp(argv[arg], "--min-size") == 0)
            std::sscanf(argv[arg + 1], "%dx%d", &minWidth, &minHeight);
        else if (std::strcmp(argv[arg], "--verbose") == 0 || std::strcmp(argv[arg], "--new-ipc") == 0) {
            (argv[arg][2] == 'v' ? verbose : newIpc) = true;
            ++arg;
            continue;
        } else
            break;
        arg += 2;
    }
    if (arg < argc && std::strcmp(argv[arg], "--") == 0)
        ++arg;
    if (arg >= argc) {
        std::fprintf(stderr,
            "usage: %s [--timeout SECONDS] [--user NAME] [--new-ipc] [--class NAME] [--min-size WxH] [--verbose] -- "
            "program [args...]\n",
            argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 2;
    }
    const passwd *account = user ? getpwnam(user) : nullptr;
    if (user && !account) {
        std::fprintf(stderr, "no user %s\n", user);
        return 2;
    }
    if (pipe2(g_childPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("pipe");
        return 2;
    }
    struct sigaction action
    {
    };
    action.sa_handler = onChild;
    sigaction(SIGCHLD, &action, nullptr);
    XSetErrorHandler(ignoreXError);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        const int devNull = open("/dev/null", O_RDWR);
        if (devNull >= 0) {
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
        }
        if (newIpc && unshare(CLONE_NEWIPC) != 0) {
            std::perror("unshare");
            _exit(127);
        }
        if (account
            && (initgroups(account->pw_name, account->pw_gid) != 0 || setgid(account->pw_gid) != 0
                || setuid(account->pw_uid) != 0)) {
            std::perror("switching user");
            _exit(127);
        }
        execvp(argv[arg], argv + arg);
        std::perror("exec");
        _exit(127);
    }
    if (child < 0) {
        std::perror("fork");
        return 2;
    }

    const double deadline = start + timeoutS * 1e3;
    double mapped = -1;
    while (mapped < 0) {
        while (mapped < 0 && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect)
                continue;
            const double at = nowMs();
            const MappedWindow window = describe(display, event.xmap.window);
            if (verbose)
                std::fprintf(stderr, "%.1f ms: mapped %s/%s %dx%d\n", at - start, window.instance, window.windowClass,
                    window.width, window.height);
            const bool classMatches = !wantedClass || strcasecmp(window.instance, wantedClass) == 0
                || strcasecmp(window.windowClass, wantedClass) == 0;
            if (classMatches && window.width >= minWidth && window.height >= minHeight)
                mapped = at;
        }
        if (mapped >= 0)
            break;
        const double left = deadline - nowMs();
        int status = 0;
        if (left <= 0 || waitpid(child, &status, WNOHANG) == child)
            break;
        // Wakes for an X event, the program's end or the deadline.
        pollfd fds[2] = { { ConnectionNumber(display), POLLIN, 0 }, { g_childPipe[0], POLLIN, 0 } };
        if (poll(fds, 2, static_cast<int>(left) + 1) < 0 && errno != EINTR)
            break;
    }
    const double cpu = mapped >= 0 ? cpuMs(child) : -1;
    kill(child, SIGTERM);
    int status = 0;
    constexpr double kTermGraceMs = 2000;
    const double termDeadline = nowMs() + kTermGraceMs;
    while (waitpid(child, &status, WNOHANG) == 0) {
        const double left = termDeadline - nowMs();
        if (left <= 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
        pollfd childEnd = { g_childPipe[0], POLLIN, 0 };
        if (poll(&childEnd, 1, static_cast<int>(left) + 1) > 0) {
            char drained[16];
            while (read(g_childPipe[0], drained, sizeof drained) > 0) { }
        }
    }
    XCloseDisplay(display);
    if (mapped < 0) {
        std::fprintf(stderr, "no window was mapped\n");
        return 1;
    }
    std::printf("%.1f %.1f\n", mapped - start, cpu);
    return 0;
}
