// The device page's onboard controls: the explanation bubble, the mode and layer switches, the confirmations.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/fixedtext.h"
#include "hid/keyassignment.h"
#include "hid/mainhidinterface.h"
#include "hid/onboarddownload.h"
#include "ui/mainwidget/devicePage/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/keyPages/dresetdefaultpage.h"
#include "ui/mainwidget/devicePage/keyPages/keyassignmentpage.h"
#include "ui/mainwidget/devicePage/keyPages/softkeyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"
#include "ui/mainwidget/devicePage/onboard/donboardpage.h"
#include "ui/mainwidget/devicePage/onboard/onboardexplaindia.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/custombutton.h"
#include "ui_ddevicepage.h"

#include <QEvent>
#include <QFile>
#include <QLayout>
#include <QSet>
#include <QSignalBlocker>

#include <algorithm>
#include <iterator>

namespace {

constexpr int kBubbleWidth = 460;
constexpr int kBubbleHeight = 510;
constexpr int kBubbleArrowX = 408;
constexpr int kBubbleLeft = 413;
constexpr int kBubbleBelowTop = 12;

constexpr int kAppMode = 0;
constexpr int kOnboardMode = 1;
// The key-function kind of the Default page, and the tool pages the modes show.
constexpr int kDefaultKeyPage = 10;
constexpr int kCustomListTool = 1;
constexpr int kSoftKeyboardTool = 2;
constexpr int kKeyAssignmentSection = 0;

} // namespace

void DDevicePage::explainButtonHovered(QEvent *event)
{
    if (event->type() == QEvent::Enter)
        showOnboardExplain();
    else if (event->type() == QEvent::Leave && m_onboard.explainBubble)
        m_onboard.explainBubble->hide();
}

void DDevicePage::showOnboardExplain()
{
    // One bubble and one panel for the page's life: every hover shows the same ones again.
    if (!m_onboard.explainBubble) {
        auto *panel = new onboardExplainDia(this);
        panel->setWindowOpacity(1);
        m_onboard.explainBubble = new ArrowWidget(0, nullptr);
        m_onboard.explainBubble->setWidgetSize(kBubbleWidth, kBubbleHeight);
        m_onboard.explainBubble->setArrowPos(kBubbleArrowX);
        m_onboard.explainBubble->setCenterWidget(panel);
    }
    QWidget *button = ui->toolButton_Explain;
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    m_onboard.explainBubble->move(anchor - QPoint(kBubbleLeft, button->height() - kBubbleBelowTop));
    m_onboard.explainBubble->show();
}

void DDevicePage::onProfileModifyName()
{
    qCDebug(lcUi) << "------------ *** On-board [ModifyName] *** -------------";
    ui->stackedWidget_Onboard->setCurrentWidget(ui->page_OnboardModifyName);
    ui->lineEdit_OnboardModifyProfileName->setText(ui->comboBox_OnboardProfile->currentText());
}

void DDevicePage::on_pushButton_OnboardSave_clicked()
{
    const QString name = ui->lineEdit_OnboardModifyProfileName->text();
    // The list finds configs by any attribute equal to their index and keeps names in 64-byte fields, and the
    // editor selects configs by name: such names are refused rather than stored.
    switch (vuq::checkOnboardConfigName(name, m_onboard.files.configs(xml), m_onboard.currentProfileIndex)) {
    case vuq::OnboardNameProblem::Empty:
        showNotice(tr("Config name can't be empty"));
        return;
    case vuq::OnboardNameProblem::Duplicate:
        showNotice(tr("Another config has this name"));
        return;
    case vuq::OnboardNameProblem::AllDigits:
        showNotice(tr("Config name can't be only digits"));
        return;
    case vuq::OnboardNameProblem::TooLong:
        showNotice(tr("Config name is too long"));
        return;
    case vuq::OnboardNameProblem::None:
        break;
    }
    if (!m_onboard.files.renameListEntry(xml, m_onboard.currentProfileIndex, name)) {
        showNotice(tr("Modify config name failed"));
        return;
    }
    m_onboard.configNames.remove(m_onboard.currentProfileName);
    m_onboard.configNames.insert(name, m_onboard.currentProfileIndex);
    m_onboard.currentProfileName = name;
    ui->stackedWidget_Onboard->setCurrentWidget(ui->page_OnboardOperate);
    {
        const QSignalBlocker blocker(ui->comboBox_OnboardProfile);
        ui->comboBox_OnboardProfile->setItemText(ui->comboBox_OnboardProfile->currentIndex(), name);
    }
    showNotice(tr("Modify config name successful"));
}

