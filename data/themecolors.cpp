/*
 * Maps each key of the theme file's "ThemeColor" group to the ThemeColors field it fills, and
 * turns a colour entry's text into an opaque QColor. The table is built once and handed out by
 * reference. Its order is the file's key order: the 67 colours, then TextFont. A reader walks it
 * and stores each entry's text through the member pointer, as colors.*key.field = text, so adding
 * a theme key needs both a ThemeColors field and a row here. Only DeviceListAreaDefaultBgColor is
 * marked to keep the alpha the file gives it.
 */
#include "data/themecolors.h"

#include <QStringList>

namespace vuq {

// The function-local static is initialised on the first call, once even when threads race, and
// lives until the program ends, so the returned reference stays valid for every caller.
// ThemeColorKeyCount must equal the number of rows: one row too many fails to compile. One too few
// compiles, and leaves a last element whose name and field are null and whose keepsAlpha is false,
// which a reader would dereference.
const std::array<ThemeColorKey, ThemeColorKeyCount> &themeColorKeys()
{
    // The double braces initialise std::array's inner C array. A row given only a name and a
    // member pointer takes keepsAlpha = false from ThemeColorKey's default member initialiser, so
    // only the one row that passes true differs.
    static const std::array<ThemeColorKey, ThemeColorKeyCount> keys = { {
        { "TextDefaultColor", &ThemeColors::TextDefaultColor },
        { "TextHoverColor", &ThemeColors::TextHoverColor },
        { "TextCheckedColor", &ThemeColors::TextCheckedColor },
        { "AllBgColor", &ThemeColors::AllBgColor },
        { "AllThemeColor", &ThemeColors::AllThemeColor },
        { "MainWidgetBgColor", &ThemeColors::MainWidgetBgColor },
        { "MainWidgetBorderColor", &ThemeColors::MainWidgetBorderColor },
        { "MainWidgetTitleColorStart", &ThemeColors::MainWidgetTitleColorStart },
        { "MainWidgetTitleColorStop", &ThemeColors::MainWidgetTitleColorStop },
        { "HomeBgColor", &ThemeColors::HomeBgColor },
        { "HomeScrollBarBgColor", &ThemeColors::HomeScrollBarBgColor },
        { "HomeDeviceItemBgColor", &ThemeColors::HomeDeviceItemBgColor },
        { "HomeDeviceItemBorderColor", &ThemeColors::HomeDeviceItemBorderColor },
        { "HomeDeviceItemProductTextColor", &ThemeColors::HomeDeviceItemProductTextColor },
        { "HomeDeviceItemNameTextColor", &ThemeColors::HomeDeviceItemNameTextColor },
        { "MacroBorderColor", &ThemeColors::MacroBorderColor },
        { "MacroLeftBgColor", &ThemeColors::MacroLeftBgColor },
        { "MacroCenterBgColor", &ThemeColors::MacroCenterBgColor },
        { "MacroRightBgColor", &ThemeColors::MacroRightBgColor },
        { "MacroListItemTextColor", &ThemeColors::MacroListItemTextColor },
        { "MacroListItemSelectedColor", &ThemeColors::MacroListItemSelectedColor },
        { "MacroListItemHoverColor", &ThemeColors::MacroListItemHoverColor },
        { "DeviceBorderColor", &ThemeColors::DeviceBorderColor },
        { "DeviceLeftBgColor", &ThemeColors::DeviceLeftBgColor },
        { "DeviceCenterBgColor", &ThemeColors::DeviceCenterBgColor },
        { "DeviceRightBgColor", &ThemeColors::DeviceRightBgColor },
        { "DeviceKeyClickedColor", &ThemeColors::DeviceKeyClickedColor },
        { "DeviceKeyHaveCustomColor", &ThemeColors::DeviceKeyHaveCustomColor },
        { "DeviceLeftAreaItemHoverColor", &ThemeColors::DeviceLeftAreaItemHoverColor },
        { "DeviceLeftAreaItemSelectedColor", &ThemeColors::DeviceLeftAreaItemSelectedColor },
        { "DeviceLeftAreaItemTextDefaultColor", &ThemeColors::DeviceLeftAreaItemTextDefaultColor },
        { "DeviceLeftAreaItemTextSelectedColor", &ThemeColors::DeviceLeftAreaItemTextSelectedColor },
        { "DeviceControlDefaultColor", &ThemeColors::DeviceControlDefaultColor },
        { "DeviceControlHoverColor", &ThemeColors::DeviceControlHoverColor },
        // The device page's top bar: a plain red there would outshout the page, so it is always laid over the
        // window as the theme writes it.
        { "DeviceListAreaDefaultBgColor", &ThemeColors::DeviceListAreaDefaultBgColor, true },
        { "DeviceListItemHoverBgColor", &ThemeColors::DeviceListItemHoverBgColor },
        { "DeviceListItemHorizontalBgColor", &ThemeColors::DeviceListItemHorizontalBgColor },
        { "DeviceColorToolSliderTextColor", &ThemeColors::DeviceColorToolSliderTextColor },
        { "DeviceColorToolSliderTopColor", &ThemeColors::DeviceColorToolSliderTopColor },
        { "DeviceColorToolSliderBottomColor", &ThemeColors::DeviceColorToolSliderBottomColor },
        { "DeviceBottomBgColor", &ThemeColors::DeviceBottomBgColor },
        { "DeviceOnboardBgColor", &ThemeColors::DeviceOnboardBgColor },
        { "DeviceOnboardButColor", &ThemeColors::DeviceOnboardButColor },
        { "DeviceOnboardButDefaultTextColor", &ThemeColors::DeviceOnboardButDefaultTextColor },
        { "DeviceSoftkeyboardButColor", &ThemeColors::DeviceSoftkeyboardButColor },
        { "DeviceSoftkeyboardButDefaultTextColor", &ThemeColors::DeviceSoftkeyboardButDefaultTextColor },
        { "DeviceMouseBgColor", &ThemeColors::DeviceMouseBgColor },
        { "DeviceMouseDrawLineColor", &ThemeColors::DeviceMouseDrawLineColor },
        { "DeviceMouseDrawEllipseColor", &ThemeColors::DeviceMouseDrawEllipseColor },
        { "DeviceMouseLeftKeyTextColor", &ThemeColors::DeviceMouseLeftKeyTextColor },
        { "DeviceMouseDrawLineLeftKeyColor", &ThemeColors::DeviceMouseDrawLineLeftKeyColor },
        { "DeviceMouseDrawEllipseLeftKeyColor", &ThemeColors::DeviceMouseDrawEllipseLeftKeyColor },
        { "DeviceMouseDpiConfigItemHoverColor", &ThemeColors::DeviceMouseDpiConfigItemHoverColor },
        { "DeviceMouseDpiConfigItemSelectedColor", &ThemeColors::DeviceMouseDpiConfigItemSelectedColor },
        { "SettingsTitleColorStart", &ThemeColors::SettingsTitleColorStart },
        { "SettingsTitleColorStop", &ThemeColors::SettingsTitleColorStop },
        { "SettingsBgColor", &ThemeColors::SettingsBgColor },
        { "SettingsBorderColor", &ThemeColors::SettingsBorderColor },
        { "SettingsControlBorderColor", &ThemeColors::SettingsControlBorderColor },
        { "SettingsControlDefaultColor", &ThemeColors::SettingsControlDefaultColor },
        { "SettingsControlHoverBgColor", &ThemeColors::SettingsControlHoverBgColor },
        { "SettingsControlSelectedBgColor", &ThemeColors::SettingsControlSelectedBgColor },
        { "UpgradeBgColor", &ThemeColors::UpgradeBgColor },
        { "UpgradeBorderColor", &ThemeColors::UpgradeBorderColor },
        { "UpgradeItemBorderColor", &ThemeColors::UpgradeItemBorderColor },
        { "UpgradeProgressBarTopColor", &ThemeColors::UpgradeProgressBarTopColor },
        { "UpgradeProgressBarBottomColor", &ThemeColors::UpgradeProgressBarBottomColor },
        { "TextFont", &ThemeColors::TextFont },
    } };
    // Callers share this one table and never copy it. Lookups by name are a linear scan over the
    // 68 rows.
    return keys;
}

// Only the first three comma-separated fields are read, and alpha is always 255. For example,
// "30,144,255,128" gives QColor(30,144,255,255): the file's alpha of 128 is dropped.
QColor opaqueThemeColor(const QString &text)
{
    // QStringList::value(i) returns an empty string for a missing index, and toInt of an empty or
    // non-numeric field is 0. So "12,34" gives (12,34,0,255), and an empty text gives opaque black
    // (0,0,0,255).
    const QStringList fields = text.split(QLatin1Char(','));
    // The components are passed as they were parsed, with no clamping, so the text must already
    // hold values in QColor's 0–255 range.
    return QColor(fields.value(0).toInt(), fields.value(1).toInt(), fields.value(2).toInt(), 255);
}

} // namespace vuq
