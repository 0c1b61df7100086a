// The device page's onboard editor.
#include "ui/mainwidget/devicePage/onboard/onboardcontroller.h"

#include "base/logging.h"
#include "base/safepath.h"
#include "data/ddatamanager.h"
#include "data/devicefacts.h"
#include "data/xmldocument.h"
#include "data/xmlfilelimits.h"
#include "data/xmlinterface.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/keyassignment.h"
#include "hid/mainhidinterface.h"
#include "hid/mousesettingsreports.h"
#include "hid/onboarddownload.h"
#include "hid/onboarddownloadplan.h"
#include "hid/onboardreports.h"
#include "ui/mainwidget/devicePage/devicereportwriter.h"
#include "ui/mainwidget/devicePage/keyPages/softkeyboardbutcustom.h"
#include "ui/mainwidget/devicePage/onboard/donboardpage.h"
#include "ui/mainwidget/devicePage/onboard/onboardexplaindia.h"
#include "ui/mainwidget/devicePage/profileimportrules.h"
#include "ui/mainwidget/devicePage/storedkeyitem.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/bubbleslot.h"
#include "ui/widgets/filechooser.h"
#include "ui/widgets/onboardprofilemenutoolwidget.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QStackedWidget>

#include <algorithm>

namespace {

// The explanation bubble's size, its arrow's offset, and the offsets that place it against the
// explain button.
constexpr int kBubbleWidth = 460;
constexpr int kBubbleHeight = 510;
constexpr int kBubbleArrowX = 408;
constexpr int kBubbleLeft = 413;
constexpr int kBubbleBelowTop = 12;

// The mode value that switchMode treats as onboard; it is also what the link is told on entering
// onboard mode.
constexpr int kOnboardMode = 1;

} // namespace

OnboardController::OnboardController(xmlInterface *xml, const Widgets &widgets, Page page, QObject *parent)
    : QObject(parent)
    , m_xml(xml)
    , m_ui(widgets)
    , m_page(std::move(page))
{
}

OnboardController::~OnboardController()
{
    // The explanation bubble is created with a null parent, so the controller deletes it here.
    delete m_explainBubble;
}

void OnboardController::setXml(xmlInterface *xml, const QByteArray &macroFilePath)
{
    // Only the store and the macro file path change; nothing is reloaded until the next call reads
    // them.
    m_xml = xml;
    m_macroFilePath = macroFilePath;
}

void OnboardController::setMenuRunner(std::function<QAction *(QMenu *, const QPoint &)> runner)
{
    // When a runner is set, keyRightClicked runs its menu through the runner instead of exec and
    // triggers only the action the runner returns.
    m_menuRunner = std::move(runner);
}

DOnboardPage *OnboardController::keyboard() const
{
    // Yields null once the keyboard has been dropped, so callers test the result before using it.
    return qobject_cast<DOnboardPage *>(m_keyboard);
}

QString OnboardController::model() const
{
    return m_page.device().model;
}

void OnboardController::setSupported(bool supported)
{
    m_supported = supported;
    // Either way the current keyboard goes, and the next entry into onboard mode builds a new one.
    dropKeyboard();
}

void OnboardController::dropKeyboard()
{
    // A device can be opened while the key menu runs from a click on one of this keyboard's keys: the menu closes
    // without acting, and the keyboard goes once that click has returned.
    if (m_keyMenu)
        m_keyMenu->close();
    QWidget *page = m_keyboard;
    m_keyboard = nullptr;
    if (!page)
        return;
    // Disconnected before deleteLater, so signals the dying page still sends cannot reach the
    // controller.
    page->disconnect(this);
    page->hide();
    m_ui.keyboardHost->layout()->removeWidget(page);
    // Taken out of the host's layout and parent now, so a new keyboard can be added to the host at
    // once.
    page->setParent(nullptr);
    page->deleteLater();
}

void OnboardController::changAppTheme()
{
    if (DOnboardPage *page = keyboard())
        page->changAppTheme();
}

void OnboardController::retranslate()
{
    // In app mode there are no onboard captions to redo; in onboard mode switchLayer redraws the
    // current layer's captions, which come through m_page.caption.
    if (m_onboardMode)
        switchLayer(m_layer);
}

// ---- the explanation ----

void OnboardController::explainButtonHovered(QEvent *event)
{
    // Leave only hides the bubble; it is kept for the next hover.
    if (event->type() == QEvent::Leave) {
        if (m_explainBubble)
            m_explainBubble->hide();
        return;
    }
    if (event->type() != QEvent::Enter)
        return;
    // One bubble and one panel for the editor's life: every hover shows the same ones again.
    if (!m_explainBubble) {
        auto *panel = new onboardExplainDia(m_ui.page);
        panel->setWindowOpacity(1);
        m_explainBubble = new ArrowWidget(vuq::ArrowUp, nullptr);
        m_explainBubble->setWidgetSize(kBubbleWidth, kBubbleHeight);
        m_explainBubble->setArrowPos(kBubbleArrowX);
        m_explainBubble->setCenterWidget(panel);
    }
    QWidget *button = m_ui.explainButton;
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    // With a button 30 px high and its bottom centre at (900, 400), the bubble goes to (487, 382):
    // its top sits 12 px below the button's top.
    m_explainBubble->move(anchor - QPoint(kBubbleLeft, button->height() - kBubbleBelowTop));
    m_explainBubble->show();
}

