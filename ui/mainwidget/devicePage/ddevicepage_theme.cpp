// The device page's theme and language refresh: its style-sheet templates, the menu buttons' colours, and the
// order in which everything the page owns follows a new theme or a new language.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "data/customkeyinfo.h"
#include "data/ddatamanager.h"
#include "data/devicefacts.h"
#include "data/themecolors.h"
#include "data/xmlinterface.h"
#include "ui/mainwidget/devicePage/customlightcontroller.h"
#include "ui/mainwidget/devicePage/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/keyassignmentcontroller.h"
#include "ui/mainwidget/devicePage/keyboard/colorwheeltool.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"
#include "ui/mainwidget/devicePage/keyboardlightingcontroller.h"
#include "ui/mainwidget/devicePage/mouse/dmouselightpage.h"
#include "ui/mainwidget/devicePage/mouse/dmousepage.h"
#include "ui/mainwidget/devicePage/mouselightingcontroller.h"
#include "ui/mainwidget/devicePage/mousesettingscontroller.h"
#include "ui/mainwidget/devicePage/onboard/onboardcontroller.h"
#include "ui/widgets/buttontextroom.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/noticetheme.h"
#include "ui/widgets/custombutton.h"
#include "ui/widgets/readableonground.h"
#include "ui/widgets/themetemplate.h"
#include "ui_ddevicepage.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <vector>

