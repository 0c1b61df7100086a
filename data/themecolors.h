// The colour texts and font family of one theme, in the order of the theme file's keys.
#pragma once

#include <QColor>
#include <QString>

#include <array>

// A colour is "r,g,b" or "r,g,b,a" once loaded (see DDataManager::loadThemeConfig);
// TextFont is a font family name. A default-constructed record holds empty texts.
struct ThemeColors
{
    QString TextDefaultColor;
    QString TextHoverColor;
    QString TextCheckedColor;
    QString AllBgColor;
    QString AllThemeColor;
    QString MainWidgetBgColor;
    QString MainWidgetBorderColor;
    QString MainWidgetTitleColorStart;
    QString MainWidgetTitleColorStop;
    QString HomeBgColor;
    QString HomeScrollBarBgColor;
    QString HomeDeviceItemBgColor;
    QString HomeDeviceItemBorderColor;
    QString HomeDeviceItemProductTextColor;
    QString HomeDeviceItemNameTextColor;
    QString MacroBorderColor;
    QString MacroLeftBgColor;
    QString MacroCenterBgColor;
    QString MacroRightBgColor;
    QString MacroListItemTextColor;
    QString MacroListItemSelectedColor;
    QString MacroListItemHoverColor;
    QString DeviceBorderColor;
    QString DeviceLeftBgColor;
    QString DeviceCenterBgColor;
    QString DeviceRightBgColor;
    QString DeviceKeyClickedColor;
    QString DeviceKeyHaveCustomColor;
    QString DeviceLeftAreaItemHoverColor;
    QString DeviceLeftAreaItemSelectedColor;
    QString DeviceLeftAreaItemTextDefaultColor;
    QString DeviceLeftAreaItemTextSelectedColor;
    QString DeviceControlDefaultColor;
    QString DeviceControlHoverColor;
    QString DeviceListAreaDefaultBgColor;
    QString DeviceListItemHoverBgColor;
    QString DeviceListItemHorizontalBgColor;
    QString DeviceColorToolSliderTextColor;
    QString DeviceColorToolSliderTopColor;
    QString DeviceColorToolSliderBottomColor;
    QString DeviceBottomBgColor;
    QString DeviceOnboardBgColor;
    QString DeviceOnboardButColor;
    QString DeviceOnboardButDefaultTextColor;
    QString DeviceSoftkeyboardButColor;
    QString DeviceSoftkeyboardButDefaultTextColor;
    QString DeviceMouseBgColor;
    QString DeviceMouseDrawLineColor;
    QString DeviceMouseDrawEllipseColor;
    QString DeviceMouseLeftKeyTextColor;
    QString DeviceMouseDrawLineLeftKeyColor;
    QString DeviceMouseDrawEllipseLeftKeyColor;
    QString DeviceMouseDpiConfigItemHoverColor;
    QString DeviceMouseDpiConfigItemSelectedColor;
    QString SettingsTitleColorStart;
    QString SettingsTitleColorStop;
    QString SettingsBgColor;
    QString SettingsBorderColor;
    QString SettingsControlBorderColor;
    QString SettingsControlDefaultColor;
    QString SettingsControlHoverBgColor;
    QString SettingsControlSelectedBgColor;
    QString UpgradeBgColor;
    QString UpgradeBorderColor;
    QString UpgradeItemBorderColor;
    QString UpgradeProgressBarTopColor;
    QString UpgradeProgressBarBottomColor;
    QString TextFont;
};

namespace vuq {

// One key of the theme file's group "ThemeColor" and the field it fills.
struct ThemeColorKey
{
    const char *name;
    QString ThemeColors::*field;
    // The colour keeps the alpha the file gives it even without the background image.
    bool keepsAlpha = false;
};

constexpr int ThemeColorKeyCount = 68;

// Every key in file order: the 67 colours, then TextFont.
const std::array<ThemeColorKey, ThemeColorKeyCount> &themeColorKeys();

// "r,g,b" or "r,g,b,a" of a theme entry as an opaque colour; a missing field reads as 0.
QColor opaqueThemeColor(const QString &text);

} // namespace vuq
