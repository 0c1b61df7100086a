// The game-mode page.
#include "ui/mainwidget/devicePage/keyPages/dperformancepage.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "data/functionsettinginfo.h"
#include "data/themecolors.h"
#include "data/xmlinterface.h"
#include "hid/fixedtext.h"
#include "ui/mainwidget/devicePage/desktopsettings.h"
#include "ui/mainwidget/devicePage/keyPages/keyassignmentpage.h"
#include "ui/widgets/stylesheeturl.h"
#include "ui/widgets/themetemplate.h"
#include "ui_dperformancepage.h"

#include <QCheckBox>

#include <cstdlib>
#include <cstring>

namespace {

// The fixed page size set in the constructor; it matches DSoftKeyboardPage's PageWidth and
// PageHeight of 700 by 150.
constexpr int kPageWidth = 700;
constexpr int kPageHeight = 150;

// Filled in changAppTheme: %1 is the default text colour, %2 the checked text colour, %3 the font
// family, and %4 and %5 the unchecked and checked indicator pictures as style sheet urls.
const char kPageStyle[] = "QLabel,QCheckBox{color:rgb(%1);font:bold 10pt \"%3\";}"
                          "QCheckBox:checked{color:rgb(%2);}"
                          "QCheckBox::indicator{width:13px;height:13px;}"
                          "QCheckBox::indicator:unchecked{image:%4;}"
                          "QCheckBox::indicator:checked{image:%5;}";
// %1 is the border colour and %2 the background; the border is zero pixels wide, so only the
// rounded background shows.
const char kFrameStyle[] = "#frame{border-radius:8px;border:0px solid rgb(%1);background-color:rgb(%2);}";
// Gives the left column only a one-pixel divider on its right edge, drawn in the control colour.
const char kColumnStyle[] = "#frame_4{border:none;border-right:1px solid rgb(%1);}";

// A flag is on when its text begins with a non-zero decimal number ("2" counts as on).
bool flagIsOn(const char *text)
{
    // strtol skips leading spaces, takes an optional sign and stops at the first non-digit,
    // yielding 0 when it finds no digits; so "0", "" and "x1" read as off, while "1", "2" and "-1"
    // read as on.
    return std::strtol(text, nullptr, 10) != 0;
}

// The writing side of flagIsOn: the profile always receives exactly "1" or "0", whatever text it
// held before.
const char *flagText(const QCheckBox *box)
{
    return box->isChecked() ? "1" : "0";
}

} // namespace

DPerformancePage::DPerformancePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_DPerformancePage)
{
    ui->setupUi(this);
    setFixedSize(kPageWidth, kPageHeight);
    // Styles the page at once, so it never shows unstyled before the first theme change.
    changAppTheme();
}

DPerformancePage::~DPerformancePage()
{
    delete ui;
}

void DPerformancePage::updataAllUI()
{
    ui->retranslateUi(this);
}

void DPerformancePage::changAppTheme()
{
    vuq::prepareForNewTheme(this);
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    setStyleSheet(QString::fromLatin1(kPageStyle)
                      .arg(theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont,
                          vuq::styleSheetUrl(QStringLiteral(":/images/publicIco/checkBoxDef.png")),
                          vuq::styleSheetUrl(QStringLiteral(":/images/publicIco/checkBoxSel.png"))));
    ui->frame->setStyleSheet(vuq::withRgbaForAlpha(
        QString::fromLatin1(kFrameStyle).arg(theme.DeviceBorderColor, theme.DeviceBottomBgColor)));
    ui->frame_4->setStyleSheet(
        vuq::withRgbaForAlpha(QString::fromLatin1(kColumnStyle).arg(theme.DeviceControlDefaultColor)));
    // Reuses the key pages' shared button style with its default corner radius, so Restore and
    // keyboard settings match their OK and Cancel buttons.
    ui->frame_5->setStyleSheet(vuq::withRgbaForAlpha(KeyAssignmentPage::buttonRowStyle(theme)));
}

