// The home page's arrangement rules, its built-in link settings and its company link text.
#include "ui/mainwidget/homepagemodel.h"

#include "data/ddatamanager.h"

#include <QSettings>

namespace vuq {

HomeArrangement homeArrangement(int deviceCount)
{
    HomeArrangement arrangement;
    if (deviceCount <= 0)
        return arrangement;
    arrangement.showTiles = true;
    arrangement.padTopBottom = deviceCount <= 2;
    arrangement.padLeftRight = deviceCount == 1;
    return arrangement;
}

namespace {

void readText(const QSettings &ini, const char *key, QString &value)
{
    const QString name = QString::fromLatin1(key);
    // An unquoted comma makes QSettings read a list; the address is the whole line.
    if (ini.contains(name))
        value = ini.value(name).toStringList().join(QLatin1Char(','));
}

} // namespace

HomeLinks readHomeLinks(const QString &iniPath)
{
    HomeLinks links;
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    readText(ini, BuiltInIni::WebUrl, links.webUrl);
    readText(ini, BuiltInIni::JdUrl, links.jdUrl);
    readText(ini, BuiltInIni::TaoBaoUrl, links.taoBaoUrl);
    links.showLinkButtons = ini.value(QString::fromLatin1(BuiltInIni::HomeLinkFrameShow), false).toBool();
    links.showCompanyLine = ini.value(QString::fromLatin1(BuiltInIni::MainPageComLinkFrameShow), false).toBool();
    if (links.showCompanyLine) {
        readText(ini, BuiltInIni::MainPageComLink, links.companyUrl);
        readText(ini, BuiltInIni::MainPageComLinkEN, links.companyUrlEN);
    }
    return links;
}

QString companyLinkText(
    const QString &pattern, const QString &address, const QString &colour, const QString &fontFamily)
{
    return pattern.arg(address, colour, fontFamily);
}

} // namespace vuq