// ---- the mode, the layer and the config ----

void OnboardController::switchMode(int mode)
{
    // The key functions are reset for either mode before the switch.
    m_page.resetKeyFunctions();
    if (mode == kOnboardMode)
        enterOnboardMode(m_page.device());
    else
        enterAppMode();
}

void OnboardController::enterAppMode()
{
    // A software profile's reset shares the restore's command: its failures are not the restore's.
    m_restoreQueued = false;
    dropKeyboard();
    const Device device = m_page.device();
    // Without a hid or a link, that half of the switch to app mode is skipped, but the page still
    // goes back to the picture.
    if (device.hid)
        device.hid->setAppMode(true);
    m_ui.configArea->hide();
    m_ui.layerFrame->hide();
    m_ui.downloadFrame->hide();
    m_onboardMode = false;
    if (device.link)
        device.link->setOnboardMode(0);
    m_ui.deviceArea->setCurrentWidget(m_ui.picturePage);
    m_page.showKeyArea(false);
}

void OnboardController::enterOnboardMode(const Device &device)
{
    // All five conditions are needed. On a refusal the app-mode button is checked again so the UI
    // stays in app mode. An open, listed device that is not supported is told so; any other
    // refusal asks for the hid to be opened.
    if (!m_supported || !device.listed || !device.link || !device.hid || !device.isKeyboard) {
        m_ui.appModeButton->setChecked(true);
        m_page.notice(device.listed && device.link
                ? QCoreApplication::translate("DDevicePage", "The device is not support On-board")
                : QCoreApplication::translate("DDevicePage", "Please open hid first!"));
        return;
    }
    m_ui.logMessage->hide();
    device.hid->setAppMode(false);
    m_onboardMode = true;
    device.link->setOnboardMode(kOnboardMode);
    m_layer = vuq::OnboardDefaultLayer;

    // The keyboard must exist before the files open: the first-time setup in openOnboardFiles
    // creates and selects a config and applies defaults, and both refresh the key captions.
    showOnboardKeyboard(device.listModel);
    openOnboardFiles(device);
    selectConfig(fillConfigList());

    m_ui.configArea->show();
    m_ui.layerFrame->show();
    m_ui.downloadFrame->show();
    m_ui.configArea->setCurrentWidget(m_ui.configRow);
    m_ui.deviceArea->setCurrentWidget(m_ui.keyboardPage);
    m_ui.defaultLayerButton->setChecked(true);
    m_page.showKeyArea(true);
}

void OnboardController::showOnboardKeyboard(const QString &listModel)
{
    DOnboardPage *page = keyboard();
    // The keyboard is built once and kept until dropKeyboard; entering onboard mode again reuses
    // it and only clears the selection.
    if (!page) {
        page = new DOnboardPage(m_ui.keyboardHost);
        m_ui.keyboardHost->layout()->addWidget(page);
        // The layout is chosen by the list model, while the files use the device model.
        page->initKeyboardLayout(listModel);
        connect(page, &DOnboardPage::sigKeyboardClicked, this, &OnboardController::keyClicked);
        connect(page, &DOnboardPage::sigKeyboardMouseRightKeyClicked, this, &OnboardController::keyRightClicked);
        m_keyboard = page;
    }
    page->clearSelectedKey();
}

void OnboardController::openOnboardFiles(const Device &device)
{
    // Each device gets its own folder under the user config path, chosen by model and serial.
    const QString folder = vuq::OnboardFiles::deviceFolder(
        DDataManager::getInstance()->getUserConfigPath(), device.model, device.serial);
    m_files = vuq::OnboardFiles(folder);
    {
        // Nothing of the device shown before stays selectable.
        const QSignalBlocker blocker(m_ui.configs);
        m_ui.configs->clear();
        m_configNames.clear();
        m_configName.clear();
    }
    // A file that no longer parses is set aside (and the user told) rather than leaving the editor empty.
    m_files.setAsideBroken();
    // The first visit to a device creates its files. With m_prompt off, the first config and its
    // QWERTY defaults are made without success notices.
    if (!m_files.listExists()) {
        if (!m_files.createFiles(m_xml)) {
            qCWarning(lcUi) << "onboard files not made in" << folder;
            m_page.notice(QCoreApplication::translate("DDevicePage", "The onboard configs could not be saved"));
        } else {
            m_prompt = false;
            createConfig();
            applyOnboardLayoutDefaults(vuq::OnboardQwerty);
        }
    } else if (!m_files.restoreMissingLayers(m_xml, device.model)) {
        qCWarning(lcUi) << "onboard layer files not made anew in" << folder;
    }
    // Notices are switched back on after every path, including a failed creation.
    m_prompt = true;
}

