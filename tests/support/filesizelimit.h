// A disk that is all but full, for tests: files of this process cannot grow past a size while the limit lives.
#pragma once

#include <QtGlobal>

#include <sys/resource.h>

namespace vuqtest {

// Sets the process's file-size limit (RLIMIT_FSIZE) and ignores SIGXFSZ: a write past the size then fails with an
// error ("File too large"), as on a full disk, whoever runs the test (root writes into a read-only folder anyway).
// The old limit and handler come back when it goes.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isSet() const { return m_set; }

private:
    rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
    bool m_set = false;
};

} // namespace vuqtest
