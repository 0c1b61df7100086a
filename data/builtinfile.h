// A built-in file of ":/images/configDir/" named by a path the XML store reads.
#pragma once

#include <QByteArray>
#include <QString>

namespace vuq {

// The built-in files' folder in the resources.
inline const char BuiltInConfigDir[] = ":/images/configDir/";

// The custom-light defaults for a keyboard with keyNum keys: 84, 98, 68, 61
// and 34 have their own file, every other count (a model missing from the
// display list included) the base file.
QString customLightDefaultFileName(int keyNum);

// The XML store reads a built-in resource where it lies, so no copy is made and a full or unusable temporary
// folder takes nothing away. With fromConfigDir the file is instead the one in "configDir/" beside the executable
// (the built-in setting MyselfConfig/userConfig), which users may edit.
class BuiltInFile
{
public:
    explicit BuiltInFile(const QString &name, bool fromConfigDir = false, const QString &programDir = QString());

    // The file's path in the local 8-bit encoding.
    QByteArray path() const { return m_path; }
    // Whether a file lies there.
    bool isValid() const;

private:
    QByteArray m_path;
};

} // namespace vuq
