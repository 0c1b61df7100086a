/*
 * File and environment helpers for tests. They find fixtures and copy them into temporary folders,
 * read and write whole files, and lay out FIFOs, folders, device nodes and symbolic links where a
 * regular file is expected. File type is checked through stat. UnusableTemporaryFolder points
 * TMPDIR at a regular file for its lifetime and restores the old value afterwards. colourOverWhite
 * renders a styled probe on a white widget and samples its centre. require stops the run when
 * set-up fails.
 */
#include "testsupport.h"

#include <cstring>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QCoreApplication>
#include <QImage>
#include <QScrollArea>
#include <QWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vuqtest {

QString fixturePath(const QString &relative)
{
    return QDir(QStringLiteral(VUQ_TEST_FIXTURES_DIR)).filePath(relative);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

bool makeNonRegular(const QString &path, const QString &kind, QString *target)
{
    // For path /t/a.xml and kind "link to fifo", the FIFO is made at /t/elsewhere/a.xml and
    // /t/a.xml becomes a link to it. mid(8) strips the eight characters of "link to ".
    const QString elsewhere = QFileInfo(path).path() + QStringLiteral("/elsewhere");
    const bool linked = kind.startsWith(QLatin1String("link to "));
    const QString made = linked ? elsewhere + QLatin1Char('/') + QFileInfo(path).fileName() : path;
    const QString what = linked ? kind.mid(8) : kind;
    // This creates the elsewhere folder for a link, or path's own folder otherwise.
    if (!QDir().mkpath(QFileInfo(made).path()))
        return false;
    const QByteArray local = QFile::encodeName(made);
    bool ok = false;
    // An unknown kind, or "nothing" without a link, leaves ok false.
    if (what == QLatin1String("fifo"))
        ok = ::mkfifo(local.constData(), 0600) == 0;
    else if (what == QLatin1String("folder"))
        ok = QDir().mkdir(made);
    else if (what == QLatin1String("node"))
        ok = ::mknod(local.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    else if (linked && what == QLatin1String("nothing"))
        ok = true; // the link points where nothing is
    if (!ok)
        return false;
    // target is filled before the link is made, so it names the made path even when linking then
    // fails.
    if (target)
        *target = made;
    return !linked || QFile::link(made, path);
}

namespace {

mode_t fileType(const QString &path)
{
    struct stat info
    {
    };
    // stat follows links and a failed call yields 0, so a missing path or a dangling link matches
    // no type.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

} // namespace

bool isFifo(const QString &path)
{
    return fileType(path) == S_IFIFO;
}

bool isCharDevice(const QString &path)
{
    return fileType(path) == S_IFCHR;
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    // A short write also counts as failure.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

QString copyFixture(const QString &relative, const QTemporaryDir &dir, const QString &name)
{
    const QString target = dir.filePath(name.isEmpty() ? QFileInfo(relative).fileName() : name);
    // QFile::copy will not overwrite an existing file, so an earlier copy is removed first.
    QFile::remove(target);
    if (!QFile::copy(fixturePath(relative), target))
        return QString();
    // The copy is made owner read-write, whatever mode the fixture had.
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

QString binDir()
{
    return QCoreApplication::applicationDirPath();
}

SupportHidInfo supportEntry(const char *vid, const char *pid)
{
    SupportHidInfo info {};
    // The struct starts zeroed and at most size minus one characters are copied, so each field
    // keeps a terminating zero even when the text is too long.
    std::strncpy(info.Vid, vid, sizeof info.Vid - 1);
    std::strncpy(info.Pid, pid, sizeof info.Pid - 1);
    return info;
}

// m_blocker is worked out from the temporary folder in force before TMPDIR changes. m_hadValue
// lets the destructor tell an unset TMPDIR from an empty one.
UnusableTemporaryFolder::UnusableTemporaryFolder()
    : m_oldValue(qgetenv("TMPDIR"))
    , m_hadValue(qEnvironmentVariableIsSet("TMPDIR"))
    , m_blocker(QDir(QDir::tempPath()).filePath(QStringLiteral("not-a-folder")))
{
    require(
        writeFile(m_blocker, QByteArray("a file where a folder would be\n")), "the file below the temporary folder");
    qputenv("TMPDIR", QFile::encodeName(m_blocker));
}

UnusableTemporaryFolder::~UnusableTemporaryFolder()
{
    if (m_hadValue)
        qputenv("TMPDIR", m_oldValue);
    else
        qunsetenv("TMPDIR");
    QFile::remove(m_blocker);
}

bool UnusableTemporaryFolder::isSet() const
{
    // This tries to make a real temporary folder; one that does get made is removed as it goes out
    // of scope.
    return !QTemporaryDir().isValid();
}

QColor colourOverWhite(const QString &objectName, const QString &styleSheet, bool scrollArea)
{
    QWidget white;
    white.setObjectName(QStringLiteral("white"));
    white.setStyleSheet(QStringLiteral("QWidget#white{background-color: rgb(255, 255, 255);}"));
    white.resize(40, 40);
    QWidget *probe = scrollArea ? new QScrollArea(&white) : new QWidget(&white);
    probe->setObjectName(objectName);
    probe->setAttribute(Qt::WA_StyledBackground);
    probe->setStyleSheet(styleSheet);
    probe->resize(40, 40);
    // Grabbing the parent renders the probe over the white ground, and (20, 20) is the centre of
    // both 40 by 40 widgets. The probe is a child of white and is deleted with it.
    return white.grab().toImage().pixelColor(20, 20);
}

void require(bool ok, const char *step)
{
    if (!ok)
        qFatal("test set-up failed: %s", step);
}

} // namespace vuqtest
