// A built-in file of ":/images/configDir/" made readable by path for the XML store.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace vuq {

// The built-in files' folder in the resources.
inline const char BuiltInConfigDir[] = ":/images/configDir/";

// The custom-light defaults for a keyboard with keyNum keys: 84, 98, 68, 61
// and 34 have their own file, every other count (a model missing from the
// display list included) the base file.
QString customLightDefaultFileName(int keyNum);

// The XML store opens files by path, so a resource is first copied into a
// temporary folder that goes away with this object. With fromConfigDir the
// file is instead the one in "configDir/" beside the executable (the built-in
// setting MyselfConfig/userConfig), which users may edit.
class BuiltInFile
{
public:
    explicit BuiltInFile(const QString &name, bool fromConfigDir = false, const QString &programDir = QString());
    ~BuiltInFile();

    // The file's path in the local 8-bit encoding; empty when the copy failed.
    QByteArray path() const { return m_path; }
    bool isValid() const { return !m_path.isEmpty(); }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_path;
};

} // namespace vuq
