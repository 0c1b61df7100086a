/*
 * Helpers that take apart and rebuild the comma-separated information text a device answers with.
 * They number the text by query, pick out its model name and version, fill a firmware information
 * record from its six fields, and turn a build-date text into year/month/day. They also build the
 * key and value texts of the firmware information map. The model name and key texts both find the
 * comma before the model through commaBeforeModel.
 */
#include "hid/deviceinformation.h"

#include "hid/fixedtext.h"

#include <QStringList>

namespace vuq {

namespace {

const QChar kComma(QLatin1Char(','));

// Index of the comma in front of the model name, -1 when there is none.
int commaBeforeModel(const QString &numberedText)
{
    const int last = numberedText.lastIndexOf(kComma);
    // A last comma at index 0 has nothing before it, so the result is -1, as when there is only
    // one comma.
    return last > 0 ? numberedText.lastIndexOf(kComma, last - 1) : -1;
}

} // namespace

QString numberedInformationText(int queryNumber, const QString &text)
{
    return QString::number(queryNumber) + QLatin1Char('-') + text;
}

bool isInformationText(const QString &numberedText)
{
    return !numberedText.contains(QLatin1Char(':'));
}

QString informationModelName(const QString &numberedText)
{
    const int last = numberedText.lastIndexOf(kComma);
    if (last < 0)
        return numberedText;
    // With a single comma `before` is -1, so the name is everything in front of that comma: "a,b"
    // gives "a".
    const int before = commaBeforeModel(numberedText);
    return numberedText.mid(before + 1, last - before - 1);
}

HidFirmwareInfo firmwareInfoFromText(const QString &text, const QString &path)
{
    HidFirmwareInfo info;
    // section() gives an empty text for a field the answer lacks.
    setFixedText(info.chipName, text.section(kComma, 0, 0));
    setFixedText(info.code1, text.section(kComma, 1, 1));
    setFixedText(info.code2, text.section(kComma, 2, 2));
    setFixedText(info.code3, text.section(kComma, 3, 3));
    setFixedText(info.hidName, text.section(kComma, 4, 4));
    setFixedText(info.version, text.section(kComma, 5, 5));
    setFixedText(info.hidPath, path);
    return info;
}

QString firmwareBuildDate(const QString &buildDateText)
{
    static const QStringList months = {
        QStringLiteral("Jan"),
        QStringLiteral("Feb"),
        QStringLiteral("Mar"),
        QStringLiteral("Apr"),
        QStringLiteral("May"),
        QStringLiteral("Jun"),
        QStringLiteral("Jul"),
        QStringLiteral("Aug"),
        QStringLiteral("Sep"),
        QStringLiteral("Oct"),
        QStringLiteral("Nov"),
        QStringLiteral("Dec"),
    };
    const int comma = buildDateText.lastIndexOf(kComma);
    const QString datePart = comma >= 0 ? buildDateText.left(comma) : buildDateText;
    const QString timePart = comma >= 0 ? buildDateText.mid(comma + 1) : QString();
    const QString year = datePart.right(4);
    // Trace of "Mar  9 2021,10:11:12": the date part is "Mar  9 2021", the year is "2021",
    // characters 4 and 5 are " 9", which becomes "9", and "Mar" is month 3.
    const QString day = datePart.mid(4, 2).remove(QLatin1Char(' '));
    const int month = months.indexOf(buildDateText.left(3)) + 1;
    return year + QLatin1Char('/') + QString::number(month > 0 ? month : 1) + QLatin1Char('/') + day + QLatin1Char(' ')
        + timePart;
}

QString informationKeyText(const QString &numberedText)
{
    const int before = commaBeforeModel(numberedText);
    // Without a comma before the model the prefix is empty and the key is just "," and the model
    // name.
    QString prefix = before >= 0 ? numberedText.left(before) : QString();
    prefix.remove(kComma);
    return prefix + kComma + informationModelName(numberedText);
}

QString informationValueText(const QString &numberedText, const QString &buildDate)
{
    // A text without commas is taken whole as the version.
    const QString version = numberedText.mid(numberedText.lastIndexOf(kComma) + 1);
    return version + QStringLiteral("---") + buildDate;
}

QString chipNameFromKeyText(const QString &keyText)
{
    const int dash = keyText.indexOf(QLatin1Char('-'));
    const int comma = keyText.indexOf(kComma);
    const int start = dash + 1;
    // With no "-" the name starts at 0, and with no "," after it, it runs to the end. A key
    // "3-CH02KYZZ,Model7" gives "CH02KYZZ".
    return comma >= start ? keyText.mid(start, comma - start) : keyText.mid(start);
}

} // namespace vuq
