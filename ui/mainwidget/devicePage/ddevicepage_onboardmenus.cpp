// The onboard editor's menus and what they do: the config menu (create, export, import, delete, rename), the layout
// menu (the built-in layouts, an empty layer), the key menu ("Empty"), Set FN1 and the factory restore.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "base/logging.h"
#include "base/safepath.h"
#include "data/devicefacts.h"
#include "hid/mainhidinterface.h"
#include "hid/mousesettingsreports.h"
#include "ui/mainwidget/devicePage/keyPages/softkeyboardbutcustom.h"
#include "ui/mainwidget/devicePage/onboard/donboardpage.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/bubbleslot.h"
#include "ui/widgets/filechooser.h"
#include "ui/widgets/onboardprofilemenutoolwidget.h"
#include "ui_ddevicepage.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>

// Once set, the right-click key menu is run through this runner instead of QMenu::exec.
void DDevicePage::setMenuRunner(std::function<QAction *(QMenu *, const QPoint &)> runner)
{
    m_menuRunner = std::move(runner);
}

// Yes is the default button. With escapeIsNo Escape picks No, otherwise no escape button is set.
// Any result other than Yes returns false.
bool DDevicePage::askOnboardQuestion(const QString &text, bool escapeIsNo)
{
    QMessageBox question(QMessageBox::Question, tr("Tip"), text, QMessageBox::Yes | QMessageBox::No, this);
    question.button(QMessageBox::Yes)->setText(tr("Yes"));
    question.button(QMessageBox::No)->setText(tr("No"));
    question.setDefaultButton(QMessageBox::Yes);
    question.setEscapeButton(escapeIsNo ? question.button(QMessageBox::No) : nullptr);
    return runPrompt(&question) == QMessageBox::Yes;
}

// Same as the page's other bubble, but stored in m_onboard.menuBubble, so opening a new onboard
// menu deletes the previous bubble and its menu.
void DDevicePage::showMenuBubble(QWidget *menu, const QWidget *button, const vuq::MenuBubblePlacement &placement)
{
    // One menu bubble at a time: the one shown before goes with its menu. The explanation keeps its own bubble.
    delete m_onboard.menuBubble;
    menu->setWindowOpacity(1.0);
    m_onboard.menuBubble = new ArrowWidget(vuq::ArrowUp, this);
    m_onboard.menuBubble->setWidgetSize(placement.size.width(), placement.size.height());
    m_onboard.menuBubble->setArrowPos(placement.arrowPos);
    m_onboard.menuBubble->setCenterWidget(menu);
    m_onboard.menuBubble->move(vuq::menuBubblePosition(button, placement));
    m_onboard.menuBubble->show();
    m_onboard.menuBubble->activateWindow();
}

// The menu closes its bubble through onCloseMenuWidow. MenuProfiles gets the config actions, and
// any other type gets the layout actions.
void DDevicePage::showOnboardMenu(QWidget *button, int menuType, const vuq::MenuBubblePlacement &placement)
{
    auto *menu = new onboardProfileMenuToolWidget(1, this);
    menu->setMenuType(menuType);
    connect(menu, &onboardProfileMenuToolWidget::sigCloseMenuWidow, this, &DDevicePage::onCloseMenuWidow);
    if (menuType == onboardProfileMenuToolWidget::MenuProfiles) {
        connect(menu, &onboardProfileMenuToolWidget::sigProfileCreateNew, this, &DDevicePage::onProfileCreateNew);
        connect(menu, &onboardProfileMenuToolWidget::sigProfileExport, this, &DDevicePage::onProfileExport);
        connect(menu, &onboardProfileMenuToolWidget::sigProfileImport, this, &DDevicePage::onProfileImport);
        connect(menu, &onboardProfileMenuToolWidget::sigProfileDelete, this, &DDevicePage::onProfileDelete);
        connect(menu, &onboardProfileMenuToolWidget::sigProfileModifyName, this, &DDevicePage::onProfileModifyName);
        connect(menu, &onboardProfileMenuToolWidget::sigProfileRestore, this, &DDevicePage::onProfileRestore);
    } else {
        connect(menu, &onboardProfileMenuToolWidget::sigConfigQWERTY, this, &DDevicePage::onConfigQWERTY);
        connect(menu, &onboardProfileMenuToolWidget::sigConfigMac, this, &DDevicePage::onConfigMac);
        connect(menu, &onboardProfileMenuToolWidget::sigConfigDvorak, this, &DDevicePage::onConfigDvorak);
        connect(menu, &onboardProfileMenuToolWidget::sigConfigCleanLayer, this, &DDevicePage::onConfigCleanLayer);
    }
    showMenuBubble(menu, button, placement);
}

