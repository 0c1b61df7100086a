// The device page's custom per-key lighting slots, forwarded to the custom light controller: the list of saved
// pictures, the keyboard's two slots and the 0x09 transfer; and the building of the list controllers.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "hid/fixedtext.h"
#include "ui/mainwidget/devicePage/customlightcontroller.h"
#include "ui/mainwidget/devicePage/dcustomlightlistitem.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"
#include "ui/mainwidget/devicePage/keyboardlightingcontroller.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "ui/mainwidget/devicePage/profilelistcontroller.h"
#include "ui/mainwidget/devicePage/profilelistitem.h"
#include "ui_ddevicepage.h"

void DDevicePage::createListControllers()
{
    m_customLight = new CustomLightController(
        [this] {
            return CustomLightController::Opened { m_devices.currentHid, m_devices.currentItem, m_devices.keyboardView,
                m_profiles.filePath, m_profiles.currentIndex, m_keyboardLight->viewShown() };
        },
        { ui->scrollAreaWidgetContents_3, ui->verticalLayout_39, ui->frame_CustomLight, m_keyboardLight->editor(),
            m_keyboardLight->engine() },
        { [this](const QString &text) { showNotice(text); },
            [this](DCustomLightListItem *row) {
                connect(row, &DCustomLightListItem::sigCustomLightItemMouseClicked, this,
                    &DDevicePage::onCustomLightItemMouseClicked);
                connect(row, &DCustomLightListItem::sigCustomLightUsingStatus, this,
                    &DDevicePage::onCustomLightUsingStatus);
                connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameIsEmpty, this,
                    &DDevicePage::onModifyCustomLightItemNameIsEmpty);
                connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameSuccess, this,
                    &DDevicePage::onModifyCustomLightItemNameSuccess);
            } },
        this);

    m_profileList = new ProfileListController(
        [this] {
            return ProfileListController::Opened { m_profiles.filePath, m_profiles.currentIndex,
                vuq::fixedText(m_devices.currentInfo.hidName) };
        },
        { ui->scrollAreaWidgetContents_2, ui->verticalLayout_30, ui->textEdit_profileName,
            ui->textEdit_profileLinkProgram },
        [this](profileListItem *row) {
            connect(row, &profileListItem::sigExportProfileChildList, this, &DDevicePage::onExportProfileChildList);
            connect(row, &profileListItem::sigDeleteProfile, this, &DDevicePage::onDeleteProfile);
            connect(row, &profileListItem::sigProfileItemMouseClicked, this, &DDevicePage::onProfileItemMouseClicked);
        },
        this);
}

void DDevicePage::loadCustomLightList()
{
    m_customLight->loadList();
}

bool DDevicePage::createDefaultCustomLights(int profileIndex)
{
    return m_customLight->createDefaults(profileIndex);
}

void DDevicePage::onCustomLightItemMouseClicked(QString strCustomLightIndex, QString)
{
    m_customLight->chooseRow(qobject_cast<DCustomLightListItem *>(sender()), strCustomLightIndex);
}

void DDevicePage::onUpdateCustomLight()
{
    if (m_devices.keyboardView)
        m_keyboardLight->engine()->setCustomLightKeys(m_devices.keyboardView->getSelectedKeyList());
}

void DDevicePage::onCustomLightUsingStatus(bool isUsing)
{
    m_customLight->setRowUsing(qobject_cast<DCustomLightListItem *>(sender()), isUsing);
}

void DDevicePage::onModifyCustomLightItemNameIsEmpty()
{
    showNotice(tr("Custom light name can't be empty"));
}

void DDevicePage::onModifyCustomLightItemNameSuccess()
{
    showNotice(tr("Modify custom light name successful"));
}