QString OnboardController::fillConfigList()
{
    const xmlInterface::IndexNameList configs = m_files.configs(m_xml);
    const QSignalBlocker blocker(m_ui.configs);
    m_ui.configs->clear();
    m_configNames.clear();
    for (const auto &config : configs) {
        qCDebug(lcUi).nospace() << "------------------------ *** index:" << config.first << "  name:" << config.second;
        // The combo item's data is the config index, and m_configNames maps each name to that
        // index; a second config with the same name replaces the first in the map.
        m_ui.configs->addItem(config.second, config.first.toInt());
        m_configNames.insert(config.second, config.first.toInt());
    }
    const int selected = m_files.selectedIndex(m_xml);
    // A list whose selection names no config selects its first one.
    QString name = configs.isEmpty() ? QString() : configs.first().second;
    for (const auto &config : configs) {
        if (config.first.toInt() == selected) {
            name = config.second;
            break;
        }
    }
    m_ui.configs->setCurrentText(name);
    return name;
}

void OnboardController::selectConfig(const QString &name)
{
    // An unknown or empty name leaves the current config as it was.
    if (!m_configNames.contains(name))
        return;
    m_configName = name;
    m_configIndex = m_configNames.value(name);
    qCDebug(lcUi).nospace() << "------------ *** On-board [ComboxCurrentIndexChanged] *** -------------strCurrentText:"
                            << name << "  currentOnboardProfileIndex:" << m_configIndex;
    // Every onboard entry selects the stored config again: the list is written only when the selection changed.
    if (m_files.selectedIndex(m_xml) != m_configIndex && !m_files.setSelectedIndex(m_xml, m_configIndex))
        qCWarning(lcUi) << "selected onboard config not stored";
    // The selected key belongs to the old config, so it is forgotten before the key pages and
    // captions follow the new index.
    forgetSelectedKey();
    m_page.setKeyPagesProfile(m_configIndex);
    refreshOnboardKeyCaptions();
}

void OnboardController::forgetSelectedKey()
{
    // -1 marks no key selected; setFn1Key refuses while it holds.
    m_selectedKey = -1;
    m_selectedCaption.clear();
    // The function page on show forgets it too: it would save the next choice onto that key, in the layer file and
    // config it was given for it.
    m_page.forgetKeyFunction();
}

void OnboardController::switchLayer(int layer)
{
    forgetSelectedKey();
    // Any layer value other than Fn1 falls back to the default layer.
    m_layer = layer == vuq::OnboardFn1Layer ? vuq::OnboardFn1Layer : vuq::OnboardDefaultLayer;
    // With no keyboard shown, only the stored layer changes.
    if (DOnboardPage *page = keyboard()) {
        page->clearSelectedKey();
        page->resetKeyText(1);
        refreshOnboardKeyCaptions();
    }
}

// ---- keys and captions ----

void OnboardController::keyClicked(int keyDec, const QString &keyCharacter)
{
    qCDebug(lcUi).nospace() << "------------------------------------------------------Mouse button press (Left) keyDec:"
                            << keyDec << " keyCharacter:" << keyCharacter;
    m_selectedKey = keyDec;
    m_selectedCaption = keyDec == vuq::kKeyCodeApostrophe ? vuq::apostropheKeyCaption()
                                                          : QString(keyCharacter).remove(QLatin1Char('"'));
    m_page.showKeyFunction(keyDec);
}

void OnboardController::keyRightClicked(int keyDec, const QString &keyCharacter)
{
    m_selectedKey = keyDec;
    m_selectedCaption = keyCharacter;
    // The menu lives on this stack, and m_keyMenu lets dropKeyboard close it while it runs.
    QMenu menu;
    QAction *empty = menu.addAction(QCoreApplication::translate("DDevicePage", "Empty"));
    connect(empty, &QAction::triggered, this, &OnboardController::emptyKey);
    const QPoint at = QCursor::pos();
    // The keyboard as it was at the click, compared after the menu returns to catch a device
    // opened meanwhile.
    const QPointer<QWidget> clickedOn = m_keyboard;
    m_keyMenu = &menu;
    if (m_menuRunner) {
        QAction *chosen = m_menuRunner(&menu, at);
        // Chosen for a keyboard the editor no longer shows: nothing is emptied.
        if (chosen && clickedOn && clickedOn == m_keyboard)
            chosen->trigger();
    } else {
        menu.exec(at);
    }
    // Cleared on both paths, so dropKeyboard never touches a menu that has already been destroyed.
    m_keyMenu = nullptr;
}

void OnboardController::showKeyText(int keyDec, const QString &text)
{
    if (DOnboardPage *page = keyboard()) {
        // A code with no button on the shown keyboard changes nothing.
        if (SoftKeyboardButCustom *button = page->getKeyButtonMap().value(keyDec))
            button->setShowText(text);
    }
}

