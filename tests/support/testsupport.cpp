#include "testsupport.h"

#include <cstring>

#include <QCoreApplication>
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

QString copyFixture(const QString &relative, const QTemporaryDir &dir, const QString &name)
{
    const QString target = dir.filePath(name.isEmpty() ? QFileInfo(relative).fileName() : name);
    QFile::remove(target);
    if (!QFile::copy(fixturePath(relative), target))
        return QString();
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
    std::strncpy(info.Vid, vid, sizeof info.Vid - 1);
    std::strncpy(info.Pid, pid, sizeof info.Pid - 1);
    return info;
}

void require(bool ok, const char *step)
{
    if (!ok)
        qFatal("test set-up failed: %s", step);
}

} // namespace vuqtest