namespace {

constexpr int kOpaque = 255;
// The menu buttons' normal background lets the left column show through in every theme.
constexpr int kMenuNormalAlpha = 1;
constexpr int kProfileNamePoints = 12;
constexpr int kDeviceNamePoints = 14;
constexpr int kLightSyncPoints = 11;
constexpr int kTipPoints = 22;

// The scroll areas are almost clear in every theme, so that what lies under them shows.
constexpr const char *kAlmostClear = vuq::kNearlyClear;

// Templates shared by several widgets; the single-widget ones are in the rows below.
// The bars' tabs: the chosen one is underlined too, since a theme's accent may tell it from the others by its hue
// alone.
const char kButtonBarTemplate[]
    = "QPushButton\t\t\t\t{\t\t\t\t\tborder-radius:0px;\t\t\t\t\tborder: 0px solid rgb(195, 160, 129);"
      "\t\t\t\t\tbackground-color: rgb(%1);\t\t\t\t\tcolor: rgb(%3);\t\t\t\t\tfont: bold 12pt \"%5\";"
      "\t\t\t\t}\t\t\t\t\t\t\t\tQPushButton:hover\t\t\t\t{\t\t\t\t\tbackground-color: rgb(%2, 130);"
      "\t\t\t\t}\t\t\t\t\t\t\t\tQPushButton:pressed\t\t\t\t{\t\t\t\t\tcolor: rgb(%4);"
      "\t\t\t\t\tbackground-color: rgb(%2);\t\t\t\t}"
      "\t\t\t\t\t\t\t\tQPushButton::unchecked\t\t\t\t{\t\t\t\t\tcolor: rgb(%3);"
      "\t\t\t\t\tfont: bold 12pt \"%5\";\t\t\t\t}"
      "\t\t\t\t\t\t\t\tQPushButton::checked\t\t\t\t{\t\t\t\t\tcolor: rgb(%4);"
      "\t\t\t\t\tbackground-color: rgb(%2);\t\t\t\t\ttext-decoration: underline;\t\t\t\t}";
const char kCheckBoxTemplate[]
    = "QCheckBox\t\t\t{\t\t\t\tcolor: rgb(%1);\t\t\t\t\t\t\t}"
      "\t\t\t\t\t\tQCheckBox:unchecked\t\t\t{\t\t\t\tcolor: rgb(%1);\t\t\t}"
      "\t\t\t\t\t\tQCheckBox:checked\t\t\t{\t\t\t\tcolor: rgb(%2);\t\t\t}"
      "\t\t\t\t\t\tQCheckBox::indicator {\t\t\t\twidth: 13px;\t\t\t\theight: 13px;\t\t\t}"
      "\t\t\t\t\t\tQCheckBox::indicator:unchecked {\t\t\t\timage: url(:/images/publicIco/checkBoxDef.png);"
      "\t\t\t}"
      "\t\t\t\t\t\tQCheckBox::indicator:checked {\t\t\t\timage: url(:/images/publicIco/checkBoxSel.png);"
      "\t\t\t}";
const char kScrollBarTemplate[]
    = "QScrollBar:vertical{\t\t\t\tbackground:transparent;\t\t\t\twidth:3px;"
      "\t\t\t\tmargin: 3px 0px 3px 0px;\t\t\t}"
      "\t\t\tQScrollBar::handle:vertical{\t\t\t\tbackground:rgba(0, 0, 0, 20%);\t\t\t\tmin-height: 20px;"
      "\t\t\t\tborder-radius: 1px;\t\t\t}"
      "\t\t\tQScrollBar::handle:vertical:hover{\t\t\t\tbackground:rgba(0, 0, 0, 30% );\t\t\t}"
      "\t\t\tQScrollBar::add-line:vertical{\t\t\t\theight: 0px;\t\t\t\tsubcontrol-position: bottom;"
      "\t\t\t\tsubcontrol-origin: margin;\t\t\t}\t\t\tQScrollBar::sub-line:vertical{\t\t\t\theight: 0px;"
      "\t\t\t\tsubcontrol-position: top;\t\t\t\tsubcontrol-origin: margin;\t\t\t}"
      "\t\t\tQScrollBar::add-page:vertical, QScrollBar:sub-page:vertical\t\t\t{\t\t\t\tbackground:rgb(%1);"
      "\t\t\t\tborder-radius:3px;\t\t\t}";
const char kProfileEditTemplate[] = "QLabel\t\t\t{\t\t\t\tcolor: rgb(%1);\t\t\t\tfont: bold 10pt \"%4\";\t\t}"
                                    "\t\t\t\tQTextEdit\t\t{\t\t\tcolor: rgb(%1);\t\t\tfont: bold 10pt \"%4\";"
                                    "\t\t\tbackground-color: rgb(%2);\t\t\tborder: 1px solid rgb(%1);\t\t}"
                                    "\t\t\t\tQTextEdit:hover\t\t{\t\t\tborder: 1px solid rgb(%3);\t\t}"
                                    "\t\t\t\tQTextEdit:pressed\t\t{\t\t\tborder: 1px solid rgb(%3);\t\t}";
const char kLineEditTemplate[] = "QLineEdit {\tcolor: rgb(%2);\tfont: bold 10pt \"%4\"; background-color: rgb(%1);"
                                 " border: 1px solid rgb(%2);\t}\t\tQLineEdit:hover{ border: 1px solid rgb(%3); }"
                                 "\t\tQLineEdit:pressed {\tborder: 1px solid rgb(%3);\t }";
const char kPushButtonTemplate[]
    = "QPushButton\t\t\t{\t\t\t\tborder-radius:0px;\t\t\t\tborder: 1px solid rgb(%1);"
      "\t\t\t\tbackground-color: rgb(%2);\t\t\t\tcolor: rgb(%4);\t\t\t\tfont: bold 10pt \"%6\";\t\t\t}"
      "\t\t\tQPushButton:hover\t\t\t{\t\t\t\tbackground-color: rgb(%3, 130);"
      "\t\t\t\tborder: 1px solid rgb(%5);\t\t\t}\t\t\tQPushButton:pressed\t\t\t{\t\t\t\tcolor: rgb(%5);"
      "\t\t\t\tbackground-color: rgb(%3);\t\t\t\tborder: 1px solid rgb(%5);\t\t\t}";
const char kComboBoxTemplate[]
    = "QComboBox\t\t\t{\t\t\t\tbackground-color: rgb(%1);\t\t\t\tpadding-left:5px ;"
      "\t\t\t\tborder: 1px solid rgb(%2);\t\t\t\tfont: bold 10pt \"%5\";\t\t\t\tcolor: rgb(%3);\t\t\t}"
      "\t\t\tQComboBox:hover\t\t\t{\t\t\t\tborder: 1px solid rgb(%4);\t\t\t}"
      "\t\t\tQComboBox QAbstractItemView::item\t\t\t{\t\t\t\theight:40px;\t\t\t\tleft:10px;\t\t\t}"
      "\t\t\tQComboBox::down-arrow\t\t\t{\t\t\t\tborder-image: url(:/images/publicIco/comboxDef.png);"
      "\t\t\t\twidth:  10px;\t\t\t\theight: 10px;\t\t\t}"
      "\t\t\tQComboBox::down-arrow:hover\t\t\t{\t\t\t\tborder-image: url(:/images/publicIco/comboxDef.png);"
      "\t\t\t}"
      "\t\t\tQComboBox::down-arrow:on\t\t\t{\t\t\t\tborder-image: url(:/images/publicIco/comboxSel.png);"
      "\t\t\t\tselection-background-color: rgb(255, 35, 76);\t\t\t}"
      "\t\t\tQComboBox::drop-down\t\t\t{\t\t\t\twidth:20px;\t\t\t\tpadding-right:3px;"
      "\t\t\t\tbackground:transparent;\t\t\t\tposition: relative;\t\t\t\ttop: 0px; right: 0px;\t\t\t}"
      "\t\t\tQComboBox QAbstractItemView {\t\t\t\toutline:0px;\t\t\t}";
const char kRoundedButtonTemplate[]
    = "QPushButton\t\t\t{\t\t\t\tborder-radius: 6px;\t\t\t\tborder: 1px solid rgb(%2);"
      "\t\t\t\tbackground-color: rgb(%1);\t\t\t\tcolor: rgb(%3);\t\t\t\tfont: bold 10pt \"%6\";\t\t\t}"
      "\t\t\t\t\t\tQPushButton:hover\t\t\t{\t\t\t\tbackground-color: rgb(%4, 130);"
      "\t\t\t\tborder: 1px solid rgb(%5);\t\t\t}"
      "\t\t\t\t\t\tQPushButton:pressed\t\t\t{\t\t\t\tcolor: rgb(%5);\t\t\t\tbackground-color: rgb(%4);"
      "\t\t\t\tborder: 1px solid rgb(%5);\t\t\t}";

// The push-button template with rounded corners.
QString roundedPushButtonTemplate()
{
    return QString::fromLatin1(kPushButtonTemplate)
        .replace(QLatin1String("border-radius:0px;"), QLatin1String("border-radius:8px;"));
}

// The rounded-button template for tool buttons.
QString toolButtonTemplate()
{
    return QString::fromLatin1(kRoundedButtonTemplate)
        .replace(QLatin1String("QPushButton"), QLatin1String("QToolButton"));
}

// What fills a placeholder: a theme entry, or a text that every theme shares.
struct ThemeValue
{
    ThemeValue(QString ThemeColors::*themeEntry)
        : entry(themeEntry)
    {
    }
    ThemeValue(const char *text)
        : fixed(text)
    {
    }
    ThemeValue(QString (*derived)(const ThemeColors &))
        : compute(derived)
    {
    }
    QString of(const ThemeColors &theme) const
    {
        if (compute)
            return compute(theme);
        return entry ? theme.*entry : QString::fromLatin1(fixed);
    }

