// The whole-file writer on POSIX calls: O_EXCL temporary, checked writes, fsync, read back, rename.
#include "platform/wholefilewriter.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vuq {

namespace {

// With a leading dot and the target's name before it and kRandomLetters letters after it, the
// marker makes up every temporary name, and isOwnTemporaryOf builds the same prefix to recognise
// one.
const char kMark[] = ".vuq-write-";
constexpr int kRandomLetters = 12;
// Names tried before the write gives up (each taken name is another write's, or a leftover).
constexpr int kNameAttempts = 32;

// A function-local static, so the hook exists before its first use; setStepHook replaces it, and
// step does nothing while it is empty.
std::function<void(WholeFileWriter::Step)> &stepHook()
{
    static std::function<void(WholeFileWriter::Step)> hook;
    return hook;
}

void step(WholeFileWriter::Step at)
{
    if (stepHook())
        stepHook()(at);
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool fail(QString *reason, const QString &why)
{
    if (reason)
        *reason = why;
    return false;
}

// Writes all of bytes to fd, each call checked. The system's error number, or 0.
int writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        // A short write moves data forward and shrinks size, and the loop writes the rest; EINTR
        // repeats the same call.
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A write of zero bytes would loop forever, so it is reported as EIO.
        if (written == 0)
            return EIO;
        data += written;
        size -= written;
    }
    return 0;
}

// Whether the file at fd holds exactly bytes.
int readsBack(const QByteArray &path, const QByteArray &bytes, bool *same)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // The buffer is one byte longer than expected so that a longer file shows up: with 10 bytes
    // expected and a 12-byte file, total reaches 11 and same is false.
    QByteArray read(bytes.size() + 1, Qt::Uninitialized);
    qint64 total = 0;
    int error = 0;
    while (total < read.size()) {
        const ssize_t got = ::read(fd, read.data() + total, size_t(read.size() - total));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            break;
        }
        if (got == 0)
            break;
        total += got;
    }
    ::close(fd);
    *same = error == 0 && total == bytes.size() && std::memcmp(read.constData(), bytes.constData(), size_t(total)) == 0;
    return error;
}

qint64 milliseconds(const struct timespec &time)
{
    // Truncates to whole milliseconds: 5 s and 999999999 ns gives 5999.
    return qint64(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
}

} // namespace

