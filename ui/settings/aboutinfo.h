// What the About page shows, read from the built-in settings.
#pragma once

#include <QString>

namespace vuq {

struct AboutInfo
{
    QString version;
    QString companyName;
    // With "*" shown as ",": the file writes "*" where a comma would make the value a list.
    QString copyright;
    QString companyLink;
    bool showLink = false;
};

// The About page's values from an INI file of the built-in settings' format; missing keys (or a missing
// file) give the defaults.
AboutInfo readAboutInfo(const QString &iniPath);

} // namespace vuq
