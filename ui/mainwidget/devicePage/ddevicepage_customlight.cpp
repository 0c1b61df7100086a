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

// Sets up the device page's two list controllers, and relays the custom light rows' signals to the
// custom light controller. Each controller gets the ui widgets it draws into and a hook that wires
// every row it makes to the page's slots. Each also gets a lambda it can call to read the opened
// device and profile. The lambdas capture the page rather than values, so each call reads
// m_devices, m_profiles and the keyboard light state as they are at that moment. The remaining
// slots pass the emitting row, found through sender(), and its data on to the controller, or show
// a notice.
void DDevicePage::createListControllers()
{
    CustomLightController::Widgets customWidgets;
    customWidgets.listHost = ui->scrollAreaWidgetContents_3;
    customWidgets.listLayout = ui->verticalLayout_39;
    customWidgets.listFrame = ui->frame_CustomLight;
    customWidgets.editor = m_keyboardLight->editor();
    customWidgets.engine = m_keyboardLight->engine();
    CustomLightController::Page customHooks;
    customHooks.notice = [this](const QString &text) { showNotice(text); };
    // Every row the custom light controller creates passes through this hook, so its click, in-use
    // and rename signals reach this page's slots.
    customHooks.wireRow = [this](DCustomLightListItem *row) {
        connect(row, &DCustomLightListItem::sigCustomLightItemMouseClicked, this,
            &DDevicePage::onCustomLightItemMouseClicked);
        connect(row, &DCustomLightListItem::sigCustomLightUsingStatus, this, &DDevicePage::onCustomLightUsingStatus);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameIsEmpty, this,
            &DDevicePage::onModifyCustomLightItemNameIsEmpty);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameSuccess, this,
            &DDevicePage::onModifyCustomLightItemNameSuccess);
    };
    m_customLight = new CustomLightController(
        [this] {
            CustomLightController::Opened opened;
            opened.hid = m_devices.currentHid;
            opened.item = m_devices.currentItem;
            opened.keyboardView = m_devices.keyboardView;
            opened.profilePath = m_profiles.filePath;
            opened.profileIndex = m_profiles.currentIndex;
            opened.viewShown = m_keyboardLight->viewShown();
            return opened;
        },
        customWidgets, std::move(customHooks), this);

    ProfileListController::Widgets profileWidgets;
    profileWidgets.listHost = ui->scrollAreaWidgetContents_2;
    profileWidgets.listLayout = ui->verticalLayout_30;
    profileWidgets.nameEdit = ui->textEdit_profileName;
    profileWidgets.programEdit = ui->textEdit_profileLinkProgram;
    m_profileList = new ProfileListController(
        [this] {
            ProfileListController::Opened opened;
            opened.profilePath = m_profiles.filePath;
            opened.profileIndex = m_profiles.currentIndex;
            // The profile list gets the model name as text from the current device's fixed hidName
            // field, read anew on each call.
            opened.model = vuq::fixedText(m_devices.currentInfo.hidName);
            return opened;
        },
        profileWidgets,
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
    // qobject_cast of sender() gives the row that emitted, or nullptr when the slot is called
    // directly or by another kind of object; the second argument is ignored.
    m_customLight->chooseRow(qobject_cast<DCustomLightListItem *>(sender()), strCustomLightIndex);
}

void DDevicePage::onUpdateCustomLight()
{
    // Without an open keyboard view there is no key selection to read, so the engine's custom
    // light keys stay as they were.
    if (m_devices.keyboardView)
        m_keyboardLight->engine()->setCustomLightKeys(m_devices.keyboardView->getSelectedKeyList());
}

void DDevicePage::onCustomLightUsingStatus(bool isUsing)
{
    // The same sender() lookup as the click slot tells the controller which row changed its in-use
    // state.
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