void OnboardController::emptyKey()
{
    qCDebug(lcUi) << "--------------------------- Menu [Empty key operate] ---------------------------";
    const int keyDec = m_selectedKey;
    // Empties the selected key in the current layer and config. A key with no stored item ends
    // quietly, while a failed write is reported.
    switch (m_files.emptyKey(m_xml, m_layer, m_configIndex, keyDec)) {
    case vuq::OnboardFiles::EmptyResult::NoItem:
        return;
    case vuq::OnboardFiles::EmptyResult::Failed:
        m_page.notice(QCoreApplication::translate("DDevicePage", "Empty the key failed"));
        return;
    case vuq::OnboardFiles::EmptyResult::Emptied:
        break;
    }
    showKeyText(keyDec, QString());
    m_page.notice(QCoreApplication::translate("DDevicePage", "Empty the key successful"));
}

void OnboardController::setFn1Key()
{
    if (m_selectedKey == -1) {
        m_page.notice(QCoreApplication::translate("DDevicePage", "Please select one Key first!"));
        return;
    }
    // Stores the selected key as FN1 in the current config and shows "FN1" on it only when the
    // store succeeds.
    if (!m_files.setFn1Key(m_xml, m_configIndex, m_selectedKey, m_selectedCaption)) {
        m_page.notice(QCoreApplication::translate("DDevicePage", "Set FN1 key failed"));
        return;
    }
    showKeyText(m_selectedKey, QStringLiteral("FN1"));
    // Models with fixed keys call this key FN in the notice.
    m_page.notice(vuq::modelHas(model(), vuq::ModelFact::FixedKeys)
            ? QCoreApplication::translate("DDevicePage", "Set FN key successful")
            : QCoreApplication::translate("DDevicePage", "Set FN1 key successful"));
}

void OnboardController::refreshOnboardKeyCaptions()
{
    DOnboardPage *page = keyboard();
    if (!page)
        return;
    // Every key is cleared and blanked first, so keys with no item in this layer end up showing
    // nothing.
    page->clearSelectedKey();
    page->resetKeyText(1);
    const QMap<int, SoftKeyboardButCustom *> buttons = page->getKeyButtonMap();
    const QList<CustomKeyInfo> items = m_files.layerKeys(m_xml, m_layer, m_configIndex);
    QSet<int> shown;
    for (const CustomKeyInfo &item : items) {
        // The key's first item holds its assignment; a later one for the same key is shadowed.
        const int keyCode = QByteArray(item.keyCode).toInt();
        SoftKeyboardButCustom *button = buttons.value(keyCode);
        if (!button || shown.contains(keyCode))
            continue;
        shown.insert(keyCode);
        button->setShowText(m_page.caption(item));
    }
}

void OnboardController::refreshKeyCaption(int keyDec)
{
    // The key is read from both layers for the same config. When its item here is not FN1 but the
    // other layer's item is, the other layer's item is deleted; a failure is only logged. The
    // caption is empty when this layer holds no item for the key.
    const QByteArray current = m_files.layerPath(m_layer);
    const QByteArray other = m_files.otherLayerPath(m_layer);
    const CustomKeyInfo mine = vuq::readStoredKeyItem(m_xml, current, m_configIndex, keyDec);
    const CustomKeyInfo theirs = vuq::readStoredKeyItem(m_xml, other, m_configIndex, keyDec);
    const QString caption = vuq::hasStoredItem(mine) ? m_page.caption(mine) : QString();
    if (!vuq::isOnboardFn1Key(mine) && vuq::isOnboardFn1Key(theirs)) {
        const QByteArray index = QByteArray::number(m_configIndex);
        if (!m_xml->deleteCustomKey(other.constData(), index.constData(), QByteArray::number(keyDec).constData()))
            qCWarning(lcUi) << "FN1 key not removed from" << other;
    }
    showKeyText(keyDec, caption);
}

// ---- the config menu ----

void OnboardController::createConfig()
{
    qCDebug(lcUi) << "------------ *** On-board [CreateNew] *** -------------";
    const xmlInterface::IndexNameList configs = m_files.configs(m_xml);
    // A full list refuses here, and configListIsFull posts the notice itself.
    if (configListIsFull(configs))
        return;
    // The new config takes the first free index, and its name is derived from that index.
    const int index = vuq::onboardFreeIndex(configs);
    const QString name = vuq::onboardNewConfigName(index);
    // The list entry and the config with the model's defaults must both be written; if either
    // fails, the config is neither shown nor selected.
    if (!m_files.addListEntry(m_xml, index, name) || !m_files.addConfigWithModelDefaults(m_xml, index, model())) {
        qCWarning(lcUi) << "onboard config" << index << "not created";
        m_page.notice(QCoreApplication::translate("DDevicePage", "Create new config failed"));
        return;
    }
    m_configNames.insert(name, index);
    {
        const QSignalBlocker blocker(m_ui.configs);
        m_ui.configs->addItem(name, index);
        m_ui.configs->setCurrentText(name);
    }
    selectConfig(name);
    // Silent during the first-time setup, when m_prompt is off.
    if (m_prompt)
        m_page.notice(QCoreApplication::translate("DDevicePage", "Create new config successful"));
}

