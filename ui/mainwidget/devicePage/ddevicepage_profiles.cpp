// The device page's software profiles: the profile-name label, loading a profile into the page.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "base/logging.h"
#include "data/profileinfo.h"
#include "data/xmlinterface.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/mainhidinterface.h"
#include "ui/mainwidget/devicePage/keyboard/colorwheeltool.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"
#include "ui/mainwidget/devicePage/mouse/dmousepage.h"
#include "ui_ddevicepage.h"

#include <QFile>
#include <QMouseEvent>

namespace {

constexpr int kKeyboard = 0;
constexpr int kMouse = 1;
constexpr int kProfileArea = 2;
constexpr int kKeyboardToolHeight = 200;
constexpr int kMouseToolHeight = 240;

} // namespace

bool DDevicePage::profileLabelPressed(QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
        return false;
    if (!currentHid || !currentHid->isHidOpen()) {
        showNotice(tr("Please open hid first!"));
        return false;
    }
    if (deviceMode == 1) {
        showNotice(tr("Currently in On-board mode, please exit first"));
        return false;
    }
    ui->lightOperateFrame->hide();
    qCDebug(lcUi) << "-------------- Label [profile name] Clicked ---------------";
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_ProfileOperate);
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    m_stopPageIndexp = kProfileArea;
    ui->frame_Custom->show();
    ui->pushButton_Custom->setChecked(false);
    ui->pushButton_Led->setChecked(false);
    ui->pushButton_PerformanceChang->setChecked(true);
    QWidget *toolPage = nullptr;
    QAbstractButton *toolButton = nullptr;
    int height = 0;
    if (currentHidInfo.type == kKeyboard) {
        if (keyboardView) {
            keyboardView->setLightPageStatus(false);
            keyboardView->setSideLightShow(false);
            keyboardView->setCustomLightMode(false);
            keyboardView->clearSelectKeys();
            keyboardView->setKeysDrawStatus(false, true);
        }
        toolPage = ui->page_Performance;
        toolButton = ui->pushButton_Performance;
        height = kKeyboardToolHeight;
    } else if (currentHidInfo.type == kMouse) {
        toolPage = ui->page_MouseDpiConfig;
        toolButton = ui->pushButton_MouseDpiConfig;
        height = kMouseToolHeight;
    }
    if (toolPage) {
        ui->stackedWidget_Tool->setCurrentWidget(toolPage);
        toolButton->setChecked(true);
        ui->frame_7->show();
        ui->frame_6->setMaximumHeight(height);
    }
    loadProfileList(0);
    return true;
}

// The profile list and its operations come with the profile issue.
void DDevicePage::loadProfileList(int) { }

void DDevicePage::loadKeyboardProfile(int profileIndex)
{
    currentProfileIndex = profileIndex;
    if (!QFile::exists(QFile::decodeName(profileFilePath)))
        return;
    const QByteArray index = QByteArray::number(profileIndex);
    if (keyboardView) {
        const QMap<int, keyboardButCustom *> keys = keyboardView->getKeyButtonMap();
        for (const QString &code : qAsConst(assignedKeyCodes))
            if (keyboardButCustom *key = keys.value(code.toInt()))
                key->setCustomKeyStatus(false);
        QStringList codes;
        xml->getCustomKeyCodeList(profileFilePath.constData(), index.constData(), codes);
        assignedKeyCodes = codes;
        for (const QString &code : qAsConst(codes))
            if (keyboardButCustom *key = keys.value(code.toInt()))
                if (m_stopPageIndexp == 0 || m_stopPageIndexp == kProfileArea)
                    key->setCustomKeyStatus(true);
    }
    ProfileInfo info;
    xml->getProfileInfo(profileFilePath.constData(), index.constData(), info);
    ui->label_currentProfileName->setText(QString::fromUtf8(info.name));
    setKeyPagesProfile(profileIndex);
    colorWheel->setDeviceInfo(profileFilePath.constData(), xml, profileIndex);
}

void DDevicePage::loadMouseProfile(int profileIndex)
{
    currentProfileIndex = profileIndex;
    if (!QFile::exists(QFile::decodeName(profileFilePath)))
        return;
    const QByteArray index = QByteArray::number(profileIndex);
    QStringList codes;
    xml->getCustomKeyCodeList(profileFilePath.constData(), index.constData(), codes);
    assignedKeyCodes = codes;
    ProfileInfo info;
    xml->getProfileInfo(profileFilePath.constData(), index.constData(), info);
    ui->label_currentProfileName->setText(QString::fromUtf8(info.name));
    setKeyPagesProfile(profileIndex);
    colorWheel->setDeviceInfo(profileFilePath.constData(), xml, profileIndex);
}

void DDevicePage::onCustomEventChangProfile(int changeProfileIndex)
{
    if (!currentLink || !xml || profileFilePath.isEmpty())
        return;
    xml->setProfileIndex(profileFilePath.constData(), changeProfileIndex);
    currentLink->setCurrentProfileIndex(changeProfileIndex);
    if (currentHidInfo.type == kMouse)
        loadMouseProfile(changeProfileIndex);
    else
        loadKeyboardProfile(changeProfileIndex);
}

void DDevicePage::onResetoreCurrentProfile() { }