void DDevicePage::on_pushButton_OnboardCancel_clicked()
{
    ui->stackedWidget_Onboard->setCurrentWidget(ui->page_OnboardOperate);
}

DOnboardPage *DDevicePage::onboardPage() const
{
    return qobject_cast<DOnboardPage *>(m_onboard.page);
}

QString DDevicePage::onboardModel() const
{
    return vuq::fixedText(m_devices.currentInfo.hidName);
}

void DDevicePage::onCurIndexChangedSelMode(int selIndex)
{
    buildKeyFunctionMenu();
    ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
    if (auto *button = qobject_cast<CustomButton *>(ui->toolButton_Default))
        button->setSelectStatus(true);
    if (m_keys.defaultPage)
        m_keys.defaultPage->setKeyInfo(-1, tr("Empty"));
    if (selIndex == kOnboardMode)
        enterOnboardMode();
    else
        enterAppMode();
}

void DDevicePage::enterAppMode()
{
    // A software profile's reset shares the restore's command: its failures are not the restore's.
    m_onboardRestoreQueued = false;
    m_keys.selectedKeyDec = -1;
    clearSelectedKey();
    delete m_onboard.page;
    if (m_devices.currentHid)
        m_devices.currentHid->setAppMode(true);
    ui->stackedWidget_Onboard->hide();
    ui->frame_OnboardProfile->hide();
    ui->frame_OnboardDownload->hide();
    m_onboard.deviceMode = kAppMode;
    if (m_devices.currentLink)
        m_devices.currentLink->setOnboardMode(kAppMode);
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    setAppOnlyToolsVisible(true);
    ui->pushButton_CustomList->setChecked(true);
    onCurIndexChangedOperate(kCustomListTool);
    // Assignments made from now on go into the software profile again.
    setKeyPagesProfile(m_profiles.currentIndex);
    if (m_devices.keyboardView)
        m_devices.keyboardView->clearCurrentKey();
    onCurIndexChangedMainPage(kKeyAssignmentSection);
}

void DDevicePage::enterOnboardMode()
{
    if (!m_onboard.supported || !m_devices.currentItem || !m_devices.currentLink || !m_devices.currentHid
        || m_devices.currentInfo.type != vuq::kDeviceTypeKeyboard) {
        ui->pushButton_AppMode->setChecked(true);
        showNotice(m_devices.currentItem && m_devices.currentLink ? tr("The device is not support On-board")
                                                                  : tr("Please open hid first!"));
        return;
    }
    ui->label_LogMsg->hide();
    m_devices.currentHid->setAppMode(false);
    m_keys.selectedPage = kDefaultKeyPage;
    m_keys.selectedFunction = 0;
    m_onboard.deviceMode = kOnboardMode;
    m_devices.currentLink->setOnboardMode(kOnboardMode);
    m_onboard.layer = vuq::OnboardDefaultLayer;

    showOnboardKeyboard(m_devices.currentItem->getHidName());
    openOnboardFiles();
    const QString selected = fillOnboardConfigList();
    onOnboardProfileComboxCurrentIndexChanged(selected);

    const bool keySectionShown = !ui->frame_Custom->isHidden() && m_stopPageIndexp == kKeyAssignmentSection;
    if (!keySectionShown && m_devices.currentHid->isHidOpen())
        showKeyPanel();
    ui->stackedWidget_Onboard->show();
    ui->frame_OnboardProfile->show();
    ui->frame_OnboardDownload->show();
    updateCenteredMargins();
    ui->stackedWidget_Onboard->setCurrentWidget(ui->page_OnboardOperate);
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_Onboard);
    ui->pushButton_Default->setChecked(true);
    setAppOnlyToolsVisible(false);
    ui->pushButton_SoftKeyboard->setChecked(true);
    onCurIndexChangedOperate(kSoftKeyboardTool);
}

void DDevicePage::setAppOnlyToolsVisible(bool visible)
{
    // Onboard configs keep only remaps, macros, combinations, multimedia and mouse functions.
    for (QWidget *tool : { static_cast<QWidget *>(ui->toolButton_Text), static_cast<QWidget *>(ui->toolButton_Disable),
             static_cast<QWidget *>(ui->toolButton_Shortcuts), static_cast<QWidget *>(ui->toolButton_SwitchProfile),
             static_cast<QWidget *>(ui->toolButton_OpenApp), static_cast<QWidget *>(ui->pushButton_Performance),
             static_cast<QWidget *>(ui->pushButton_CustomList) })
        tool->setVisible(visible);
}

