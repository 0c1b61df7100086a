// The device nodes of the simulated bus as empty files in a folder of their own, so that a program that watches
// /dev for hidraw nodes (inotify) sees simulated devices come and go: its watch on "/dev" is put on that folder.
#include "simbus.h"

#include <dlfcn.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

namespace hidsim {

namespace {

// Both guarded by the bus lock.
std::string g_nodeFolder;
std::set<std::string> g_nodes;

std::string nodeName(const std::string &path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void removeNodeFolder()
{
    Bus &b = bus();
    std::lock_guard<std::mutex> lock(b.mutex);
    for (const std::string &name : g_nodes)
        ::unlink((g_nodeFolder + '/' + name).c_str());
    g_nodes.clear();
    if (!g_nodeFolder.empty())
        ::rmdir(g_nodeFolder.c_str());
    g_nodeFolder.clear();
}

// The folder, made on first use; empty when it cannot be made.
std::string nodeFolder()
{
    Bus &b = bus();
    std::lock_guard<std::mutex> lock(b.mutex);
    if (g_nodeFolder.empty()) {
        const char *tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/hidsim-nodes-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            return std::string();
        g_nodeFolder = pattern;
        std::atexit(removeNodeFolder);
        b.syncNodes();
    }
    return g_nodeFolder;
}

} // namespace

void Bus::syncNodes()
{
    if (g_nodeFolder.empty())
        return;
    std::set<std::string> now;
    for (const auto &dev : devices) {
        if (dev->plugged) {
            for (const SimInterface &i : dev->interfaces)
                now.insert(nodeName(i.path));
        }
    }
    for (const std::string &name : g_nodes) {
        if (!now.count(name))
            ::unlink((g_nodeFolder + '/' + name).c_str());
    }
    for (const std::string &name : now) {
        if (g_nodes.count(name))
            continue;
        if (FILE *file = std::fopen((g_nodeFolder + '/' + name).c_str(), "w"))
            std::fclose(file);
    }
    g_nodes = now;
}

} // namespace hidsim

extern "C" int inotify_add_watch(int fd, const char *path, uint32_t mask)
{
    using Real = int (*)(int, const char *, uint32_t);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "inotify_add_watch"));
    if (path && std::strcmp(path, "/dev") == 0) {
        const std::string folder = hidsim::nodeFolder();
        if (!folder.empty())
            return real(fd, folder.c_str(), mask);
    }
    return real(fd, path, mask);
}
