// The effect buttons of the device page.
#include "ui/mainwidget/devicePage/effectbuttons.h"

#include "data/devicefacts.h"
#include "ui/widgets/custombutton.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace vuq {

namespace {

// Linear search in list order, so the first row whose chosen column equals ledType wins; it
// returns that row's id field, not its position, or -1 when no row matches.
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
    // Negative numbers return -1 at once, so the DPI row's -1 in the keyboard column is never
    // matched.
    return ledType < 0 ? -1 : idOfType(keyEffectButtons(), ledType, false);
}

// Maps each number of the device's list through idOf, dropping -1 and repeats while keeping
// first-seen order; e.g. Static reported twice plus a number no button has yields just { 0 } with
// keyboardIdOf.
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

// The mouse column of a button the mouse never lists (Radar, Aurora, Ripple, Custom, Cross, Musical Rhythm, Auto
// Ripple, Striation, Fireworks) carries the keyboard's number; the mouse page hides those buttons.
const QList<EffectButtonInfo> &keyEffectButtons()
{
    // Built once on the first call and kept for the program's life, so the returned reference
    // stays valid; each row's id equals its position, which the ...OfButton lookups rely on when
    // they index with at(id).
    static const QList<EffectButtonInfo> buttons {
        { 0, "toolButton_Static", QT_TRANSLATE_NOOP("DDevicePage", "Static"), "Static", effect::Static,
            mouseEffect::Static },
        { 1, "toolButton_Neon", QT_TRANSLATE_NOOP("DDevicePage", "Neon"), "Neon", effect::Neon, mouseEffect::Neon },
        { 2, "toolButton_Breath", QT_TRANSLATE_NOOP("DDevicePage", "Breath"), "Breath", effect::Breath,
            mouseEffect::Breath },
        { 3, "toolButton_Wave", QT_TRANSLATE_NOOP("DDevicePage", "Wave"), "Wave", effect::Wave, mouseEffect::Wave },
        { 4, "toolButton_Twinkle", QT_TRANSLATE_NOOP("DDevicePage", "Twinkle"), "Twinkle", effect::Twinkle,
            mouseEffect::Twinkle },
        { 5, "toolButton_Snack", QT_TRANSLATE_NOOP("DDevicePage", "Snack"), "Snack", effect::Snack,
            mouseEffect::Snack },
        { 6, "toolButton_Radar", QT_TRANSLATE_NOOP("DDevicePage", "Radar"), "Radar", effect::Radar, effect::Radar },
        { 7, "toolButton_Aurora", QT_TRANSLATE_NOOP("DDevicePage", "Aurora"), "Aurora", effect::Aurora,
            effect::Aurora },
        { 8, "toolButton_Ripple", QT_TRANSLATE_NOOP("DDevicePage", "Ripple"), "Ripple", effect::Ripple,
            effect::Ripple },
        { 9, "toolButton_SpeedRespond", QT_TRANSLATE_NOOP("DDevicePage", "Speed Respond"), "SpeedRespond",
            effect::SpeedRespond, mouseEffect::SpeedRespond },
        { 10, "toolButton_Reactive", QT_TRANSLATE_NOOP("DDevicePage", "Reactive"), "Reactive", effect::Reactive,
            mouseEffect::Reactive },
        { 11, "toolButton_CustomLed", QT_TRANSLATE_NOOP("DDevicePage", "Custom"), "CustomLed", effect::Custom,
            effect::Custom },
        { 12, "toolButton_Cross", QT_TRANSLATE_NOOP("DDevicePage", "Cross"), "Cross", effect::Cross, effect::Cross },
        { 13, "toolButton_MouseDPI", QT_TRANSLATE_NOOP("DDevicePage", "DPI"), "Dpi", -1, mouseEffect::Dpi },
        { 14, "toolButton_MusicalRhythm", QT_TRANSLATE_NOOP("DDevicePage", "Musical Rhythm"), "MusicalRhythm",
            effect::Music, effect::Music },
        { 15, "toolButton_AutoRipple", QT_TRANSLATE_NOOP("DDevicePage", "Auto Ripple"), "AutoRipple",
            effect::AutoRipple, effect::AutoRipple },
        { 16, "toolButton_Striation", QT_TRANSLATE_NOOP("DDevicePage", "Striation"), "Striation", effect::Striation,
            effect::Striation },
        { 17, "toolButton_Fireworks", QT_TRANSLATE_NOOP("DDevicePage", "Fireworks"), "Fireworks", effect::Fireworks,
            effect::Fireworks },
    };
    return buttons;
}

const QList<EffectButtonInfo> &sideEffectButtons()
{
    // Only the keyboard column holds numbers here; the mouse column is -1 in every row, and ids
    // again equal positions.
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
    // The reverse of the side list: only the mouse column holds numbers and the keyboard column is
    // -1 in every row.
    static const QList<EffectButtonInfo> buttons {
        { 0, "toolButton_MouseScrollAndLogoStatic", QT_TRANSLATE_NOOP("DDevicePage", "Static"), "Static", -1,
            smallZoneEffect::Static },
        { 1, "toolButton_MouseScrollAndLogoNeon", QT_TRANSLATE_NOOP("DDevicePage", "Neon"), "Neon", -1,
            smallZoneEffect::Neon },
        { 2, "toolButton_MouseScrollAndLogoBreath", QT_TRANSLATE_NOOP("DDevicePage", "Breath"), "Breath", -1,
            smallZoneEffect::Breath },
        { 3, "toolButton_MouseScrollAndLogoDPI", QT_TRANSLATE_NOOP("DDevicePage", "DPI"), "Dpi", -1,
            smallZoneEffect::Dpi },
    };
    return buttons;
}