void DDevicePage::on_pushButton_OnboardMoreOperate_clicked()
{
    showOnboardMenu(
        ui->pushButton_OnboardMoreOperate, onboardProfileMenuToolWidget::MenuProfiles, vuq::OnboardProfileMenuBubble);
}

void DDevicePage::on_pushButton_OnboardConfigMoreOperate_clicked()
{
    // Models with the short-layout fact get both the short menu type and its own bubble placement.
    const bool shortMenu = vuq::modelHas(onboardModel(), vuq::ModelFact::ShortLayoutMenu);
    showOnboardMenu(ui->pushButton_OnboardConfigMoreOperate,
        shortMenu ? onboardProfileMenuToolWidget::MenuShortLayouts : onboardProfileMenuToolWidget::MenuLayouts,
        shortMenu ? vuq::OnboardShortLayoutMenuBubble : vuq::OnboardLayoutMenuBubble);
}

// Exports the current config to <folder>/<safe name>.xml. An empty folder means the chooser was
// cancelled. An existing file is replaced only after Yes, and Escape counts as No.
void DDevicePage::onProfileExport()
{
    qCDebug(lcUi) << "------------ *** On-board [Export] *** -------------";
    const QString folder = vuq::fileChooser().existingDirectory(this, tr("Save directory"), m_profiles.dialogStartDir);
    if (folder.isEmpty()) {
        showNotice(tr("Please select save directory first"));
        return;
    }
    // The config's name becomes a file name that stays in the chosen folder.
    const QString path
        = QDir(folder).filePath(vuq::safeFileName(m_onboard.currentProfileName) + QStringLiteral(".xml"));
    if (QFileInfo::exists(path) && !askOnboardQuestion(tr("%1 exists already. Replace it?").arg(path), true))
        return;
    if (!m_onboard.files.exportConfig(xml, m_onboard.currentProfileIndex, QFile::encodeName(path))) {
        showNotice(tr("Export profile failed"));
        return;
    }
    showNotice(tr("Export profile successful"));
}

// An empty path means no file was chosen. importConfigs fills index and name only for Imported,
// and the other results return before either is used.
void DDevicePage::onProfileImport()
{
    const QString path = vuq::fileChooser().openFileName(
        this, tr("Open profile file"), m_profiles.dialogStartDir, tr("Profile files(*.xml)"));
    if (path.isEmpty()) {
        showNotice(tr("Please select import file first"));
        return;
    }
    int index = 0;
    QString name;
    switch (m_onboard.files.importConfigs(xml, QFile::encodeName(path), onboardModel(), &index, &name)) {
    case vuq::OnboardFiles::ImportResult::NoConfig:
        showNotice(tr("The file holds no config"));
        return;
    case vuq::OnboardFiles::ImportResult::Failed:
        showNotice(tr("Import profile failed"));
        return;
    case vuq::OnboardFiles::ImportResult::Imported:
        break;
    }
    {
        // Signals are blocked so adding the item does not select the imported config.
        const QSignalBlocker blocker(ui->comboBox_OnboardProfile);
        ui->comboBox_OnboardProfile->addItem(name, index);
    }
    m_onboard.configNames.insert(name, index);
    showNotice(tr("Import profile successful"));
}

