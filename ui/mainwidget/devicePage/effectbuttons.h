// The effect buttons of the device page: captions, icons, effect numbers and which of them a device shows.
#pragma once

#include "hid/lighttypelistinfo.h"

#include <QList>
#include <QString>

class QWidget;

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

// The effect a button runs: a key-area button on a keyboard or the mouse's around zone, or a side-strip button;
// -1 when the button has none (the keyboard's DPI button) or there is no such id.
int keyboardEffectOfButton(int id);
int mouseAroundEffectOfButton(int id);
int sideEffectOfButton(int id);
// The scroll wheel's and logo's effect of a button of their list, and the reverse; -1 for none.
int smallZoneEffectOfButton(int id);
int smallZoneButtonOfEffect(int ledType);
// The button that shows an effect the editor reports; -1 when no button has it (13 on a keyboard included).
int keyboardButtonOfEffect(int ledType);
int sideButtonOfEffect(int ledType);
// The around-zone button of a mouse effect (Static, Breath, Wave, Neon, Snack, Reactive, Twinkle, DPI, Speed
// Respond); -1 for any other number.
int mouseAroundButtonOfEffect(int ledType);

// Gives every button of the list its caption and "Def" icon and marks it not selected; found by name like
// markEffectButton.
void resetEffectButtons(const QWidget *page, const QList<EffectButtonInfo> &buttons);

// Marks the button of this id in the list selected; found by name among the page's children (the menus are set
// before the button groups exist). Nothing when the page has no such button.
void markEffectButton(const QWidget *page, const QList<EffectButtonInfo> &buttons, int id);
// Resets the list's buttons and marks the one of this id; none for -1.
void showOnlyEffectButton(const QWidget *page, const QList<EffectButtonInfo> &buttons, int id);

// ":/images/deviceLed/<icon name>Def.png".
QString effectIconPath(const EffectButtonInfo &button);

// The ids of the buttons a device shows for its reported effect lists. Custom and Musical Rhythm are shown for
// every keyboard; numbers without a button show nothing.
QList<int> shownKeyboardEffectIds(const LightTypeListInfo &list);
QList<int> shownSideEffectIds(const LightTypeListInfo &list);
QList<int> shownMouseAroundEffectIds(const LightTypeListInfo &list);
QList<int> shownScrollAndLogoEffectIds(const LightTypeListInfo &list);

} // namespace vuq