bool OnboardController::configListIsFull(const xmlInterface::IndexNameList &configs) const
{
    // Full means kMaxOnboardConfigs or more entries, counted from the stored list rather than from
    // the combo.
    if (configs.size() < vuq::kMaxOnboardConfigs)
        return false;
    m_page.notice(QCoreApplication::translate("DDevicePage", "The config list is full: %L1 configs")
                      .arg(vuq::kMaxOnboardConfigs));
    return true;
}

void OnboardController::exportConfig()
{
    qCDebug(lcUi) << "------------ *** On-board [Export] *** -------------";
    const QString folder = vuq::fileChooser().existingDirectory(
        m_ui.page, QCoreApplication::translate("DDevicePage", "Save directory"), vuq::desktopOrHomeFolder());
    // A cancelled folder chooser returns an empty path and gets this notice.
    if (folder.isEmpty()) {
        m_page.notice(QCoreApplication::translate("DDevicePage", "Please select save directory first"));
        return;
    }
    // The config's name becomes a file name that stays in the chosen folder.
    const QString path = QDir(folder).filePath(vuq::safeFileName(m_configName) + QStringLiteral(".xml"));
    // Replacing an existing file needs Yes; Escape counts as No.
    if (QFileInfo::exists(path)
        && !ask(QCoreApplication::translate("DDevicePage", "%1 exists already. Replace it?").arg(path), true))
        return;
    // The path goes to the store in the local 8-bit file-name encoding.
    if (!m_files.exportConfig(m_xml, m_configIndex, QFile::encodeName(path))) {
        m_page.notice(QCoreApplication::translate("DDevicePage", "Export profile failed"));
        return;
    }
    m_page.notice(QCoreApplication::translate("DDevicePage", "Export profile successful"));
}

void OnboardController::importConfig()
{
    const QString path
        = vuq::fileChooser().openFileName(m_ui.page, QCoreApplication::translate("DDevicePage", "Open profile file"),
            vuq::desktopOrHomeFolder(), QCoreApplication::translate("DDevicePage", "Profile files(*.xml)"));
    if (path.isEmpty()) {
        m_page.notice(QCoreApplication::translate("DDevicePage", "Please select import file first"));
        return;
    }
    // A full list refuses before the file is read at all.
    if (configListIsFull(m_files.configs(m_xml)))
        return;
    // A file too large or deep to read, or one that does not parse, holds no config; a mouse profile's report rate
    // and DPI stages mean nothing to a keyboard's layers.
    // The file is read once, here, and its parse goes when the import ends.
    const vuq::XmlImportSource importSource(path);
    QString refused = vuq::unreadableProfileFileNotice(importSource);
    const QByteArray source = importSource.localPath();
    if (refused.isEmpty()) {
        xmlInterface::IndexNameList offered;
        // A single mouse profile among the file's entries refuses the whole file.
        m_xml->getProfileList(source.constData(), offered);
        const bool mouseProfile = std::any_of(offered.cbegin(), offered.cend(),
            [&](const auto &entry) { return vuq::isMouseProfile(m_xml, source, entry.first.toUtf8()); });
        refused = vuq::otherDeviceKindNotice(mouseProfile, false);
    }
    // An empty notice means the file is accepted.
    if (!refused.isEmpty()) {
        m_page.notice(refused);
        return;
    }
    int index = 0;
    QString name;
    // On Imported, index and name hold the new config's place in the list.
    switch (m_files.importConfigs(m_xml, source, model(), &index, &name)) {
    case vuq::OnboardFiles::ImportResult::NoConfig:
        m_page.notice(QCoreApplication::translate("DDevicePage", "The file holds no config"));
        return;
    case vuq::OnboardFiles::ImportResult::Failed:
        m_page.notice(QCoreApplication::translate("DDevicePage", "Import profile failed"));
        return;
    case vuq::OnboardFiles::ImportResult::Imported:
        break;
    }
    {
        const QSignalBlocker blocker(m_ui.configs);
        m_ui.configs->addItem(name, index);
    }
    m_configNames.insert(name, index);
    m_page.notice(QCoreApplication::translate("DDevicePage", "Import profile successful"));
}