// The path comes back unchanged unless it is a symbolic link; a link is resolved by realpath, so
// the write replaces the file it leads to, not the link. An empty result means realpath failed, as
// for a link to nothing.
QString WholeFileWriter::replacedFile(const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    struct stat info = {};
    if (::lstat(encoded.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char resolved[PATH_MAX];
    if (!::realpath(encoded.constData(), resolved))
        return QString();
    return QFile::decodeName(resolved);
}

// Matches temporaries of any target: a dot, at least one character, the marker, then exactly
// kRandomLetters letters or digits.
bool WholeFileWriter::isOwnTemporary(const QString &fileName)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\..+\\.vuq-write-[A-Za-z0-9]{%1}$").arg(kRandomLetters));
    return pattern.match(fileName).hasMatch();
}

// The size check stops a longer name that starts with the same prefix from counting as this
// target's temporary.
bool WholeFileWriter::isOwnTemporaryOf(const QString &fileName, const QString &targetName)
{
    const QString start = QLatin1Char('.') + targetName + QLatin1String(kMark);
    return isOwnTemporary(fileName) && fileName.startsWith(start) && fileName.size() == start.size() + kRandomLetters;
}

void WholeFileWriter::setStepHook(std::function<void(Step)> hook)
{
    stepHook() = std::move(hook);
}

bool WholeFileWriter::write(const QString &path, const QByteArray &bytes, QString *reason)
{
    const QString target = replacedFile(path);
    if (target.isEmpty())
        return fail(reason, QStringLiteral("it is a link to nothing"));
    const QByteArray targetName = QFile::encodeName(target);
    struct stat old = {};
    // Only ENOENT means a new file; any other stat failure ends the write before anything is
    // created.
    const bool existed = ::stat(targetName.constData(), &old) == 0;
    if (!existed && errno != ENOENT)
        return fail(reason, systemReason(errno));
    if (existed && !S_ISREG(old.st_mode))
        return fail(reason, QStringLiteral("it is not a regular file"));
    // A file the user made read-only keeps what it holds.
    if (existed && ::access(targetName.constData(), W_OK) != 0)
        return fail(reason, systemReason(errno == EROFS ? EROFS : EACCES));

    const QFileInfo info(target);
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray temporary;
    int fd = -1;
    // O_EXCL makes open fail with EEXIST rather than reuse an existing file, so a taken name only
    // moves on to a fresh random name, and any other error ends the write.
    for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
        QString name = info.absolutePath() + QLatin1String("/.") + info.fileName() + QLatin1String(kMark);
        for (int i = 0; i < kRandomLetters; ++i)
            name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof(letters) - 1))]);
        temporary = QFile::encodeName(name);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd < 0 && errno != EEXIST)
            return fail(reason, systemReason(errno));
    }
    // All kNameAttempts names were taken.
    if (fd < 0)
        return fail(reason, systemReason(EEXIST));
    step(Step::TemporaryMade);

    // From here on a failure removes the temporary, which is this write's alone.
    const auto failed = [&](int error) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.constData());
        return fail(reason, systemReason(error));
    };
    // The bytes go out in two halves so the step hook can see a half-written temporary; for an
    // empty or one-byte array the first half is zero bytes and writeAll returns 0 at once.
    const qint64 half = bytes.size() / 2;
    if (const int error = writeAll(fd, bytes.constData(), half))
        return failed(error);
    step(Step::HalfWritten);
    if (const int error = writeAll(fd, bytes.constData() + half, bytes.size() - half))
        return failed(error);
    // The old file's permissions, none added; a new file is the owner's alone.
    if (existed && ::fchmod(fd, old.st_mode & 07777) != 0)
        return failed(errno);
    struct stat written = {};
    // Keeps the new modification time strictly after the old one at millisecond precision, so a
    // comparison of times sees a change: with the old file at 5000 ms and the write in that same
    // millisecond, later is 5001, set as 5 s and 1000000 ns, with UTIME_OMIT leaving the access
    // time alone.
    if (existed && ::fstat(fd, &written) == 0 && milliseconds(written.st_mtim) <= milliseconds(old.st_mtim)) {
        const qint64 later = milliseconds(old.st_mtim) + 1;
        const struct timespec times[2] = { { 0, UTIME_OMIT }, { time_t(later / 1000), long(later % 1000) * 1000000 } };
        if (::futimens(fd, times) != 0)
            return failed(errno);
    }
    // The bytes reach the disk before the read back and the rename, so the name never points at
    // unflushed data.
    if (::fsync(fd) != 0)
        return failed(errno);
    const int closed = ::close(fd);
    // Reset before the check so that failed does not close the descriptor a second time.
    fd = -1;
    if (closed != 0)
        return failed(errno);
    step(Step::Flushed);

    bool same = false;
    if (const int error = readsBack(temporary, bytes, &same))
        return failed(error);
    // A mismatch has no system error number, so the temporary is removed here and a text reason is
    // given.
    if (!same) {
        ::unlink(temporary.constData());
        return fail(reason, QStringLiteral("it did not read back as written"));
    }
    step(Step::ReadBack);

    // The temporary sits in the target's own directory, so rename replaces the target in one step
    // without crossing file systems.
    if (::rename(temporary.constData(), targetName.constData()) != 0)
        return failed(errno);
    // The new name on the disk too (the file's own bytes are there already).
    const int folder = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A directory that cannot be opened is passed over; the file is already in place under its
    // name.
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    step(Step::Renamed);
    return true;
}

} // namespace vuq
