// Decoding of the device information answer: the information text and the firmware build-date text.
#pragma once

#include "hid/hidfirmwareinfo.h"

#include <QString>

namespace vuq {

// The information text prefixed with the query's running number: "3-CH,02,KY,ZZ,Model7,V1.2".
QString numberedInformationText(int queryNumber, const QString &text);

// A build-date report read in place of the information report carries a time, so a ":".
bool isInformationText(const QString &numberedText);

// The field between the last two commas; a text without commas is its own model name.
QString informationModelName(const QString &numberedText);

// The six comma-separated fields of the (unnumbered) text, the path and an empty new version.
HidFirmwareInfo firmwareInfoFromText(const QString &text, const QString &path);

// "Mar  9 2021,10:11:12" -> "2021/3/9 10:11:12"; an unknown month counts as January.
QString firmwareBuildDate(const QString &buildDateText);

// Key of the firmware information map: "3-CH02KYZZ,Model7" (fields 1 to 4 without commas).
QString informationKeyText(const QString &numberedText);

// Value of the firmware information map: "V1.2---2022/1/15 08:00:00".
QString informationValueText(const QString &numberedText, const QString &buildDate);

// The chip name a key text gives: what lies between its first "-" and its first ",".
QString chipNameFromKeyText(const QString &keyText);

} // namespace vuq