void OnboardController::deleteConfig()
{
    // Deleting the last remaining config is refused.
    if (m_configNames.size() <= 1) {
        m_page.notice(QCoreApplication::translate("DDevicePage", "Need keep at least one config"));
        return;
    }
    qCDebug(lcUi) << "------------ *** On-board [Delete] *** -------------";
    const QByteArray index = QByteArray::number(m_configIndex);
    // The list entry goes first. Once it is gone, a failure to remove the config from the layer
    // files is only logged, since the config is already out of the list.
    if (!m_xml->deleteNodeByValue(m_files.listPath().constData(), index.constData())) {
        m_page.notice(QCoreApplication::translate("DDevicePage", "Delete config failed"));
        return;
    }
    if (!m_files.removeConfigFromLayers(m_xml, m_configIndex))
        qCWarning(lcUi) << "onboard config" << index << "not removed from both layers";
    QString first;
    {
        const QSignalBlocker blocker(m_ui.configs);
        // The current combo item and its name are removed, and the map's first remaining name
        // becomes current; selectConfig then stores that selection and reloads the captions.
        m_configNames.remove(m_configName);
        m_ui.configs->removeItem(m_ui.configs->currentIndex());
        first = m_configNames.firstKey();
        m_ui.configs->setCurrentText(first);
    }
    selectConfig(first);
    m_page.notice(QCoreApplication::translate("DDevicePage", "Delete config successful"));
}

void OnboardController::restoreConfig()
{
    // Captions are reread even after a failed restore, so the keys show whatever the files now
    // hold.
    if (!m_files.restoreConfig(m_xml, m_configIndex, model()))
        qCWarning(lcUi) << "onboard config" << m_configIndex << "not restored";
    refreshOnboardKeyCaptions();
}

void OnboardController::startRename()
{
    qCDebug(lcUi) << "------------ *** On-board [ModifyName] *** -------------";
    m_ui.configArea->setCurrentWidget(m_ui.renameRow);
    // The rename field starts with the name currently shown.
    m_ui.nameEdit->setText(m_ui.configs->currentText());
}

void OnboardController::saveName()
{
    const QString name = m_ui.nameEdit->text();
    // The list finds configs by any attribute equal to their index and keeps names in 64-byte fields, and the
    // editor selects configs by name: such names are refused rather than stored.
    switch (vuq::checkOnboardConfigName(name, m_files.configs(m_xml), m_configIndex)) {
    case vuq::OnboardNameProblem::Empty:
        m_page.notice(QCoreApplication::translate("DDevicePage", "Config name can't be empty"));
        return;
    case vuq::OnboardNameProblem::Duplicate:
        m_page.notice(QCoreApplication::translate("DDevicePage", "Another config has this name"));
        return;
    case vuq::OnboardNameProblem::AllDigits:
        m_page.notice(QCoreApplication::translate("DDevicePage", "Config name can't be only digits"));
        return;
    case vuq::OnboardNameProblem::TooLong:
        m_page.notice(QCoreApplication::translate("DDevicePage", "Config name is too long"));
        return;
    case vuq::OnboardNameProblem::None:
        break;
    }
    if (!m_files.renameListEntry(m_xml, m_configIndex, name)) {
        m_page.notice(QCoreApplication::translate("DDevicePage", "Modify config name failed"));
        return;
    }
    // The map, the current name and the combo text follow only after the list entry is renamed.
    m_configNames.remove(m_configName);
    m_configNames.insert(name, m_configIndex);
    m_configName = name;
    m_ui.configArea->setCurrentWidget(m_ui.configRow);
    {
        const QSignalBlocker blocker(m_ui.configs);
        m_ui.configs->setItemText(m_ui.configs->currentIndex(), name);
    }
    m_page.notice(QCoreApplication::translate("DDevicePage", "Modify config name successful"));
}

void OnboardController::cancelRename()
{
    // Leaves the stored name and the combo untouched.
    m_ui.configArea->setCurrentWidget(m_ui.configRow);
}

// ---- the menus ----

bool OnboardController::ask(const QString &text, bool escapeIsNo)
{
    QMessageBox question(QMessageBox::Question, QCoreApplication::translate("DDevicePage", "Tip"), text,
        QMessageBox::Yes | QMessageBox::No, m_ui.page);
    question.button(QMessageBox::Yes)->setText(QCoreApplication::translate("DDevicePage", "Yes"));
    question.button(QMessageBox::No)->setText(QCoreApplication::translate("DDevicePage", "No"));
    question.setDefaultButton(QMessageBox::Yes);
    // With escapeIsNo false, no escape button is set. Only an explicit Yes returns true.
    question.setEscapeButton(escapeIsNo ? question.button(QMessageBox::No) : nullptr);
    return m_page.prompt(&question) == QMessageBox::Yes;
}