void DPerformancePage::setInterface(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    // Only m_xml is used on this page; the device pointer is stored and never read here.
    m_hidInterface = hidInterface;
    m_xml = xml;
}

void DPerformancePage::setXmlFilePath(const char *macroFilePath, const char *profileFilePath)
{
    // A null path is kept as an empty one; with an empty profile path loading shows all four boxes
    // off and saving does nothing.
    m_macroFilePath = QByteArray(macroFilePath ? macroFilePath : "");
    m_profileFilePath = QByteArray(profileFilePath ? profileFilePath : "");
}

void DPerformancePage::setProfileIndex(int index)
{
    m_profileIndex = index;
}

void DPerformancePage::loadFunctionSetting()
{
    FunctionSettingInfo setting;
    // Every flag starts as "0", so the boxes come up unchecked when no lookup is made, and any
    // flag the lookup leaves untouched reads as off.
    for (char *flag : { setting.feature1, setting.feature2, setting.feature3, setting.feature4 })
        std::strcpy(flag, "0");
    if (m_xml && !m_profileFilePath.isEmpty())
        m_xml->getFunctionSetting(
            m_profileFilePath.constData(), QByteArray::number(m_profileIndex).constData(), setting);
    // setChecked does not emit clicked, so loading never triggers a save.
    ui->checkBox_disableALT_TAB->setChecked(flagIsOn(setting.feature1));
    ui->checkBox_disableALT_F4->setChecked(flagIsOn(setting.feature2));
    ui->checkBox_disableSHIFT_TAB->setChecked(flagIsOn(setting.feature3));
    ui->checkBox_disableWindowsKey->setChecked(flagIsOn(setting.feature4));
}

void DPerformancePage::saveFunctionSetting()
{
    if (!m_xml || m_profileFilePath.isEmpty())
        return;
    // All four flags are written together from the boxes as shown, so one click also rewrites the
    // other three; on failure the box keeps its new state and only a warning is logged.
    if (!m_xml->setFunctionSetting(m_profileFilePath.constData(), QByteArray::number(m_profileIndex).constData(),
            flagText(ui->checkBox_disableALT_TAB), flagText(ui->checkBox_disableALT_F4),
            flagText(ui->checkBox_disableSHIFT_TAB), flagText(ui->checkBox_disableWindowsKey)))
        qCWarning(lcUi) << "game-mode flags not stored in" << m_profileFilePath;
}

void DPerformancePage::on_checkBox_disableALT_TAB_clicked()
{
    qCDebug(lcUi) << "--------------- disableALT_TAB -----------------";
    // clicked fires after the box has toggled, so the save stores the new state.
    saveFunctionSetting();
}

void DPerformancePage::on_checkBox_disableALT_F4_clicked()
{
    qCDebug(lcUi) << "--------------- disableALT_F4 -----------------";
    saveFunctionSetting();
}

void DPerformancePage::on_checkBox_disableSHIFT_TAB_clicked()
{
    qCDebug(lcUi) << "--------------- disableSHIFT_TAB -----------------";
    saveFunctionSetting();
}

void DPerformancePage::on_checkBox_disableWindowsKey_clicked()
{
    qCDebug(lcUi) << "--------------- disableWindowsKey -----------------";
    saveFunctionSetting();
}

void DPerformancePage::on_pushButton_Restore_clicked()
{
    // The reset is done by the receiver of the signal; this page does not reload its boxes
    // afterwards.
    emit sigResetoreCurrentProfile();
}

void DPerformancePage::on_pushButton_keyboardProperties_clicked()
{
    const vuq::DesktopSettingsStart start = vuq::startDesktopSettings(kKeyboardSettingsKey, kDefaultKeyboardSettings);
    // A command that starts raises no notice; only the two failure outcomes do, and NotStarted
    // also names the program that failed.
    if (start.outcome == vuq::DesktopSettingsStart::NoCommand)
        emit sigShowNotice(tr("No keyboard settings command is set"));
    else if (start.outcome == vuq::DesktopSettingsStart::NotStarted)
        emit sigShowNotice(tr("Keyboard settings could not start: %1").arg(start.program));
}
