// The caption a button of the mouse picture shows for its assignment: plain functions of the stored texts,
// translated in the button page's context.
#pragma once

#include <QMap>
#include <QString>

#include <functional>

struct CustomKeyInfo;

namespace vuq {

// The names the caption may need that live in other files: a macro's by its number, a profile's by its number;
// empty when there is none.
struct MouseCaptionNames
{
    QMap<int, QString> keyNames;
    std::function<QString(const QByteArray &macroIndex)> macroName;
    std::function<QString(const QByteArray &profileIndex)> profileName;
};

// "Unknow" for a kind or value without a caption; see the tables in the source.
QString mouseButtonCaption(const CustomKeyInfo &info, const MouseCaptionNames &names);

} // namespace vuq