void DDevicePage::showOnboardKeyboard(const QString &model)
{
    DOnboardPage *page = onboardPage();
    if (!page) {
        page = new DOnboardPage(ui->onboardFrame);
        ui->onboardFrame->layout()->addWidget(page);
        page->initKeyboardLayout(model);
        connect(page, &DOnboardPage::sigKeyboardClicked, this, &DDevicePage::onOnboardKeyboardClicked);
        connect(
            page, &DOnboardPage::sigKeyboardMouseRightKeyClicked, this, &DDevicePage::onKeyboardMouseRightKeyClicked);
        m_onboard.page = page;
    }
    page->clearSelectedKey();
}

void DDevicePage::openOnboardFiles()
{
    const QString folder = vuq::OnboardFiles::deviceFolder(
        DDataManager::getInstance()->getUserConfigPath(), onboardModel(), m_devices.currentSn);
    m_onboard.files = vuq::OnboardFiles(folder);
    {
        // Nothing of the device shown before stays selectable.
        const QSignalBlocker blocker(ui->comboBox_OnboardProfile);
        ui->comboBox_OnboardProfile->clear();
        m_onboard.configNames.clear();
        m_onboard.currentProfileName.clear();
    }
    // A file that no longer parses is set aside (and the user told) rather than leaving the editor empty.
    m_onboard.files.setAsideBroken();
    if (!m_onboard.files.listExists()) {
        if (!m_onboard.files.createFiles(xml)) {
            qCWarning(lcUi) << "onboard files not made in" << folder;
            showNotice(tr("The onboard configs could not be saved"));
        } else {
            m_onboard.prompt = false;
            onProfileCreateNew();
            applyOnboardLayoutDefaults(vuq::OnboardQwerty);
        }
    } else if (!m_onboard.files.restoreMissingLayers(xml, onboardModel())) {
        qCWarning(lcUi) << "onboard layer files not made anew in" << folder;
    }
    m_onboard.prompt = true;
}

QString DDevicePage::fillOnboardConfigList()
{
    const xmlInterface::IndexNameList configs = m_onboard.files.configs(xml);
    const QSignalBlocker blocker(ui->comboBox_OnboardProfile);
    ui->comboBox_OnboardProfile->clear();
    m_onboard.configNames.clear();
    for (const auto &config : configs) {
        qCDebug(lcUi).nospace() << "------------------------ *** index:" << config.first << "  name:" << config.second;
        ui->comboBox_OnboardProfile->addItem(config.second, config.first.toInt());
        m_onboard.configNames.insert(config.second, config.first.toInt());
    }
    const int selected = m_onboard.files.selectedIndex(xml);
    // A list whose selection names no config selects its first one.
    QString name = configs.isEmpty() ? QString() : configs.first().second;
    for (const auto &config : configs) {
        if (config.first.toInt() == selected) {
            name = config.second;
            break;
        }
    }
    ui->comboBox_OnboardProfile->setCurrentText(name);
    return name;
}

void DDevicePage::onOnboardProfileComboxCurrentIndexChanged(QString text)
{
    if (!m_onboard.configNames.contains(text))
        return;
    m_onboard.currentProfileName = text;
    m_onboard.currentProfileIndex = m_onboard.configNames.value(text);
    qCDebug(lcUi).nospace() << "------------ *** On-board [ComboxCurrentIndexChanged] *** -------------strCurrentText:"
                            << text << "  currentOnboardProfileIndex:" << m_onboard.currentProfileIndex;
    // Every onboard entry selects the stored config again: the list is written only when the selection changed.
    if (m_onboard.files.selectedIndex(xml) != m_onboard.currentProfileIndex
        && !m_onboard.files.setSelectedIndex(xml, m_onboard.currentProfileIndex))
        qCWarning(lcUi) << "selected onboard config not stored";
    m_onboard.selectedKeyDec = -1;
    m_onboard.keyCharacter.clear();
    setKeyPagesOnboardProfile(m_onboard.currentProfileIndex);
    refreshOnboardKeyCaptions();
}

