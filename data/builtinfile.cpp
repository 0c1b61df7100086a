/*
 * Builds the local 8-bit paths of built-in files, either in the resource folder or in configDir
 * beside the program. It also picks the custom-light defaults file by the keyboard's key count.
 */
#include "data/builtinfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vuq {

QString customLightDefaultFileName(int keyNum)
{
    switch (keyNum) {
    case 34:
    case 61:
    case 68:
    case 84:
    case 98:
        return QStringLiteral("customLightDefaultConfig_%1.xml").arg(keyNum);
    default:
        return QStringLiteral("customLightDefaultConfig.xml");
    }
}

BuiltInFile::BuiltInFile(const QString &name, bool fromConfigDir, const QString &programDir)
{
    if (fromConfigDir) {
        const QString dir = programDir.isEmpty() ? QCoreApplication::applicationDirPath() : programDir;
        m_path = QFile::encodeName(QDir(dir).filePath(QStringLiteral("configDir/") + name));
        return;
    }
    // The prefix already ends in a slash, so the name is appended directly.
    m_path = QFile::encodeName(QString::fromLatin1(BuiltInConfigDir) + name);
}

bool BuiltInFile::isValid() const
{
    return QFileInfo(QFile::decodeName(m_path)).isFile();
}

} // namespace vuq