    QString ThemeColors::*entry = nullptr;
    const char *fixed = nullptr;
    QString (*compute)(const ThemeColors &) = nullptr;
};

using FormWidget = QWidget *(*)(const Ui::DDevicePage &);
// Fonts that a row sets right after its style sheet: the application font (whose size the rows change in turn)
// and the second font.
using RowFonts = void (*)(const Ui::DDevicePage &, QFont &, const QFont &);

// One themed widget of the form: the template, what fills %1, %2, ..., and the fonts that go with it.
struct StyleRow
{
    FormWidget widget;
    QString styleTemplate;
    std::vector<ThemeValue> values;
    RowFonts fonts = nullptr;
};

#define FORM(name) [](const Ui::DDevicePage &form) -> QWidget * { return form.name; }

// The frame of the profile panel's buttons (Ok, Cancel, the program choice), where the theme's border colour would
// hardly stand out from the panel.
QString profilePanelButtonFrame(const ThemeColors &theme)
{
    return vuq::frameOnGround(theme.DeviceBorderColor, theme.DeviceRightBgColor);
}

// From the top bar to the lighting page's custom-light list, in the order they are applied.
const std::vector<StyleRow> &headRows()
{
    static const std::vector<StyleRow> rows {
        { FORM(frame_10),
            QLatin1String("QFrame#frame_ConfigSelect\t\t{\t\t\tbackground-color: rgb(%1);\t\t}"
                          "\t\tQFrame#frame_DeviceList\t\t{\t\t\tbackground-color: rgb(%1);\t\t}"),
            { &ThemeColors::DeviceListAreaDefaultBgColor } },
        { FORM(scrollArea), QLatin1String("QScrollArea#scrollArea{ background-color: rgb(%1);\t}"), { kAlmostClear } },
        { FORM(scrollAreaWidgetContents),
            QLatin1String("QWidget#scrollAreaWidgetContents{ background-color: rgb(%1); }"),
            { &ThemeColors::DeviceListAreaDefaultBgColor } },
        { FORM(label_currentProfileName),
            QLatin1String("QLabel#label_currentProfileName\t\t{\t\t\tcolor: rgb(%1);\t\t\t\t\t}"),
            { &vuq::deviceBarTextColor },
            [](const Ui::DDevicePage &form, QFont &appFont, const QFont &) {
                appFont.setPointSize(kProfileNamePoints);
                form.label_currentProfileName->setFont(appFont);
            } },
        { FORM(frame),
            QLatin1String("QFrame#frame\t\t\t{\t\t\t\tbackground-color: rgb(%1);\t\t\t\tborder: none;"
                          "\t\t\t\tborder-right: 2px solid rgb(%2);\t\t\t}"),
            { &ThemeColors::DeviceLeftBgColor, &ThemeColors::DeviceBorderColor } },
        { FORM(frame_2), QLatin1String("QFrame#frame_2{ background-color: rgb(%1); }"),
            { &ThemeColors::DeviceCenterBgColor } },
        { FORM(frame_18), QLatin1String("QFrame#frame_18{ background-color: rgb(%1); }"),
            { &ThemeColors::DeviceCenterBgColor } },
        { FORM(frame_20), QLatin1String("QFrame#frame_20{ background-color: rgb(%1); }"),
            { &ThemeColors::DeviceCenterBgColor } },
        { FORM(frame_31), QLatin1String("QFrame#frame_31{ background-color: rgb(%1); }"),
            { &ThemeColors::DeviceCenterBgColor } },
        { FORM(frame_9),
            QLatin1String(
                "QFrame#frame_9\t\t{\t\t\tbackground-color: rgb(%1);\t\t\tborder: none;"
                "\t\t\tborder-bottom: 3px solid rgb(%2);\t\t}\t\t\tQLabel#label_ProductName{ color: rgb(%3); }"
                "\t\t\tQLabel#label_DeviceName{  color: rgb(%4); }"),
            { &ThemeColors::MainWidgetBgColor, &ThemeColors::DeviceBorderColor, &ThemeColors::TextCheckedColor,
                &ThemeColors::TextDefaultColor },
            [](const Ui::DDevicePage &form, QFont &appFont, const QFont &secondFont) {
                appFont.setPointSize(kDeviceNamePoints);
                form.label_ProductName->setFont(appFont);
                QFont deviceFont = secondFont;
                deviceFont.setPointSize(kDeviceNamePoints);
                form.label_DeviceName->setFont(deviceFont);
            } },
        { FORM(frame_19), kButtonBarTemplate,
            { &ThemeColors::DeviceControlDefaultColor, &ThemeColors::DeviceControlHoverColor,
                &ThemeColors::TextDefaultColor, &ThemeColors::TextCheckedColor, &ThemeColors::TextFont } },
        { FORM(lightOperateFrame), kCheckBoxTemplate,
            { &ThemeColors::TextDefaultColor, &ThemeColors::TextCheckedColor } },
        { FORM(label_2), QLatin1String("QLabel#label_2\t\t\t\t{\t\t\t\t\tcolor: rgb(%1);\t\t\t\t\t\t\t\t\t}"),
            { &ThemeColors::TextDefaultColor },
            [](const Ui::DDevicePage &form, QFont &appFont, const QFont &) {
                appFont.setPointSize(kLightSyncPoints);
                form.checkBox_LightSynchronize->setFont(appFont);
                form.label_2->setFont(appFont);
            } },
        { FORM(widget_4), kScrollBarTemplate, { &ThemeColors::HomeScrollBarBgColor } },
        { FORM(scrollArea_3), QLatin1String("QScrollArea#scrollArea_3{ background-color: rgb(%1);\t}"),
            { kAlmostClear } },
        { FORM(scrollAreaWidgetContents_3),
            QLatin1String("QWidget#scrollAreaWidgetContents_3{\tbackground-color: rgb(%1); }"), { kAlmostClear } },
    };
    return rows;
}

// The rest of the side panel and the device area, after the custom-light rows.
const std::vector<StyleRow> &sidePanelRows()
{
    static const std::vector<StyleRow> rows {
        { FORM(label_MacroGroup),
            QLatin1String("QLabel#label_MacroGroup\t\t{\t\t\tcolor: rgb(%1);\t\t\tfont: bold 12pt \"%2\"; }"),
            { &ThemeColors::TextCheckedColor, &ThemeColors::TextFont } },
        { FORM(frame_22), QLatin1String("QFrame#frame_22{ background-color: rgb(%1); }"),
            { &ThemeColors::DeviceCenterBgColor } },
        { FORM(frame_27),
            QLatin1String("QFrame#frame_27\t\t{\t\t\tborder: none;\t\t\tborder-bottom: 2px solid rgb(%1);\t\t}"),
            { &ThemeColors::DeviceBorderColor } },
        { FORM(widget_profile), kScrollBarTemplate, { &ThemeColors::HomeScrollBarBgColor } },
        { FORM(scrollArea_2), QLatin1String("QScrollArea#scrollArea_2{ background-color: rgb(%1);\t}"),
            { kAlmostClear } },
        { FORM(scrollAreaWidgetContents_2),
            QLatin1String("QWidget#scrollAreaWidgetContents_2{\tbackground-color: rgb(%1); }"), { kAlmostClear } },
        { FORM(frame_13), QLatin1String("QFrame#frame_13{ background-color: rgb(%1); }"),
            { &ThemeColors::DeviceRightBgColor } },
        { FORM(page_profileModify), kProfileEditTemplate,
            { &ThemeColors::TextDefaultColor, &ThemeColors::DeviceRightBgColor, &ThemeColors::TextCheckedColor,
                &ThemeColors::TextFont } },
        { FORM(lineEdit_OnboardModifyProfileName), kLineEditTemplate,
            { &ThemeColors::MacroLeftBgColor, &ThemeColors::TextDefaultColor, &ThemeColors::TextCheckedColor,
                &ThemeColors::TextFont } },
        { FORM(pushButton_selectAppPath), kPushButtonTemplate,
            { &profilePanelButtonFrame, &ThemeColors::DeviceControlDefaultColor,
                &ThemeColors::DeviceControlHoverColor, &ThemeColors::TextDefaultColor, &ThemeColors::TextCheckedColor,
                &ThemeColors::TextFont } },
        { FORM(frame_26), roundedPushButtonTemplate(),
            { &profilePanelButtonFrame, &ThemeColors::DeviceControlDefaultColor,
                &ThemeColors::DeviceControlHoverColor, &ThemeColors::TextDefaultColor, &ThemeColors::TextCheckedColor,
                &ThemeColors::TextFont } },
        { FORM(frame_7), kButtonBarTemplate,
            { &ThemeColors::DeviceControlDefaultColor, &ThemeColors::DeviceControlHoverColor,
                &ThemeColors::TextDefaultColor, &ThemeColors::TextCheckedColor, &ThemeColors::TextFont } },
        { FORM(frame_ModeSelect), kButtonBarTemplate,
            { &ThemeColors::DeviceControlDefaultColor, &ThemeColors::DeviceControlHoverColor,
                &ThemeColors::TextDefaultColor, &ThemeColors::TextCheckedColor, &ThemeColors::TextFont } },
        { FORM(frame_Onboard), kButtonBarTemplate,
            { &ThemeColors::DeviceControlDefaultColor, &ThemeColors::DeviceControlHoverColor,
                &ThemeColors::TextDefaultColor, &ThemeColors::TextCheckedColor, &ThemeColors::TextFont } },
        { FORM(comboBox_OnboardProfile), kComboBoxTemplate,
            { &ThemeColors::DeviceControlDefaultColor, &ThemeColors::TextDefaultColor, &ThemeColors::TextDefaultColor,
                &ThemeColors::TextCheckedColor, &ThemeColors::TextFont } },
        { FORM(pushButton_Fn1Key), kRoundedButtonTemplate,
            { &ThemeColors::DeviceControlDefaultColor, &ThemeColors::DeviceBorderColor, &ThemeColors::TextDefaultColor,
                &ThemeColors::DeviceControlHoverColor, &ThemeColors::TextCheckedColor, &ThemeColors::TextFont } },
        { FORM(toolButton_OnboardDownload), toolButtonTemplate(),
            { &ThemeColors::DeviceControlDefaultColor, &ThemeColors::DeviceBorderColor, &ThemeColors::TextDefaultColor,
                &ThemeColors::DeviceControlHoverColor, &ThemeColors::TextCheckedColor, &ThemeColors::TextFont } },
        { FORM(toolButton_RestoreFactorySettings), toolButtonTemplate(),
            { &ThemeColors::DeviceControlDefaultColor, &ThemeColors::DeviceBorderColor, &ThemeColors::TextDefaultColor,
                &ThemeColors::DeviceControlHoverColor, &ThemeColors::TextCheckedColor, &ThemeColors::TextFont } },
        { FORM(label_Tip), QLatin1String("QLabel#label_Tip { color:rgb(%1); }"), { &ThemeColors::TextCheckedColor },
            [](const Ui::DDevicePage &form, QFont &appFont, const QFont &) {
                QFont tipFont = appFont;
                tipFont.setPointSize(kTipPoints);
                form.label_Tip->setFont(tipFont);
            } },
    };
    return rows;
}

// The two frames around the lighting editor, themed before and after the editor itself.
const StyleRow &lightingFrameRow()
{
    static const StyleRow row { FORM(frame_16), QLatin1String("QFrame#frame_16{ background-color: rgb(%1); }"),
        { &ThemeColors::DeviceRightBgColor } };
    return row;
}

const StyleRow &lightingEditorRow()
{
    static const StyleRow row { FORM(frame_3), QLatin1String("QFrame#frame_3{ background-color: rgb(%1); }"),
        { &ThemeColors::DeviceRightBgColor } };
    return row;
}

#undef FORM

void applyRow(
    const StyleRow &row, const Ui::DDevicePage &form, const ThemeColors &theme, QFont &appFont, const QFont &secondFont)
{
    QStringList values;
    for (const ThemeValue &value : row.values)
        values << value.of(theme);
    row.widget(form)->setStyleSheet(vuq::fillThemeTemplate(row.styleTemplate, values));
    if (row.fonts)
        row.fonts(form, appFont, secondFont);
}

// The 38 menu buttons of the form: key functions, key-area effects, side-strip effects, scroll-wheel and logo
// effects.
const char *const kMenuButtons[] = { "toolButton_Default", "toolButton_Macro", "toolButton_RemapKey",
    "toolButton_Mouse", "toolButton_Text", "toolButton_Disable", "toolButton_Multimedia", "toolButton_CombinationKey",
    "toolButton_OpenApp", "toolButton_Shortcuts", "toolButton_SwitchProfile", "toolButton_Static", "toolButton_Neon",
    "toolButton_Breath", "toolButton_Wave", "toolButton_Twinkle", "toolButton_Snack", "toolButton_Radar",
    "toolButton_Aurora", "toolButton_Ripple", "toolButton_SpeedRespond", "toolButton_MusicalRhythm",
    "toolButton_MouseDPI", "toolButton_Cross", "toolButton_Reactive", "toolButton_CustomLed", "toolButton_AutoRipple",
    "toolButton_Striation", "toolButton_Fireworks", "toolButton_SideStatic", "toolButton_SideBreath",
    "toolButton_SideWave", "toolButton_SideNeon", "toolButton_SideCollision", "toolButton_MouseScrollAndLogoStatic",
    "toolButton_MouseScrollAndLogoNeon", "toolButton_MouseScrollAndLogoBreath", "toolButton_MouseScrollAndLogoDPI" };

// With the background image the selected and hover backgrounds keep their own alpha, so the picture shows
// through; without it they are opaque.
CustomButtonColors menuButtonColors(const ThemeColors &theme, bool backgroundImage)
{
    CustomButtonColors colors;
    colors.selectedBgColor = backgroundImage ? vuq::themeColorWithOwnAlpha(theme.DeviceLeftAreaItemSelectedColor)
                                             : vuq::themeColor(theme.DeviceLeftAreaItemSelectedColor, kOpaque);
    colors.hoverBgColor = backgroundImage ? vuq::themeColorWithOwnAlpha(theme.DeviceLeftAreaItemHoverColor)
                                          : vuq::themeColor(theme.DeviceLeftAreaItemHoverColor, kOpaque);
    colors.normalBgColor = vuq::themeColor(theme.DeviceLeftBgColor, kMenuNormalAlpha);
    colors.normalTextColor = vuq::themeColor(theme.DeviceLeftAreaItemTextDefaultColor, kOpaque);
    // The chosen entry's name reads on its own background.
    colors.selectedTextColor = vuq::themeColor(vuq::readableTextOnGrounds({ theme.DeviceLeftAreaItemSelectedColor },
                                                   theme.MainWidgetBgColor, theme.DeviceLeftAreaItemTextSelectedColor),
        kOpaque);
    colors.fontFamily = theme.TextFont;
    return colors;
}

} // namespace

