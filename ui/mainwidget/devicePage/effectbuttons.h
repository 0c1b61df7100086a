// The effect buttons of the device page: captions, icons, effect numbers and which of them a device shows.
#pragma once

#include "hid/lighttypelistinfo.h"

#include <QList>
#include <QString>

namespace vuq {

struct EffectButtonInfo
{
    int id; // the button's id in its button group
    const char *objectName;
    const char *caption; // translated in the context "DDevicePage"
    const char *iconName; // ":/images/deviceLed/" + name + "Def.png"
    int keyboardType; // effect number for a keyboard; -1 none
    int mouseType; // effect number for the mouse's zone; -1 none
};

// The key-area (and mouse around-zone) list, the side-strip list and the mouse scroll/logo list, by id.
const QList<EffectButtonInfo> &keyEffectButtons();
const QList<EffectButtonInfo> &sideEffectButtons();
const QList<EffectButtonInfo> &scrollAndLogoEffectButtons();

// ":/images/deviceLed/<icon name>Def.png".
QString effectIconPath(const EffectButtonInfo &button);

// The ids of the buttons a device shows for its reported effect lists. Custom and Musical Rhythm are shown for
// every keyboard; numbers without a button show nothing.
QList<int> shownKeyboardEffectIds(const LightTypeListInfo &list);
QList<int> shownSideEffectIds(const LightTypeListInfo &list);
QList<int> shownMouseAroundEffectIds(const LightTypeListInfo &list);
QList<int> shownScrollAndLogoEffectIds(const LightTypeListInfo &list);

} // namespace vuq
