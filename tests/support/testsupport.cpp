#include "testsupport.h"

#include <cstring>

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

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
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
    return white.grab().toImage().pixelColor(20, 20);
}

void require(bool ok, const char *step)
{
    if (!ok)
        qFatal("test set-up failed: %s", step);
}

} // namespace vuqtest
