// The effect buttons of the device page.
#include "ui/mainwidget/devicePage/effectbuttons.h"

#include "data/devicefacts.h"
#include "ui/widgets/custombutton.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <iterator>

namespace vuq {

namespace {

int idOfType(const QList<EffectButtonInfo> &buttons, int ledType, bool mouse)
{
    for (const EffectButtonInfo &button : buttons)
        if ((mouse ? button.mouseType : button.keyboardType) == ledType)
            return button.id;
    return -1;
}

// Effect number -> button id, for the lists a device reports.
int keyboardIdOf(int ledType)
{
    return ledType < 0 ? -1 : idOfType(keyEffectButtons(), ledType, false);
}

QList<int> idsOf(const LightTypeListInfo &list, int (*idOf)(int))
{
    QList<int> ids;
    for (int type : list.lightTypeList) {
        const int id = idOf(type);
        if (id >= 0 && !ids.contains(id))
            ids.append(id);
    }
    return ids;
}

} // namespace

const QList<EffectButtonInfo> &keyEffectButtons()
{
    static const QList<EffectButtonInfo> buttons {
        { 0, "toolButton_Static", QT_TRANSLATE_NOOP("DDevicePage", "Static"), "Static", effect::Static, 0 },
        { 1, "toolButton_Neon", QT_TRANSLATE_NOOP("DDevicePage", "Neon"), "Neon", effect::Neon, 3 },
        { 2, "toolButton_Breath", QT_TRANSLATE_NOOP("DDevicePage", "Breath"), "Breath", effect::Breath, 1 },
        { 3, "toolButton_Wave", QT_TRANSLATE_NOOP("DDevicePage", "Wave"), "Wave", effect::Wave, 2 },
        { 4, "toolButton_Twinkle", QT_TRANSLATE_NOOP("DDevicePage", "Twinkle"), "Twinkle", effect::Twinkle, 6 },
        { 5, "toolButton_Snack", QT_TRANSLATE_NOOP("DDevicePage", "Snack"), "Snack", effect::Snack, 4 },
        { 6, "toolButton_Radar", QT_TRANSLATE_NOOP("DDevicePage", "Radar"), "Radar", effect::Radar, 4 },
        { 7, "toolButton_Aurora", QT_TRANSLATE_NOOP("DDevicePage", "Aurora"), "Aurora", effect::Aurora, 7 },
        { 8, "toolButton_Ripple", QT_TRANSLATE_NOOP("DDevicePage", "Ripple"), "Ripple", effect::Ripple, 8 },
        { 9, "toolButton_SpeedRespond", QT_TRANSLATE_NOOP("DDevicePage", "Speed Respond"), "SpeedRespond",
            effect::SpeedRespond, 8 },
        { 10, "toolButton_Reactive", QT_TRANSLATE_NOOP("DDevicePage", "Reactive"), "Reactive", effect::Reactive, 5 },
        { 11, "toolButton_CustomLed", QT_TRANSLATE_NOOP("DDevicePage", "Custom"), "CustomLed", effect::Custom, 10 },
        { 12, "toolButton_Cross", QT_TRANSLATE_NOOP("DDevicePage", "Cross"), "Cross", effect::Cross, 11 },
        { 13, "toolButton_MouseDPI", QT_TRANSLATE_NOOP("DDevicePage", "DPI"), "Dpi", -1, 7 },
        { 14, "toolButton_MusicalRhythm", QT_TRANSLATE_NOOP("DDevicePage", "Musical Rhythm"), "MusicalRhythm",
            effect::Music, 100 },
        { 15, "toolButton_AutoRipple", QT_TRANSLATE_NOOP("DDevicePage", "Auto Ripple"), "AutoRipple",
            effect::AutoRipple, 14 },
        { 16, "toolButton_Striation", QT_TRANSLATE_NOOP("DDevicePage", "Striation"), "Striation", effect::Striation,
            15 },
        { 17, "toolButton_Fireworks", QT_TRANSLATE_NOOP("DDevicePage", "Fireworks"), "Fireworks", effect::Fireworks,
            16 },
    };
    return buttons;
}

const QList<EffectButtonInfo> &sideEffectButtons()
{
    static const QList<EffectButtonInfo> buttons {
        { 0, "toolButton_SideStatic", QT_TRANSLATE_NOOP("DDevicePage", "Static"), "Static", sideEffect::Static, -1 },
        { 1, "toolButton_SideNeon", QT_TRANSLATE_NOOP("DDevicePage", "Neon"), "Neon", sideEffect::Neon, -1 },
        { 2, "toolButton_SideBreath", QT_TRANSLATE_NOOP("DDevicePage", "Breath"), "Breath", sideEffect::Breath, -1 },
        { 3, "toolButton_SideWave", QT_TRANSLATE_NOOP("DDevicePage", "Wave"), "Wave", sideEffect::Wave, -1 },
        { 4, "toolButton_SideCollision", QT_TRANSLATE_NOOP("DDevicePage", "Collision"), "Collision",
            sideEffect::Collision, -1 },
    };
    return buttons;
}

const QList<EffectButtonInfo> &scrollAndLogoEffectButtons()
{
    static const QList<EffectButtonInfo> buttons {
        { 0, "toolButton_MouseScrollAndLogoStatic", QT_TRANSLATE_NOOP("DDevicePage", "Static"), "Static", -1, 0 },
        { 1, "toolButton_MouseScrollAndLogoNeon", QT_TRANSLATE_NOOP("DDevicePage", "Neon"), "Neon", -1, 1 },
        { 2, "toolButton_MouseScrollAndLogoBreath", QT_TRANSLATE_NOOP("DDevicePage", "Breath"), "Breath", -1, 2 },
        { 3, "toolButton_MouseScrollAndLogoDPI", QT_TRANSLATE_NOOP("DDevicePage", "DPI"), "Dpi", -1, 3 },
    };
    return buttons;
}

int keyboardEffectOfButton(int id)
{
    return id >= 0 && id < keyEffectButtons().size() ? keyEffectButtons().at(id).keyboardType : -1;
}

int mouseAroundEffectOfButton(int id)
{
    return id >= 0 && id < keyEffectButtons().size() ? keyEffectButtons().at(id).mouseType : -1;
}

int sideEffectOfButton(int id)
{
    return id >= 0 && id < sideEffectButtons().size() ? sideEffectButtons().at(id).keyboardType : -1;
}

int keyboardButtonOfEffect(int ledType)
{
    return keyboardIdOf(ledType);
}

int sideButtonOfEffect(int ledType)
{
    return idOfType(sideEffectButtons(), ledType, false);
}

QString effectIconPath(const EffectButtonInfo &button)
{
    return QStringLiteral(":/images/deviceLed/%1Def.png").arg(QLatin1String(button.iconName));
}

QList<int> shownKeyboardEffectIds(const LightTypeListInfo &list)
{
    // Custom and the musical rhythm are the program's own: every keyboard shows them, whatever it reports.
    QList<int> ids { keyboardIdOf(effect::Custom), keyboardIdOf(effect::Music) };
    for (int id : idsOf(list, keyboardIdOf))
        if (!ids.contains(id))
            ids.append(id);
    return ids;
}

QList<int> shownSideEffectIds(const LightTypeListInfo &list)
{
    return idsOf(list, [](int type) { return idOfType(sideEffectButtons(), type, false); });
}

int mouseAroundButtonOfEffect(int ledType)
{
    // The around zone's numbers: Static, Breath, Wave, Neon, Snack, Reactive, Twinkle, DPI, Speed Respond.
    static const int ids[] = { 0, 2, 3, 1, 5, 10, 4, 13, 9 };
    return ledType >= 0 && ledType < int(std::size(ids)) ? ids[ledType] : -1;
}

QList<int> shownMouseAroundEffectIds(const LightTypeListInfo &list)
{
    return idsOf(list, mouseAroundButtonOfEffect);
}

void resetEffectButtons(const QWidget *page, const QList<EffectButtonInfo> &buttons)
{
    for (const EffectButtonInfo &info : buttons) {
        if (auto *button = page->findChild<CustomButton *>(QLatin1String(info.objectName))) {
            button->setIconAndText(effectIconPath(info), QCoreApplication::translate("DDevicePage", info.caption));
            button->setSelectStatus(false);
        }
    }
}

void markEffectButton(const QWidget *page, const QList<EffectButtonInfo> &buttons, int id)
{
    for (const EffectButtonInfo &info : buttons)
        if (info.id == id)
            if (auto *button = page->findChild<CustomButton *>(QLatin1String(info.objectName)))
                button->setSelectStatus(true);
}

QList<int> shownScrollAndLogoEffectIds(const LightTypeListInfo &list)
{
    return idsOf(list, [](int type) { return idOfType(scrollAndLogoEffectButtons(), type, true); });
}

} // namespace vuq
