// File changes from inotify on the file's folder, read without blocking when asked.
#include "platform/filechangewatch.h"

#include "base/logging.h"

#include <QFile>
#include <QFileInfo>

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vuq {

namespace {

constexpr uint32_t kChanges = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM
    | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;

} // namespace

struct FileChangeWatch::Notices
{
    int fd = -1;
    QByteArray name; // the file's name in its folder
};

FileChangeWatch::FileChangeWatch()
    : m_notices(new Notices)
{
}

FileChangeWatch::~FileChangeWatch()
{
    if (m_notices->fd >= 0)
        ::close(m_notices->fd);
    delete m_notices;
}

bool FileChangeWatch::watch(const QString &path)
{
    if (m_notices->fd >= 0)
        ::close(m_notices->fd);
    m_notices->fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    const QFileInfo file(path);
    m_notices->name = QFile::encodeName(file.fileName());
    if (m_notices->fd < 0
        || ::inotify_add_watch(m_notices->fd, QFile::encodeName(file.absolutePath()).constData(), kChanges) < 0) {
        qCInfo(lcHid) << "changes of" << path << "are noticed by looking at the file:" << std::strerror(errno);
        if (m_notices->fd >= 0)
            ::close(m_notices->fd);
        m_notices->fd = -1;
        return false;
    }
    return true;
}

bool FileChangeWatch::isWatching() const
{
    return m_notices->fd >= 0;
}

bool FileChangeWatch::takeChanged()
{
    if (m_notices->fd < 0)
        return true;
    bool changed = false;
    bool watchGone = false;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t length = ::read(m_notices->fd, buffer, sizeof buffer);
        if (length < 0 && errno == EINTR)
            continue;
        if (length <= 0)
            break; // EAGAIN: nothing more
        for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            // Notices about the folder itself (moved, deleted, too many notices) count as changes of the file.
            if (event->len == 0 || (event->mask & IN_Q_OVERFLOW)
                || std::strcmp(event->name, m_notices->name.constData()) == 0)
                changed = true;
            // A deleted or moved folder ends the watch (the kernel drops it, or it follows the moved folder): from
            // then on the file's time and size tell its changes.
            if (event->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF))
                watchGone = true;
            at += ssize_t(sizeof(inotify_event)) + event->len;
        }
    }
    if (watchGone) {
        ::close(m_notices->fd);
        m_notices->fd = -1;
    }
    return changed;
}

} // namespace vuq
