// The control channel of end-to-end runs: text lines that plug, unplug and feed devices.
#include "simbus.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace hidsim {

namespace {

// A tail with no newline that grows past this many bytes is thrown away, which bounds memory when
// a writer never ends its line.
constexpr size_t kMaxLine = 1024;

// fifo is the channel, wake is a pipe whose write end stopControl uses to end serve, and created
// says the FIFO was made here and must be removed on stop.
struct Listener
{
    std::thread thread;
    int fifo = -1;
    int wake[2] = { -1, -1 };
    std::string path;
    bool created = false;
};

// Guards g_listener, so at most one listener runs and start and stop do not overlap.
std::mutex g_listenerMutex;
Listener *g_listener = nullptr;

// Runs on the listener thread until the wake pipe turns readable or poll fails with anything but
// EINTR; bytes collect in pending and each complete line is applied in order.
void serve(Listener *l)
{
    std::string pending;
    char buf[512];
    for (;;) {
        pollfd fds[2] = { { l->fifo, POLLIN, 0 }, { l->wake[0], POLLIN, 0 } };
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // A stop request wins over FIFO data that is still waiting.
        if (fds[1].revents)
            return;
        // The FIFO is non-blocking, so a read with nothing to give returns -1 and the loop polls
        // again.
        const ssize_t n = read(l->fifo, buf, sizeof buf);
        if (n <= 0)
            continue;
        pending.append(buf, size_t(n));
        // Every line in one read is applied; whatever follows the last newline waits for the next
        // read.
        for (size_t nl; (nl = pending.find('\n')) != std::string::npos;) {
            const std::string line = pending.substr(0, nl);
            pending.erase(0, nl + 1);
            const std::string error = applyControlLine(line);
            if (!error.empty())
                std::fprintf(stderr, "hidsim control: %s\n", error.c_str());
        }
        // Checked after lines are taken out, so only the unfinished tail counts toward kMaxLine.
        if (pending.size() > kMaxLine) {
            std::fprintf(stderr, "hidsim control: line too long, dropped\n");
            pending.clear();
        }
    }
}

} // namespace

// Returns an empty string on success or for a blank line, else a message: "stall k1 250 3" stalls
// k1's writes for 250 ms over 3 calls, while "mute k1" leaves count at -1.
std::string applyControlLine(const std::string &line)
{
    static const char *const usage = "usage: plug <id> | unplug <id> | input <id> <hex report> | mute <id> [count]"
                                     " | failwrites <id> [count] | failreads <id> [count] | stall <id> <ms> [count]"
                                     " | clearfaults <id>";
    std::istringstream in(line);
    std::string verb, id, argument, extra;
    in >> verb >> id >> argument >> extra;
    if (verb.empty())
        return {};
    const bool wantsHex = verb == "input";
    const bool stall = verb == "stall";
    const bool takesCount = verb == "mute" || verb == "failwrites" || verb == "failreads";
    if (verb != "plug" && verb != "unplug" && verb != "clearfaults" && !wantsHex && !takesCount && !stall)
        return "unknown command \"" + verb
            + "\" (plug, unplug, input, mute, failwrites, failreads, stall, clearfaults)";
    if (stall) {
        // stall <id> <ms> [count]: the time comes first, the count after it.
        std::string more;
        in >> more;
        if (id.empty() || argument.empty() || !more.empty())
            return usage;
        // At most six digits keeps the later std::stoi in range.
        if (argument.size() > 6 || argument.find_first_not_of("0123456789") != std::string::npos)
            return "a stall lasts a whole number of milliseconds from 0 to 999999";
    } else if (id.empty() || (wantsHex && argument.empty()) || (!wantsHex && !takesCount && !argument.empty())
        || !extra.empty()) {
        // Reached when plug, unplug or clearfaults gets an argument, input lacks its hex, or any
        // verb has a fourth word.
        return usage;
    }
    // A fault lasts until clearfaults unless a count of affected calls is given.
    const std::string &countText = stall ? extra : argument;
    int count = -1;
    if ((takesCount || stall) && !countText.empty()) {
        if (countText.size() > 6 || countText.find_first_not_of("0123456789") != std::string::npos)
            return "a count is a whole number from 0 to 999999";
        count = std::stoi(countText);
    }
    // A std::invalid_argument from any step is turned into the returned message.
    try {
        Device dev = device(id);
        if (verb == "plug") {
            dev.plug();
        } else if (verb == "unplug") {
            dev.unplug();
        } else if (verb == "mute") {
            dev.mute(count);
        } else if (verb == "failwrites") {
            dev.failWrites(count);
        } else if (verb == "failreads") {
            dev.failReads(count);
        } else if (stall) {
            dev.stallWrites(std::chrono::milliseconds(std::stoi(argument)), count);
        } else if (verb == "clearfaults") {
            dev.clearFaults();
        } else {
            Bytes bytes;
            if (!fromHex(argument, &bytes) || bytes.empty() || bytes.size() > size_t(kReportSize))
                return "an input report is 1 to 64 bytes in hexadecimal digits";
            dev.inject(bytes);
        }
    } catch (const std::invalid_argument &e) {
        return e.what();
    }
    return {};
}

bool startControl(const std::string &path, std::string *error)
{
    auto failWith = [&](const std::string &text) {
        if (error)
            *error = text;
        return false;
    };
    // Held through the whole start, so another caller sees g_listener only once it is fully set
    // up.
    std::lock_guard<std::mutex> lock(g_listenerMutex);
    if (g_listener)
        return failWith("the control channel is already listening on " + g_listener->path);

    auto l = std::make_unique<Listener>();
    l->path = path;
    struct stat st;
    // lstat does not follow a link, so a symbolic link at path is refused as not a FIFO.
    if (lstat(path.c_str(), &st) == 0) {
        if (!S_ISFIFO(st.st_mode))
            return failWith(path + " exists and is not a FIFO");
    } else if (mkfifo(path.c_str(), 0600) == 0) {
        l->created = true;
    } else {
        return failWith("cannot create the FIFO " + path + ": " + std::strerror(errno));
    }
    // Opened for reading and writing, so the channel never sees end-of-file between writers.
    l->fifo = open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (l->fifo < 0 || pipe2(l->wake, O_CLOEXEC) != 0) {
        // errno is read first, before close or unlink can change it.
        const std::string reason = std::strerror(errno);
        if (l->fifo >= 0)
            close(l->fifo);
        if (l->created)
            unlink(path.c_str());
        return failWith("cannot open " + path + ": " + reason);
    }
    l->thread = std::thread(serve, l.get());
    // The unique_ptr frees the listener on every earlier failure; ownership passes to g_listener
    // only once the thread is running.
    g_listener = l.release();
    return true;
}

void stopControl()
{
    std::lock_guard<std::mutex> lock(g_listenerMutex);
    if (!g_listener)
        return;
    Listener *l = g_listener;
    g_listener = nullptr;
    // Any byte wakes serve; the mutex stays held through the join, so a startControl that runs at
    // the same time waits until the FIFO is closed and unlinked.
    const char stop = 1;
    if (write(l->wake[1], &stop, 1) != 1)
        std::fprintf(stderr, "hidsim control: cannot wake the listener\n");
    l->thread.join();
    close(l->fifo);
    close(l->wake[0]);
    close(l->wake[1]);
    // A FIFO that existed before startControl is left in place.
    if (l->created)
        unlink(l->path.c_str());
    delete l;
}

} // namespace hidsim