void DDevicePage::changAppTheme()
{
    DDataManager *store = DDataManager::getInstance();
    QFont appFont = store->getFont(0);
    const QFont secondFont = store->getFont(1);
    const ThemeColors theme = store->getThemeColors();

    vuq::themeNotice(*notice, theme);
    QFont noticeFont;
    noticeFont.setFamily(theme.TextFont);
    noticeFont.setPixelSize(kNoticePixelSize);
    notice->setTextFont(noticeFont);

    if (!m_devices.infoMap.isEmpty()) {
        for (DDeviceListItem *item : qAsConst(m_devices.items))
            item->changAppTheme();
        fitDeviceEntries();
    }

    for (const StyleRow &row : headRows())
        applyRow(row, *ui, theme, appFont, secondFont);
    // The custom-light rows follow the theme only while Custom is the selected effect.
    if (m_keyboardLight->customEffectChosen())
        m_customLight->restyle();
    for (const StyleRow &row : sidePanelRows())
        applyRow(row, *ui, theme, appFont, secondFont);

    const CustomButtonColors menuColors = menuButtonColors(theme, store->getBgImageIsUsing());
    for (const char *name : kMenuButtons)
        if (auto *button = findChild<CustomButton *>(QLatin1String(name)))
            button->setThemeColors(menuColors);

    // The profile rows are built again and so take the new theme.
    loadProfileList(0);

    applyRow(lightingFrameRow(), *ui, theme, appFont, secondFont);
    m_keyboardLight->editor()->updateTheme();
    applyRow(lightingEditorRow(), *ui, theme, appFont, secondFont);
    restyleOwnedPages();
    // Buttons drawn as pictures take the dark strokes where the theme's grounds are light.
    vuq::usePicturesForGround(this, theme.DeviceRightBgColor);
    fitBarButtons();
}

