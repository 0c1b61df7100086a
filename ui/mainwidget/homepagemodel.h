// What the home page decides without widgets: its arrangement by device count, its links, its company line.
#pragma once

#include "hid/hidstructinfo.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace vuq {

// How the home page shows a device list of a given length.
struct HomeArrangement
{
    bool showTiles = false; // false: the "Device not connected" page, tiles and spacers left as they were
    bool padTopBottom = false; // frame_Top and frame_Bottom visible
    bool padLeftRight = false; // frame_Left and frame_Right visible
};

// 0 devices: the tip page; 1: padded on all four sides; 2: above and below; 3 or more: not at all.
HomeArrangement homeArrangement(int deviceCount);

// Whether two device lists show the same tiles: the same devices, records equal field by field, in the same order.
bool sameTiles(const QList<hidStructInfo> &a, const QList<hidStructInfo> &b);

// Addresses used while the built-in settings do not name their own.
inline const char FallbackWebUrl[] = "https://www.example.com/";
inline const char FallbackJdUrl[] = "https://www.jd.com/";
inline const char FallbackTaoBaoUrl[] = "https://www.taobao.com/";

// The home page's share of the built-in settings. Each value keeps its fallback (or false)
// when the file or the key is missing.
struct HomeLinks
{
    QString webUrl = QString::fromLatin1(FallbackWebUrl);
    QString jdUrl = QString::fromLatin1(FallbackJdUrl);
    QString taoBaoUrl = QString::fromLatin1(FallbackTaoBaoUrl);
    QString companyUrl = QString::fromLatin1(FallbackWebUrl);
    QString companyUrlEN = QString::fromLatin1(FallbackWebUrl);
    bool showLinkButtons = false;
    bool showCompanyLine = false;
};

// Reads the built-in INI at iniPath. The company addresses are read only while the company
// line is switched on.
HomeLinks readHomeLinks(const QString &iniPath);

// The untranslated rich text of a company link label: %1 the address, %2 the link colour,
// %3 the font family.
inline const char CompanyLinkTemplate[] = QT_TRANSLATE_NOOP("DHomePage",
    "<span style=\"font-family:\"%3\";font-size:14pt; color:#ff6666;\"></span><a href=\"Company|%1|\">"
    "<span style=\"font-size:14pt; text-decoration:underline; color:rgb(%2);\">%1</span>");

// Fills a (possibly translated) company link template in one pass, so that a "%" inside the
// address is never taken for a placeholder.
QString companyLinkText(
    const QString &pattern, const QString &address, const QString &colour, const QString &fontFamily);

} // namespace vuq