// Refuses to delete the last config. The config is removed from the list file by its index value.
// A failure to drop it from the layers is only logged.
void DDevicePage::onProfileDelete()
{
    if (m_onboard.configNames.size() <= 1) {
        showNotice(tr("Need keep at least one config"));
        return;
    }
    qCDebug(lcUi) << "------------ *** On-board [Delete] *** -------------";
    const QByteArray index = QByteArray::number(m_onboard.currentProfileIndex);
    if (!xml->deleteNodeByValue(m_onboard.files.listPath().constData(), index.constData())) {
        showNotice(tr("Delete config failed"));
        return;
    }
    if (!m_onboard.files.removeConfigFromLayers(xml, m_onboard.currentProfileIndex))
        qCWarning(lcUi) << "onboard config" << index << "not removed from both layers";
    QString first;
    {
        // The combo box's signals are blocked while the item goes. The smallest name in
        // configNames' order becomes current, and the handler is then called once by hand.
        const QSignalBlocker blocker(ui->comboBox_OnboardProfile);
        m_onboard.configNames.remove(m_onboard.currentProfileName);
        ui->comboBox_OnboardProfile->removeItem(ui->comboBox_OnboardProfile->currentIndex());
        first = m_onboard.configNames.firstKey();
        ui->comboBox_OnboardProfile->setCurrentText(first);
    }
    onOnboardProfileComboxCurrentIndexChanged(first);
    showNotice(tr("Delete config successful"));
}

// A failed restore is only logged; the key captions are refreshed either way.
void DDevicePage::onProfileRestore()
{
    if (!m_onboard.files.restoreConfig(xml, m_onboard.currentProfileIndex, onboardModel()))
        qCWarning(lcUi) << "onboard config" << m_onboard.currentProfileIndex << "not restored";
    refreshOnboardKeyCaptions();
}

void DDevicePage::onConfigQWERTY()
{
    applyOnboardLayoutDefaults(vuq::OnboardQwerty);
}

void DDevicePage::onConfigMac()
{
    applyOnboardLayoutDefaults(vuq::OnboardMac);
}

void DDevicePage::onConfigDvorak()
{
    applyOnboardLayoutDefaults(vuq::OnboardDvorak);
}

void DDevicePage::onConfigCleanLayer()
{
    qCDebug(lcUi) << "------------ *** On-board [CleanLayer] *** -------------";
    const bool fixedKeys = vuq::modelHas(onboardModel(), vuq::ModelFact::FixedKeys);
    // The question is asked only while m_onboard.prompt is set, and with no prompt keep is false.
    // No is also the answer when the box is closed.
    const bool keep = m_onboard.prompt
        && askOnboardQuestion(
            fixedKeys ? tr("Do you want to keep the FN key setting?") : tr("Do you want to keep the FN1 key setting?"),
            false);
    const bool cleaned
        = m_onboard.files.cleanLayer(xml, m_onboard.layer, m_onboard.currentProfileIndex, onboardModel(), keep);
    refreshOnboardKeyCaptions();
    // Failure is always shown, but success only while prompting, so a run without prompts stays
    // silent on success.
    if (!cleaned)
        showNotice(tr("Clean layer failed"));
    else if (m_onboard.prompt)
        showNotice(tr("Clean layer successful"));
}

// The key and character are stored for onEmptyForKey and the Fn1 button. A runner returning null
// means nothing was chosen.
void DDevicePage::onKeyboardMouseRightKeyClicked(int keyDec, QString keyCharacter)
{
    m_onboard.selectedKeyDec = keyDec;
    m_onboard.keyCharacter = keyCharacter;
    QMenu menu;
    QAction *empty = menu.addAction(tr("Empty"));
    connect(empty, &QAction::triggered, this, &DDevicePage::onEmptyForKey);
    const QPoint at = QCursor::pos();
    if (m_menuRunner) {
        if (QAction *chosen = m_menuRunner(&menu, at))
            chosen->trigger();
    } else {
        menu.exec(at);
    }
}

