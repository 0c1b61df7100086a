// Tells whether a file may have changed, from the kernel's change notices: asking costs no look-up of the file.
#pragma once

#include <QString>

namespace vuq {

// Watches one file through its folder, so that a file replaced by a rename, deleted or created again is
// followed too. Lives on one thread.
class FileChangeWatch
{
public:
    FileChangeWatch();
    ~FileChangeWatch();
    FileChangeWatch(const FileChangeWatch &) = delete;
    FileChangeWatch &operator=(const FileChangeWatch &) = delete;

    // Starts watching this file instead of the last one; false when it cannot be watched (no folder, no
    // notices left), and the caller then looks at the file itself.
    bool watch(const QString &path);
    bool isWatching() const;
    // Whether a change of the file was noticed since the last call or since watch(); never blocks. A change
    // made before the call returns is always seen.
    bool takeChanged();

private:
    struct Notices;
    Notices *m_notices = nullptr;
};

} // namespace vuq
