// Starts a program and reports how long it took to map its first top-level window on the X display, and the CPU
// time the program had used by then:
//   vuq-startupwatch [--timeout SECONDS] [--user NAME] -- program [args...]
// Prints "<wall ms> <cpu ms>" and ends the program (SIGTERM) once the window is mapped. The clock starts just
// before the program is started; the watcher listens on the root window before that, so no map is missed.
// --user starts the program as that user (the watcher must run as root), in the same process, so its CPU time is
// the program's own. The program's output goes to /dev/null, so the one line printed is the watcher's.
#include <X11/Xlib.h>

#include <grp.h>
#include <pwd.h>
#include <fcntl.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int g_childPipe[2] = {-1, -1};

void onChild(int)
{
    const int saved = errno;
    const char c = 0;
    (void)!write(g_childPipe[1], &c, 1);
    errno = saved;
}

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// User and system time of the whole process (all its threads), from /proc/<pid>/stat.
double cpuMs(pid_t pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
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
    return (utime + stime) * 1e3 / sysconf(_SC_CLK_TCK);
}

} // namespace

int main(int argc, char **argv)
{
    int timeoutS = 30;
    const char *user = nullptr;
    int arg = 1;
    while (arg + 1 < argc && argv[arg][0] == '-' && std::strcmp(argv[arg], "--") != 0) {
        if (std::strcmp(argv[arg], "--timeout") == 0)
            timeoutS = std::atoi(argv[arg + 1]);
        else if (std::strcmp(argv[arg], "--user") == 0)
            user = argv[arg + 1];
        else
            break;
        arg += 2;
    }
    if (arg < argc && std::strcmp(argv[arg], "--") == 0)
        ++arg;
    if (arg >= argc) {
        std::fprintf(stderr, "usage: %s [--timeout SECONDS] -- program [args...]\n", argv[0]);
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
    struct sigaction action{};
    action.sa_handler = onChild;
    sigaction(SIGCHLD, &action, nullptr);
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
            if (event.type == MapNotify && !event.xmap.override_redirect)
                mapped = nowMs();
        }
        if (mapped >= 0)
            break;
        const double left = deadline - nowMs();
        int status = 0;
        if (left <= 0 || waitpid(child, &status, WNOHANG) == child)
            break;
        // Wakes for an X event, the program's end or the deadline.
        pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {g_childPipe[0], POLLIN, 0}};
        if (poll(fds, 2, static_cast<int>(left) + 1) < 0 && errno != EINTR)
            break;
    }
    const double cpu = mapped >= 0 ? cpuMs(child) : -1;
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    XCloseDisplay(display);
    if (mapped < 0) {
        std::fprintf(stderr, "no window was mapped\n");
        return 1;
    }
    std::printf("%.1f %.1f\n", mapped - start, cpu);
    return 0;
}
