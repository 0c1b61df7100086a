#include "data/builtinfile.h"

#include "base/logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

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
    m_dir = std::make_unique<QTemporaryDir>();
    const QString copy = m_dir->filePath(name);
    if (!m_dir->isValid() || !QFile::copy(QString::fromLatin1(BuiltInConfigDir) + name, copy)) {
        qCWarning(lcXml) << "cannot copy the built-in file" << name << "to" << m_dir->path();
        return;
    }
    m_path = QFile::encodeName(copy);
}

BuiltInFile::~BuiltInFile() = default;

} // namespace vuq
