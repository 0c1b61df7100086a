// Interposes on rename(2) (LD_PRELOAD) to hold the real program's first write of a file between its last check and
// its rename: the write's temporary is whole and read back, the old file still in place. The program tells the
// test through the FIFO VUQ_HOLD_HELD ("held") and goes on once the test writes to the FIFO VUQ_HOLD_GO. Only a
// rename whose source name contains VUQ_HOLD_MATCH is held, and only the first.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

int openRetrying(const char *path, int flags)
{
    int fd = -1;
    do {
        fd = ::open(path, flags);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

void hold()
{
    const char *held = std::getenv("VUQ_HOLD_HELD");
    const char *go = std::getenv("VUQ_HOLD_GO");
    if (!held || !go)
        return;
    const int out = openRetrying(held, O_WRONLY);
    if (out >= 0) {
        while (::write(out, "held\n", 5) < 0 && errno == EINTR) {
        }
        ::close(out);
    }
    const int in = openRetrying(go, O_RDONLY);
    if (in < 0)
        return;
    char byte = 0;
    while (::read(in, &byte, 1) < 0 && errno == EINTR) {
    }
    ::close(in);
}

} // namespace

extern "C" int rename(const char *from, const char *to)
{
    using Rename = int (*)(const char *, const char *);
    static Rename real = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
    static bool done = false;
    const char *match = std::getenv("VUQ_HOLD_MATCH");
    if (!done && match && from && std::strstr(from, match)) {
        done = true;
        const int saved = errno;
        hold();
        errno = saved;
    }
    return real(from, to);
}