// NoItem returns silently. On success the caption of the key's soft button is cleared, if the
// onboard page and the button exist.
void DDevicePage::onEmptyForKey()
{
    qCDebug(lcUi) << "--------------------------- Menu [Empty key operate] ---------------------------";
    const int keyDec = m_onboard.selectedKeyDec;
    switch (m_onboard.files.emptyKey(xml, m_onboard.layer, m_onboard.currentProfileIndex, keyDec)) {
    case vuq::OnboardFiles::EmptyResult::NoItem:
        return;
    case vuq::OnboardFiles::EmptyResult::Failed:
        showNotice(tr("Empty the key failed"));
        return;
    case vuq::OnboardFiles::EmptyResult::Emptied:
        break;
    }
    if (DOnboardPage *page = onboardPage()) {
        if (SoftKeyboardButCustom *button = page->getKeyButtonMap().value(keyDec))
            button->setShowText(QString());
    }
    showNotice(tr("Empty the key successful"));
}

void DDevicePage::on_pushButton_Fn1Key_clicked()
{
    // -1 marks that no key has been chosen yet.
    if (m_onboard.selectedKeyDec == -1) {
        showNotice(tr("Please select one Key first!"));
        return;
    }
    if (!m_onboard.files.setFn1Key(
            xml, m_onboard.currentProfileIndex, m_onboard.selectedKeyDec, m_onboard.keyCharacter)) {
        showNotice(tr("Set FN1 key failed"));
        return;
    }
    if (DOnboardPage *page = onboardPage()) {
        if (SoftKeyboardButCustom *button = page->getKeyButtonMap().value(m_onboard.selectedKeyDec))
            button->setShowText(QStringLiteral("FN1"));
    }
    showNotice(vuq::modelHas(onboardModel(), vuq::ModelFact::FixedKeys) ? tr("Set FN key successful")
                                                                        : tr("Set FN1 key successful"));
}

void DDevicePage::on_toolButton_RestoreFactorySettings_clicked()
{
    // Only Yes restores: No, Escape and closing the box leave everything as it was.
    if (!askOnboardQuestion(tr("Whether to restore the factory settings?"), true))
        return;
    // Steps that check m_onboard.prompt, such as cleaning a layer, skip their question and success
    // notice while the files are reset; the flag is set again right after.
    m_onboard.prompt = false;
    const bool reset = m_onboard.files.factoryReset(xml, m_onboard.currentProfileIndex, onboardModel());
    m_onboard.prompt = true;
    // The default layer and the config's key pages are shown again, whether or not the reset
    // succeeded.
    onCurIndexChangedOn_board(vuq::OnboardDefaultLayer);
    ui->pushButton_Default->setChecked(true);
    setKeyPagesOnboardProfile(m_onboard.currentProfileIndex);

    const vuq::Report report = vuq::buildFactoryResetReport();
    // Sent means a device is open and writeCmdData returned zero or more.
    const bool sent = m_devices.currentHid && m_devices.currentHid->writeCmdData(report.data()) >= 0;
    if (sent) {
        qCDebug(lcUi) << "---------- *** [Reset] Successful *** ---------- ";
        // The report is only queued: a write the device thread reports failed takes the success back.
        m_onboardRestoreQueued = true;
        // UniqueConnection keeps repeated restores from adding duplicate connections.
        connect(m_devices.currentHid, &MainHidInterFace::commandWriteFailed, this,
            &DDevicePage::onOnboardCommandWriteFailed, Qt::UniqueConnection);
    } else {
        qCDebug(lcUi) << "---------- *** [Reset] Failed *** ----------";
    }
    if (!reset)
        qCWarning(lcUi) << "onboard config" << m_onboard.currentProfileIndex << "not fully reset";
    // Success only when the keyboard was told and the config's files hold the factory settings.
    showNotice(
        sent && reset ? tr("Restore the factory settings successful") : tr("Restore the factory settings failed"));
}

// Only a failed RestoreDefaults write while a restore is queued counts. Clearing the flag gives
// one failure notice per queued restore.
void DDevicePage::onOnboardCommandWriteFailed(int command)
{
    if (command != vuq::cmd::RestoreDefaults || !m_onboardRestoreQueued)
        return;
    m_onboardRestoreQueued = false;
    qCWarning(lcUi) << "the factory restore did not reach the keyboard";
    showNotice(tr("Restore the factory settings failed"));
}