void DDevicePage::fitBarButtons()
{
    // The bars draw their buttons without padding: the room beside the text comes from the width.
    vuq::keepTextRoom(
        { ui->pushButton_KeyboardLed, ui->pushButton_SideLed, ui->pushButton_Performance, ui->pushButton_CustomList,
            ui->pushButton_SoftKeyboard, ui->pushButton_MousePerformance, ui->pushButton_MouseDpiConfig,
            ui->pushButton_AppMode, ui->pushButton_OnboardMode, ui->pushButton_Default, ui->pushButton_FN1 });
}

void DDevicePage::restyleOwnedPages()
{
    m_keyAssignment->restyle();

    if (m_devices.keyboardView)
        m_devices.keyboardView->updateTheme();
    if (m_mouseSettings->buttonPage()) {
        m_mouseSettings->buttonPage()->changAppTheme();
        m_keyAssignment->setAssignedCodes(m_mouseSettings->refreshCaptions());
    }
    if (m_mouseLight->lightPage())
        m_mouseLight->lightPage()->changAppTheme();
    m_mouseSettings->restyle();
    m_onboard->changAppTheme();
}

void DDevicePage::updataAllUI()
{
    // The menus are built again unmarked; what was marked is marked again afterwards.
    QList<CustomButton *> marked;
    for (const char *name : kMenuButtons) {
        auto *button = findChild<CustomButton *>(QLatin1String(name));
        if (button && button->getSelectStatus())
            marked << button;
    }

    ui->retranslateUi(this);
    fitBarButtons();
    initMenus();
    // The form puts its own texts back; the names the page shows are set again.
    for (DDeviceListItem *item : qAsConst(m_devices.items))
        item->showName();
    fitDeviceEntries();
    if (m_devices.currentItem) {
        ui->label_ProductName->setText(m_devices.currentItem->getProductName());
        ui->label_DeviceName->setText(m_devices.currentItem->titleName());
    }
    // Without an opened device no profile is current: the placeholder stays, not the name of a device that left.
    ui->label_currentProfileName->setText(m_devices.currentItem ? m_profiles.selectedName : tr("Profile 1"));

    // The remembered ids (the key function, the key-area and side effects) name the keyboard's choices only: the
    // default page shown after a profile switch and the mouse zones' effects are marked without them. So the marks
    // shown before are restored as they were.
    for (CustomButton *button : qAsConst(marked))
        button->setSelectStatus(true);

    m_keyAssignment->retranslate();
    m_keyboardLight->editor()->retranslateSliders();

    if (m_devices.currentInfo.type == vuq::kDeviceTypeMouse) {
        m_keyAssignment->setAssignedCodes(m_mouseSettings->refreshCaptions());
        if (m_mouseLight->lightPage())
            m_mouseLight->lightPage()->updataAllUI();
    }
    // The two mouse views live as long as the page: while another device (or none) is shown they must still
    // take the new language, or the mouse opened later shows the old one. Their reload sends nothing then.
    m_mouseSettings->retranslate();

    // The onboard layer's key captions are rebuilt in the new language.
    m_onboard->retranslate();
}
