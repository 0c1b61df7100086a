#include "ui/settings/aboutinfo.h"

#include "data/ddatamanager.h"

#include <QSettings>
#include <QStringList>

namespace vuq {

namespace {

const char kDefaultVersion[] = "V_1.00.00";
const char kDefaultCompanyName[] = "CompanyName";
const char kDefaultCopyright[] = "Copyright";
const char kDefaultCompanyLink[] = "https://www.example.com/";

// A value with commas is read back as a list; its parts are joined again as written.
QString text(const QSettings &ini, const char *key, const char *fallback)
{
    // In the ini format, QSettings splits an unquoted value at its commas into a string list.
    const QVariant value = ini.value(QLatin1String(key), QString::fromUtf8(fallback));
    return value.type() == QVariant::StringList ? value.toStringList().join(QLatin1Char(',')) : value.toString();
}

} // namespace

AboutInfo readAboutInfo(const QString &iniPath)
{
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    AboutInfo info;
    info.version = text(ini, BuiltInIni::Version, kDefaultVersion);
    info.companyName = text(ini, BuiltInIni::ComName, kDefaultCompanyName);
    info.copyright = text(ini, BuiltInIni::CopyrightStr, kDefaultCopyright).replace(QLatin1Char('*'), QLatin1Char(','));
    info.companyLink = text(ini, BuiltInIni::ComLink, kDefaultCompanyLink);
    info.showLink = ini.value(QLatin1String(BuiltInIni::ComLinkFrameShow), false).toBool();
    return info;
}

} // namespace vuq