void OnboardController::showMenu(QWidget *button, int menuType, const vuq::MenuBubblePlacement &placement)
{
    auto *menu = new onboardProfileMenuToolWidget(1, m_ui.page);
    menu->setMenuType(menuType);
    connect(menu, &onboardProfileMenuToolWidget::sigCloseMenuWidow, this, [this] { m_page.closeMenu(); });
    // The profile menu drives the config list; any other type drives the layout defaults and the
    // layer clean.
    if (menuType == onboardProfileMenuToolWidget::MenuProfiles) {
        connect(menu, &onboardProfileMenuToolWidget::sigProfileCreateNew, this, &OnboardController::createConfig);
        connect(menu, &onboardProfileMenuToolWidget::sigProfileExport, this, &OnboardController::exportConfig);
        connect(menu, &onboardProfileMenuToolWidget::sigProfileImport, this, &OnboardController::importConfig);
        connect(menu, &onboardProfileMenuToolWidget::sigProfileDelete, this, &OnboardController::deleteConfig);
        connect(menu, &onboardProfileMenuToolWidget::sigProfileModifyName, this, &OnboardController::startRename);
        connect(menu, &onboardProfileMenuToolWidget::sigProfileRestore, this, &OnboardController::restoreConfig);
    } else {
        connect(menu, &onboardProfileMenuToolWidget::sigConfigQWERTY, this,
            [this] { applyOnboardLayoutDefaults(vuq::OnboardQwerty); });
        connect(menu, &onboardProfileMenuToolWidget::sigConfigMac, this,
            [this] { applyOnboardLayoutDefaults(vuq::OnboardMac); });
        connect(menu, &onboardProfileMenuToolWidget::sigConfigDvorak, this,
            [this] { applyOnboardLayoutDefaults(vuq::OnboardDvorak); });
        connect(menu, &onboardProfileMenuToolWidget::sigConfigCleanLayer, this, &OnboardController::cleanLayer);
    }
    m_page.showMenu(menu, button, placement);
}

void OnboardController::openConfigMenu()
{
    showMenu(m_ui.configMenuButton, onboardProfileMenuToolWidget::MenuProfiles, vuq::OnboardProfileMenuBubble);
}

void OnboardController::openLayoutMenu()
{
    // Models with a short layout menu get both the short menu and its own placement.
    const bool shortMenu = vuq::modelHas(model(), vuq::ModelFact::ShortLayoutMenu);
    showMenu(m_ui.layoutMenuButton,
        shortMenu ? onboardProfileMenuToolWidget::MenuShortLayouts : onboardProfileMenuToolWidget::MenuLayouts,
        shortMenu ? vuq::OnboardShortLayoutMenuBubble : vuq::OnboardLayoutMenuBubble);
}

void OnboardController::applyOnboardLayoutDefaults(int layout)
{
    // Captions are refreshed whatever the result, and success is announced only while prompting.
    const bool applied = m_files.applyLayoutDefaults(m_xml, m_layer, m_configIndex, model(), layout);
    refreshOnboardKeyCaptions();
    if (!applied)
        m_page.notice(QCoreApplication::translate("DDevicePage", "Fast config failed"));
    else if (m_prompt)
        m_page.notice(QCoreApplication::translate("DDevicePage", "Fast config successful"));
}

void OnboardController::cleanLayer()
{
    qCDebug(lcUi) << "------------ *** On-board [CleanLayer] *** -------------";
    const bool fixedKeys = vuq::modelHas(model(), vuq::ModelFact::FixedKeys);
    // Without prompts the FN or FN1 setting is not kept, and no question is asked. When asked,
    // Escape is not mapped to No.
    const bool keep = m_prompt
        && ask(fixedKeys ? QCoreApplication::translate("DDevicePage", "Do you want to keep the FN key setting?")
                         : QCoreApplication::translate("DDevicePage", "Do you want to keep the FN1 key setting?"),
            false);
    const bool cleaned = m_files.cleanLayer(m_xml, m_layer, m_configIndex, model(), keep);
    refreshOnboardKeyCaptions();
    if (!cleaned)
        m_page.notice(QCoreApplication::translate("DDevicePage", "Clean layer failed"));
    else if (m_prompt)
        m_page.notice(QCoreApplication::translate("DDevicePage", "Clean layer successful"));
}

// ---- the factory restore ----

void OnboardController::restoreFactorySettings()
{
    // Only Yes restores: No, Escape and closing the box leave everything as it was.
    if (!ask(QCoreApplication::translate("DDevicePage", "Whether to restore the factory settings?"), true))
        return;
    // Notices are silenced during the reset, then switched back on.
    m_prompt = false;
    const bool reset = m_files.factoryReset(m_xml, m_configIndex, model());
    m_prompt = true;
    // The editor returns to the default layer and its button, and the key pages follow the same
    // config.
    switchLayer(vuq::OnboardDefaultLayer);
    m_ui.defaultLayerButton->setChecked(true);
    m_page.setKeyPagesProfile(m_configIndex);

    MainHidInterFace *hid = m_page.device().hid;
    // The report is only queued: a write the device thread reports failed takes the success back. The editor
    // listens before it queues, so that a failure reported at once is not lost.
    if (hid)
        connect(hid, &MainHidInterFace::commandWriteFailed, this, &OnboardController::commandWriteFailed,
            Qt::UniqueConnection);
    const bool sent = vuq::queueFactoryReset(hid);
    // Marks the restore as pending, so commandWriteFailed reports only this restore; enterAppMode
    // clears the mark.
    m_restoreQueued = sent;
    if (!reset)
        qCWarning(lcUi) << "onboard config" << m_configIndex << "not fully reset";
    // Success only when the keyboard was told and the config's files hold the factory settings.
    m_page.notice(sent && reset ? QCoreApplication::translate("DDevicePage", "Restore the factory settings successful")
                                : QCoreApplication::translate("DDevicePage", "Restore the factory settings failed"));
}

