// The home page's arrangement rules, its built-in link settings and its company link text.
#include "ui/mainwidget/homepagemodel.h"

#include "data/ddatamanager.h"

#include <QSettings>

#include <algorithm>
#include <cstring>

namespace vuq {

// Counts below zero are treated like zero: the default arrangement comes back with every flag
// false.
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

bool sameTiles(const QList<hidStructInfo> &a, const QList<hidStructInfo> &b)
{
    const auto same = [](const hidStructInfo &x, const hidStructInfo &y) {
        // memcmp compares every byte of each fixed-size field, so bytes after a string's
        // terminator count as well; the size is taken from x's member, which is the same type as
        // y's.
        const auto sameText = [](const char *p, const char *q, size_t size) { return std::memcmp(p, q, size) == 0; };
        return x.vid == y.vid && x.pid == y.pid && x.type == y.type && sameText(x.hidPath, y.hidPath, sizeof x.hidPath)
            && sameText(x.manufacturer, y.manufacturer, sizeof x.manufacturer)
            && sameText(x.product, y.product, sizeof x.product) && sameText(x.hidName, y.hidName, sizeof x.hidName)
            && sameText(x.chipName, y.chipName, sizeof x.chipName);
    };
    // The size check has to come first: std::equal with three iterators walks b only as far as a's
    // length, so a shorter a that matches the front of b would otherwise pass, and a longer a
    // would read past b's end.
    return a.size() == b.size() && std::equal(a.cbegin(), a.cend(), b.cbegin(), same);
}

namespace {

void readText(const QSettings &ini, const char *key, QString &value)
{
    // A missing key leaves value untouched, so it keeps the fallback it came in with.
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
    // A missing key reads as false.
    links.showLinkButtons = ini.value(QString::fromLatin1(BuiltInIni::HomeLinkFrameShow), false).toBool();
    links.showCompanyLine = ini.value(QString::fromLatin1(BuiltInIni::MainPageComLinkFrameShow), false).toBool();
    // While the line is off, both company addresses keep the FallbackWebUrl they were built with.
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
