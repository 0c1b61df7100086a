// Compact one-line texts of the XML store's records, so tests compare them in _data() tables.
#pragma once

#include "data/colorinfodata.h"
#include "data/customcolorinfo.h"
#include "data/customkeyinfo.h"
#include "data/customlightinfo.h"
#include "data/customlightkeyinfo.h"
#include "data/dpiinfo.h"
#include "data/functionsettinginfo.h"
#include "data/macroeventinfo.h"
#include "data/profileinfo.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vuqtest {

// Texts are joined by '|', integers by ','; the fields in the order the file writes them.
QString format(const CustomKeyInfo &r);
QString format(const ProfileInfo &r);
QString format(const FunctionSettingInfo &r);
QString format(const colorInfoData &r);
QString format(const CustomColorInfo &r);
QString format(const CustomLightInfo &r);
QString format(const CustomLightKeyInfo &r);
QString format(const DpiInfo &r);
QString format(const MacroEventInfo &r);

// Records of a list joined by ';'.
template <typename Record> QString format(const QList<Record> &list)
{
    QStringList parts;
    for (const Record &r : list)
        parts << format(r);
    return parts.join(QLatin1Char(';'));
}

} // namespace vuqtest