void OnboardController::commandWriteFailed(int command)
{
    // Other commands' failures, and a restore-defaults failure while no restore is pending, are
    // ignored.
    if (command != vuq::cmd::RestoreDefaults || !m_restoreQueued)
        return;
    // Cleared first, so a second failure report for the same restore gives no second notice.
    m_restoreQueued = false;
    qCWarning(lcUi) << "the factory restore did not reach the keyboard";
    m_page.notice(QCoreApplication::translate("DDevicePage", "Restore the factory settings failed"));
}

// ---- the download ----

QList<int> OnboardController::keyUsages() const
{
    QList<int> usages;
    if (DOnboardPage *page = keyboard()) {
        // One usage per button in file order, with 0 for a null entry; with no keyboard the list
        // is empty.
        for (const SoftKeyboardButCustom *button : page->getKeyButtonList())
            usages << (button ? button->getKeyDec() : 0);
    }
    return usages;
}

void OnboardController::download()
{
    if (!m_download) {
        // Built once and parented to the controller, and its finish signal is connected only then.
        m_download = new OnboardDownload(this);
        connect(m_download, &OnboardDownload::downloadFinished, this, &OnboardController::showDownloadResult);
    }
    // Only one download at a time is allowed.
    if (m_download->isRunning()) {
        m_page.notice(QCoreApplication::translate("DDevicePage", "A download is running, please wait"));
        return;
    }
    // Without its files or its config the download would blank every key of the keyboard.
    if (!keyboard() || m_configName.isEmpty() || !vuq::onboardDownloadSourceReady(m_xml, m_files, m_configIndex)) {
        m_page.notice(
            QCoreApplication::translate("DDevicePage", "The onboard config is missing, nothing was downloaded"));
        return;
    }
    const Device device = m_page.device();
    m_downloadLink = device.link;
    // Saved at the start so the result can name this keyboard later. A listed device named "K1"
    // with serial "S9" gives "K1 (S9)"; an unlisted one gives the serial alone.
    m_downloadDevice = !device.listed ? device.serial : QStringLiteral("%1 (%2)").arg(device.name, device.serial);
    m_ui.logMessage->setText(QStringLiteral("Write Start"));
    const OnboardDownloadPlan plan
        = vuq::readOnboardDownloadPlan(m_xml, m_files, m_configIndex, keyUsages(), m_macroFilePath);
    // Busy is treated like Started, with no notice; the result arrives later through
    // downloadFinished.
    switch (m_download->start(plan, device.link)) {
    case OnboardDownload::Started:
    case OnboardDownload::Busy:
        break;
    // A plan with more macro keys, or longer macros, than the keyboard can hold gets a notice
    // naming the limit.
    case OnboardDownload::TooManyMacroKeys:
        m_page.notice(
            QCoreApplication::translate("DDevicePage", "The keyboard holds at most %1 macro keys, please remove some")
                .arg(vuq::kOnboardMacroSlots));
        break;
    case OnboardDownload::MacroTooLong:
        m_page.notice(QCoreApplication::translate(
            "DDevicePage", "The keyboard holds at most %1 events per macro, please shorten the macro")
                          .arg(vuq::kOnboardMacroMaxEvents));
        break;
    }
}

void OnboardController::showDownloadResult(bool ok)
{
    // The log line shows the outcome before the notice.
    m_ui.logMessage->setText(ok ? QStringLiteral("Write Over") : QStringLiteral("Onboard Download [Failed]"));
    // The result names its keyboard when the page shows another device, or will: a keyboard unplugged during its
    // download usually fails it before the removal scan turns the page to another device.
    const auto *link = qobject_cast<const DDeviceKeyboardLink *>(m_downloadLink.data());
    const MainHidInterFace *hid = link ? link->getHidInterface() : nullptr;
    const Device shown = m_page.device();
    // Counts as elsewhere when the saved link is gone or not a keyboard link, when the page shows
    // another link, or when the keyboard was unplugged while other devices remain connected; only
    // then does the notice name the saved device.
    const bool elsewhere = !link || link != shown.link || (hid && hid->wasUnplugged() && shown.othersConnected);
    if (ok && elsewhere)
        m_page.notice(
            QCoreApplication::translate("DDevicePage", "Download config to %1 successful").arg(m_downloadDevice));
    else if (ok)
        m_page.notice(QCoreApplication::translate("DDevicePage", "Download config successful"));
    else if (elsewhere)
        m_page.notice(QCoreApplication::translate("DDevicePage", "Download config to %1 failed, Please try again")
                          .arg(m_downloadDevice));
    else
        m_page.notice(QCoreApplication::translate("DDevicePage", "Download config failed, Please try again"));
}