void DDevicePage::onCurIndexChangedOn_board(int selIndex)
{
    m_onboard.selectedKeyDec = -1;
    m_onboard.keyCharacter.clear();
    m_onboard.layer = selIndex == vuq::OnboardFn1Layer ? vuq::OnboardFn1Layer : vuq::OnboardDefaultLayer;
    if (DOnboardPage *page = onboardPage()) {
        page->clearSelectedKey();
        page->resetKeyText(1);
        refreshOnboardKeyCaptions();
    }
}

void DDevicePage::setKeyPagesOnboardProfile(int profileIndex)
{
    for (KeyAssignmentPage *page : qAsConst(m_keys.pages))
        page->setProfileIndex(profileIndex);
}

void DDevicePage::onOnboardKeyboardClicked(int keyDec, QString keyCharacter)
{
    qCDebug(lcUi).nospace() << "------------------------------------------------------Mouse button press (Left) keyDec:"
                            << keyDec << " keyCharacter:" << keyCharacter;
    constexpr int kApostropheKey = 52;
    m_onboard.selectedKeyDec = keyDec;
    m_onboard.keyCharacter
        = keyDec == kApostropheKey ? QStringLiteral("' \"") : QString(keyCharacter).remove(QLatin1Char('"'));
    // The function page on show is set up for the key in the working layer (the functions onboard mode offers:
    // Default, Macro, Remap, Mouse, Multimedia, Combination).
    constexpr int kOffered[] = { 0, 1, 2, 3, 6, 7 };
    const int function
        = std::find(std::begin(kOffered), std::end(kOffered), m_keys.selectedFunction) != std::end(kOffered)
        ? m_keys.selectedFunction
        : 0;
    showKeyFunctionPage(function, keyDec, false);
}

void DDevicePage::onProfileCreateNew()
{
    qCDebug(lcUi) << "------------ *** On-board [CreateNew] *** -------------";
    const int index = vuq::onboardFreeIndex(m_onboard.files.configs(xml));
    const QString name = vuq::onboardNewConfigName(index);
    if (!m_onboard.files.addListEntry(xml, index, name)
        || !m_onboard.files.addConfigWithModelDefaults(xml, index, onboardModel())) {
        qCWarning(lcUi) << "onboard config" << index << "not created";
        showNotice(tr("Create new config failed"));
        return;
    }
    m_onboard.configNames.insert(name, index);
    {
        const QSignalBlocker blocker(ui->comboBox_OnboardProfile);
        ui->comboBox_OnboardProfile->addItem(name, index);
        ui->comboBox_OnboardProfile->setCurrentText(name);
    }
    onOnboardProfileComboxCurrentIndexChanged(name);
    if (m_onboard.prompt)
        showNotice(tr("Create new config successful"));
}

void DDevicePage::applyOnboardLayoutDefaults(int layout)
{
    const bool applied = m_onboard.files.applyLayoutDefaults(
        xml, m_onboard.layer, m_onboard.currentProfileIndex, onboardModel(), layout);
    refreshOnboardKeyCaptions();
    if (!applied)
        showNotice(tr("Fast config failed"));
    else if (m_onboard.prompt)
        showNotice(tr("Fast config successful"));
}

QString DDevicePage::onboardKeyCaption(const CustomKeyInfo &item)
{
    captionKeyInfo = item;
    switch (vuq::assignmentKind(item)) {
    case vuq::KindRemap:
        return m_keys.codeNames.value(QByteArray(item.Value).toInt());
    case vuq::KindMacro:
        return getMacroAssignmentText();
    case vuq::KindCombination:
        return getCombinationText();
    case vuq::KindMultimedia:
        return getMultimediaText();
    case vuq::KindMouseFunction:
        return getMouseFunctionText();
    default:
        return QString();
    }
}

void DDevicePage::refreshOnboardKeyCaptions()
{
    DOnboardPage *page = onboardPage();
    if (!page)
        return;
    page->clearSelectedKey();
    page->resetKeyText(1);
    const QMap<int, SoftKeyboardButCustom *> buttons = page->getKeyButtonMap();
    const QList<CustomKeyInfo> items = m_onboard.files.layerKeys(xml, m_onboard.layer, m_onboard.currentProfileIndex);
    QSet<int> shown;
    for (const CustomKeyInfo &item : items) {
        // The key's first item holds its assignment; a later one for the same key is shadowed.
        const int keyCode = QByteArray(item.keyCode).toInt();
        SoftKeyboardButCustom *button = buttons.value(keyCode);
        if (!button || shown.contains(keyCode))
            continue;
        shown.insert(keyCode);
        button->setShowText(onboardKeyCaption(item));
    }
}