int keyboardEffectOfButton(int id)
{
    // Bounds check first, then index by id, which works only because ids equal positions; button
    // 13 (DPI) gives -1 from its keyboard column.
    return id >= 0 && id < keyEffectButtons().size() ? keyEffectButtons().at(id).keyboardType : -1;
}

int mouseAroundEffectOfButton(int id)
{
    // Same table, mouse column; for the keyboard-only buttons this returns the keyboard's number
    // that their mouse column carries.
    return id >= 0 && id < keyEffectButtons().size() ? keyEffectButtons().at(id).mouseType : -1;
}

int sideEffectOfButton(int id)
{
    return id >= 0 && id < sideEffectButtons().size() ? sideEffectButtons().at(id).keyboardType : -1;
}

int smallZoneEffectOfButton(int id)
{
    // Reads the mouse column, since that is the only filled column of the scroll/logo list.
    return id >= 0 && id < scrollAndLogoEffectButtons().size() ? scrollAndLogoEffectButtons().at(id).mouseType : -1;
}

int smallZoneButtonOfEffect(int ledType)
{
    // Searches the scroll/logo list's mouse column; negative numbers return -1 without a search.
    return ledType < 0 ? -1 : idOfType(scrollAndLogoEffectButtons(), ledType, true);
}

int keyboardButtonOfEffect(int ledType)
{
    return keyboardIdOf(ledType);
}

int sideButtonOfEffect(int ledType)
{
    // Searches the side list's keyboard column, first match in list order; unlike keyboardIdOf
    // there is no early return for negative numbers.
    return idOfType(sideEffectButtons(), ledType, false);
}

QString effectIconPath(const EffectButtonInfo &button)
{
    // Example: the Static row gives ":/images/deviceLed/StaticDef.png".
    return QStringLiteral(":/images/deviceLed/%1Def.png").arg(QLatin1String(button.iconName));
}

QList<int> shownKeyboardEffectIds(const LightTypeListInfo &list)
{
    // Custom and the musical rhythm are the program's own: every keyboard shows them, whatever it reports.
    QList<int> ids { keyboardIdOf(effect::Custom), keyboardIdOf(effect::Music) };
    // Reported buttons follow in the device's order, and Custom or Musical Rhythm reported again
    // are not added twice; e.g. a report of Static then Custom gives the Custom and Musical Rhythm
    // buttons, then button 0.
    for (int id : idsOf(list, keyboardIdOf))
        if (!ids.contains(id))
            ids.append(id);
    return ids;
}

QList<int> shownSideEffectIds(const LightTypeListInfo &list)
{
    // A captureless lambda converts to the plain function pointer idsOf takes; unlike keyboardIdOf
    // it does no early return for negative numbers.
    return idsOf(list, [](int type) { return idOfType(sideEffectButtons(), type, false); });
}

int mouseAroundButtonOfEffect(int ledType)
{
    // Named here, not looked up in the mouse column: keyboard-only buttons share some numbers (Aurora 7, Ripple 8).
    struct Row
    {
        int ledType;
        int id;
    };
    // Searched in this order, first equal number wins; the ids are keyEffectButtons rows (Static
    // 0, Neon 1, Breath 2, Wave 3, Twinkle 4, Snack 5, Speed Respond 9, Reactive 10, DPI 13).
    static const Row rows[] = { { mouseEffect::Static, 0 }, { mouseEffect::Breath, 2 }, { mouseEffect::Wave, 3 },
        { mouseEffect::Neon, 1 }, { mouseEffect::Snack, 5 }, { mouseEffect::Reactive, 10 }, { mouseEffect::Twinkle, 4 },
        { mouseEffect::Dpi, 13 }, { mouseEffect::SpeedRespond, 9 } };
    for (const Row &row : rows)
        if (row.ledType == ledType)
            return row.id;
    return -1;
}

QList<int> shownMouseAroundEffectIds(const LightTypeListInfo &list)
{
    // Goes through the named table, so a reported number that equals a keyboard-only button's
    // number shows no button.
    return idsOf(list, mouseAroundButtonOfEffect);
}

void resetEffectButtons(const QWidget *page, const QList<EffectButtonInfo> &buttons)
{
    for (const EffectButtonInfo &info : buttons) {
        // Each button is looked up by objectName under page on every call, and a name the page
        // lacks is skipped; the caption is translated here, so the translators installed at call
        // time apply.
        if (auto *button = page->findChild<CustomButton *>(QLatin1String(info.objectName))) {
            button->setIconAndText(effectIconPath(info), QCoreApplication::translate("DDevicePage", info.caption));
            button->setSelectStatus(false);
        }
    }
}

void markEffectButton(const QWidget *page, const QList<EffectButtonInfo> &buttons, int id)
{
    // Other buttons keep their state; every row with this id is checked, and -1 matches no row,
    // leaving the list as it was.
    for (const EffectButtonInfo &info : buttons)
        if (info.id == id)
            if (auto *button = page->findChild<CustomButton *>(QLatin1String(info.objectName)))
                button->setSelectStatus(true);
}

void showOnlyEffectButton(const QWidget *page, const QList<EffectButtonInfo> &buttons, int id)
{
    // The reset comes first so the previously marked button is cleared before the new one is
    // marked; in the other order the new mark would be wiped.
    resetEffectButtons(page, buttons);
    markEffectButton(page, buttons, id);
}

QList<int> shownScrollAndLogoEffectIds(const LightTypeListInfo &list)
{
    // Maps through the scroll/logo list's mouse column, so only numbers listed there show a
    // button.
    return idsOf(list, smallZoneButtonOfEffect);
}

} // namespace vuq
