/*
 * Turns each record of the XML store into one comparable line: text fields are read as UTF-8 and
 * joined by '|', and integer fields become decimal numbers joined by ','. A record holding both
 * kinds puts its texts first and its integers after one more '|'. A whole record therefore
 * compares as a single string in a test table.
 */
#include "xmlrecordformat.h"

namespace vuqtest {

namespace {

// Decimal numbers joined by commas, e.g. {1, 0, 255} gives "1,0,255"; an empty list gives an empty
// string.
QString ints(std::initializer_list<int> values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char(','));
}

// Each field is read as UTF-8 and the fields are joined by '|', e.g. {"1", "Game"} gives "1|Game".
QString texts(std::initializer_list<const char *> values)
{
    QStringList parts;
    for (const char *v : values)
        parts << QString::fromUtf8(v);
    return parts.join(QLatin1Char('|'));
}

} // namespace

QString format(const CustomKeyInfo &r)
{
    return texts({ r.keyCode, r.keyChar, r.operateType, r.repeatNum, r.mode, r.Value });
}

QString format(const ProfileInfo &r)
{
    return texts({ r.index, r.name, r.proFileAppName, r.proFileAppIco });
}

QString format(const FunctionSettingInfo &r)
{
    return texts({ r.feature1, r.feature2, r.feature3, r.feature4 });
}

QString format(const colorInfoData &r)
{
    return ints({ r.ledKeyboardOrSide, r.ledType, r.ledBrightness, r.ledSpeed, r.ledModeR, r.ledModeG, r.ledModeB,
        r.ledBgR, r.ledBgG, r.ledBgB, r.ledDirection, r.ledModeType, r.ledOpenOrClose, r.ledUpdate });
}

QString format(const CustomColorInfo &r)
{
    return ints({ r.index, r.actionStatus, r.colorR, r.colorG, r.colorB, r.transparentNum });
}

QString format(const CustomLightInfo &r)
{
    // usingFlagIndex goes through QString::number, not texts, so it is appended after its own '|':
    // index "2", name "A", isUsing "1" and flag 3 give "2|A|1|3".
    return texts({ r.index, r.name, r.isUsing }) + QLatin1Char('|') + QString::number(r.usingFlagIndex);
}

QString format(const CustomLightKeyInfo &r)
{
    // The two text fields, then '|', then the six integers comma-joined, e.g.
    // "K|Esc|0,0,255,0,0,100".
    return texts({ r.keyCode, r.codeName }) + QLatin1Char('|')
        + ints({ r.indexX, r.indexY, r.colorR, r.colorG, r.colorB, r.transparentNum });
}

QString format(const DpiInfo &r)
{
    return ints({ r.index, r.selectStatus, r.isXY, r.dpiX, r.dpiY, r.dpiColorR, r.dpiColorG, r.dpiColorB });
}

QString format(const MacroEventInfo &r)
{
    return texts({ r.mark, r.delay, r.type, r.keyCode, r.codeName, r.operateExplain });
}

} // namespace vuqtest
