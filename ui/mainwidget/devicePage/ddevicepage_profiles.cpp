// The device page's software profiles: loading one into the page, the profile list and switching, the profile
// operations (add, import, export, delete, rename, linked program, reset) and the assignment captions.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "base/logging.h"
#include "base/safepath.h"
#include "data/ddatamanager.h"
#include "data/devicefacts.h"
#include "data/profileinfo.h"
#include "data/xmldocument.h"
#include "data/xmlinterface.h"
#include "data/xmlsavebatch.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/fixedtext.h"
#include "hid/hidreport.h"
#include "hid/mainhidinterface.h"
#include "ui/mainwidget/devicePage/devicepageareas.h"
#include "ui/mainwidget/devicePage/keyassignmentcontroller.h"
#include "ui/mainwidget/devicePage/keyboard/colorwheeltool.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"
#include "ui/mainwidget/devicePage/keyboardlightingcontroller.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "ui/mainwidget/devicePage/mouse/dmouselightpage.h"
#include "ui/mainwidget/devicePage/mouselightingcontroller.h"
#include "ui/mainwidget/devicePage/mousesettingscontroller.h"
#include "ui/mainwidget/devicePage/onboard/onboardcontroller.h"
#include "ui/mainwidget/devicePage/profiledefaults.h"
#include "ui/mainwidget/devicePage/profileimportrules.h"
#include "ui/mainwidget/devicePage/profilelistcontroller.h"
#include "ui/mainwidget/devicePage/profilelistitem.h"
#include "ui/widgets/custombutton.h"
#include "ui/widgets/filechooser.h"
#include "ui/widgets/layoutrows.h"
#include "ui_ddevicepage.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMouseEvent>

#include <algorithm>
#include <climits>

namespace {

// The list reader keeps 63 bytes of a name and the profile record 255 of a linked program; longer texts are cut
// (on a character boundary) before they are stored, so that what is shown is what was stored.
constexpr std::size_t kNameBytes = 63;
constexpr std::size_t kProgramBytes = 255;

// Keeps the longest UTF-8 prefix of text within limit bytes without splitting a character. For
// example, 62 ASCII letters followed by é make 64 bytes, and a cut at 63 keeps only the 62
// letters.
QByteArray cutUtf8(const QString &text, std::size_t limit)
{
    const QByteArray bytes = text.toUtf8();
    return bytes.left(static_cast<int>(vuq::utf8PrefixLength(bytes.constData(), limit)));
}

} // namespace

// ---- the profile-name label -----------------------------------------------------------------------------------

bool DDevicePage::profileLabelPressed(QEvent *event)
{
    // Anything but a left-button press returns false and changes nothing.
    if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
        return false;
    // With no open transport, or in onboard mode, a notice is shown and the press is not taken.
    if (!m_devices.currentHid || !m_devices.currentHid->isHidOpen()) {
        showNotice(tr("Please open hid first!"));
        return false;
    }
    if (m_onboard->isOnboardMode()) {
        showNotice(tr("Currently in On-board mode, please exit first"));
        return false;
    }
    ui->lightOperateFrame->hide();
    qCDebug(lcUi) << "-------------- Label [profile name] Clicked ---------------";
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_ProfileOperate);
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    m_stopPageIndexp = vuq::pageArea::Profiles;
    ui->frame_Custom->show();
    ui->pushButton_Custom->setChecked(false);
    ui->pushButton_Led->setChecked(false);
    ui->pushButton_PerformanceChang->setChecked(true);
    // For a type that is neither keyboard nor mouse, these stay null, and the tool page is left
    // unchanged.
    QWidget *toolPage = nullptr;
    QAbstractButton *toolButton = nullptr;
    int height = 0;
    if (m_devices.currentInfo.type == vuq::kDeviceTypeKeyboard) {
        if (m_devices.keyboardView) {
            m_devices.keyboardView->setLightPageStatus(false);
            m_devices.keyboardView->setSideLightShow(false);
            m_devices.keyboardView->setCustomLightMode(false);
            m_devices.keyboardView->clearSelectKeys();
            m_devices.keyboardView->setKeysDrawStatus(false, true);
        }
        toolPage = ui->page_Performance;
        toolButton = ui->pushButton_Performance;
        height = vuq::kKeyToolHeight;
    } else if (m_devices.currentInfo.type == vuq::kDeviceTypeMouse) {
        toolPage = ui->page_MouseDpiConfig;
        toolButton = ui->pushButton_MouseDpiConfig;
        height = vuq::kMouseToolHeight;
    }
    if (toolPage) {
        ui->stackedWidget_Tool->setCurrentWidget(toolPage);
        toolButton->setChecked(true);
        ui->frame_7->show();
        ui->frame_6->setMaximumHeight(height);
    }
    // From 0, the list load also marks the assigned keys of a keyboard.
    loadProfileList(0);
    return true;
}

// ---- loading a profile into the page --------------------------------------------------------------------------

void DDevicePage::loadKeyboardProfile(int profileIndex)
{
    // The index is stored before the checks, so it follows the request even when no file can be
    // read.
    m_profiles.currentIndex = profileIndex;
    if (!xml || !QFile::exists(QFile::decodeName(m_profiles.filePath)))
        return;
    const QByteArray index = QByteArray::number(profileIndex);
    const char *path = m_profiles.filePath.constData();

    // Assigned keys are loaded before the profile's assignments and lighting are applied.
    m_keyAssignment->loadAssignedKeys();

    ProfileInfo info;
    xml->getProfileInfo(path, index.constData(), info);
    ui->label_currentProfileName->setText(QString::fromUtf8(info.name));

    if (ui->stackedWidget_Tool->currentWidget() == ui->page_CustomList) {
        qCDebug(lcUi) << "------------------------ *** Into CustomList *** ------------------------";
        m_keyAssignment->refreshCustomList();
    }
    m_keyAssignment->setProfile(profileIndex);
    m_keyAssignment->loadAssignments();
    m_keyboardLight->editor()->setDeviceInfo(path, xml, profileIndex);

    // Lighting comes last, after the editor has been given this profile's path and index.
    m_keyboardLight->loadProfileLighting();
}

// Loads a mouse profile: captions, settings, assignments, the stored rate, zones and sync. The
// captions refresh before the file check, so the assigned codes update even without a profile
// file.
void DDevicePage::loadMouseProfile(int profileIndex)
{
    m_profiles.currentIndex = profileIndex;
    m_keyAssignment->setAssignedCodes(m_mouseSettings->refreshCaptions());
    if (!xml || !QFile::exists(QFile::decodeName(m_profiles.filePath)))
        return;
    const QByteArray index = QByteArray::number(profileIndex);
    const char *path = m_profiles.filePath.constData();

    ProfileInfo info;
    xml->getProfileInfo(path, index.constData(), info);
    ui->label_currentProfileName->setText(QString::fromUtf8(info.name));

    m_keyAssignment->setProfile(profileIndex);
    m_mouseSettings->loadProfile(profileIndex);
    m_keyAssignment->loadAssignments();
    m_keyboardLight->editor()->setDeviceInfo(path, xml, profileIndex);

    m_mouseSettings->resendStoredRate();

    // The queued flag changes only when sendStoredZones returns a value; an empty optional leaves
    // it as it was.
    if (const std::optional<bool> queued = m_mouseLight->sendStoredZones())
        m_keyboardLight->setReportQueued(*queued);
    m_keyboardLight->editor()->clearCustomColors();

    m_keyboardLight->applyStoredSynchronize();
}

// ---- the profile list -----------------------------------------------------------------------------------------

QList<profileListItem *> DDevicePage::getProfileRows() const
{
    return m_profileList->rows();
}

// The list is always reloaded. Assigned keys are marked only for a keyboard and only when from is
// 0, which is the profile-label press. Import, add and rename pass 1, 2 and 3.
void DDevicePage::loadProfileList(int from)
{
    m_profileList->load();
    if (!xml || m_profiles.filePath.isEmpty())
        return;
    if (m_devices.currentInfo.type == vuq::kDeviceTypeKeyboard && from == 0)
        m_keyAssignment->markAssignedKeys();
}

// Null entries in the key map are skipped.
void DDevicePage::setAllKeysCustomMark(bool on)
{
    if (!m_devices.keyboardView)
        return;
    const QMap<int, keyboardButCustom *> keys = m_devices.keyboardView->getKeyButtonMap();
    for (keyboardButCustom *key : keys)
        if (key)
            key->setCustomKeyStatus(on);
}

// Selects the clicked profile. Its stored info goes into the editor and label, the device's pages
// load it, and it becomes the active profile in the file and on the link. A click on the row
// already selected does nothing.
void DDevicePage::onProfileItemMouseClicked(QString index, QString)
{
    profileListItem *row = m_profileList->clickedRow(sender());
    if (!row || row == m_profileList->selectedRow() || !xml)
        return;

    ProfileInfo info;
    xml->getProfileInfo(m_profiles.filePath.constData(), index.toUtf8().constData(), info);
    m_profileList->showEditor(info);
    ui->label_currentProfileName->setText(QString::fromUtf8(info.name));
    m_keyAssignment->clearTextPages();

    // A non-numeric index text gives 0.
    const int number = index.toInt();
    if (m_devices.currentInfo.type == vuq::kDeviceTypeKeyboard)
        showKeyboardProfile(number);
    else if (m_devices.currentInfo.type == vuq::kDeviceTypeMouse)
        showMouseProfile(number);

    m_profileList->select(row);
    m_profiles.selectedIndexText = index;
    m_profiles.selectedName = QString::fromUtf8(info.name);
    m_profiles.currentIndex = number;
    storeActiveProfile(number);
    followMouseLightProfile(number);
}

// This dereferences xml, so callers check it first. A failed store is only logged, and the link is
// still told the new index.
void DDevicePage::storeActiveProfile(int number)
{
    if (!xml->setProfileIndex(m_profiles.filePath.constData(), number))
        qCWarning(lcUi) << "cannot store the active profile" << number << "in" << m_profiles.filePath;
    if (m_devices.currentLink)
        m_devices.currentLink->setCurrentProfileIndex(number);
}

void DDevicePage::followMouseLightProfile(int number)
{
    if (m_devices.currentInfo.type == vuq::kDeviceTypeMouse && m_mouseLight->lightPage()) {
        m_mouseLight->lightPage()->setProfileIndex(number);
        m_mouseLight->lightPage()->readLinkStatus();
    }
}

// The key page learns the index before the profile loads. Afterwards the performance page shows
// with no key chosen.
void DDevicePage::showKeyboardProfile(int number)
{
    if (m_devices.keyboardView)
        m_devices.keyboardView->setProfileIndex(number);
    loadKeyboardProfile(number);
    ui->pushButton_Performance->setChecked(true);
    ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
    if (m_devices.keyboardView)
        m_devices.keyboardView->clearCurrentKey();
    m_keyAssignment->showNoKeyChosen();
}

void DDevicePage::showMouseProfile(int number)
{
    loadMouseProfile(number);
    ui->pushButton_MouseDpiConfig->setChecked(true);
    ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
}

// A sender that is not a link, or a direct call with no sender, passes the check.
void DDevicePage::onCustomEventChangProfile(int changeProfileIndex)
{
    // Every link reports its own keys; only the opened device's link switches the opened device's profile.
    auto *link = qobject_cast<DDeviceKeyboardLink *>(sender());
    if (link && link != m_devices.currentLink) {
        qCDebug(lcUi) << "profile switch from a device that is not opened ignored";
        return;
    }
    if (!m_devices.currentLink || !xml || m_profiles.filePath.isEmpty())
        return;
    const QString indexText = QString::number(changeProfileIndex);
    xmlInterface::IndexNameList list;
    xml->getProfileList(m_profiles.filePath.constData(), list);
    // The match is on the exact text, so a request for 3 finds the entry "3" but not "03".
    const bool exists = std::any_of(
        list.cbegin(), list.cend(), [&](const QPair<QString, QString> &entry) { return entry.first == indexText; });
    if (!exists) {
        qCWarning(lcUi) << "a key asks for profile" << changeProfileIndex << "which the device has not; ignored";
        return;
    }
    storeActiveProfile(changeProfileIndex);
    // Any type other than mouse loads as a keyboard profile.
    if (m_devices.currentInfo.type == vuq::kDeviceTypeMouse)
        loadMouseProfile(changeProfileIndex);
    else
        loadKeyboardProfile(changeProfileIndex);
    m_profiles.selectedIndexText = indexText;
    m_profiles.selectedName = m_profileList->follow(indexText);
    followMouseLightProfile(changeProfileIndex);
}

// ---- profile operations ---------------------------------------------------------------------------------------

void DDevicePage::on_pushButton_Add_clicked()
{
    // Adds a profile numbered one past the last listed, named Profile plus that number, with the
    // type's defaults. For example, a list ending in "7" adds profile 8 named Profile8.
    if (!xml || m_profiles.filePath.isEmpty())
        return;
    const QString model = vuq::fixedText(m_devices.currentInfo.hidName);
    if (!QFile::exists(QFile::decodeName(m_profiles.filePath))) {
        // The file went away since the device was opened: it is made again as at the opening.
        if (!createProfileFileFor(m_devices.currentInfo.type, model))
            showNotice(tr("Add profile failed"));
        return;
    }
    xmlInterface::IndexNameList list;
    xml->getProfileList(m_profiles.filePath.constData(), list);
    if (list.size() >= vuq::kMaxProfiles) {
        showNotice(tr("The number of profile has reached the maximum"));
        return;
    }
    // The new profile follows the last one; an empty list counts as holding profile 1.
    const QString last = list.isEmpty() ? QStringLiteral("1") : list.last().first;
    qCDebug(lcUi) << " key:" << last << " Value:" << (list.isEmpty() ? QString() : list.last().second);
    // Read as the store orders the list; a hand-edited file may hold the largest number, with none after it.
    const int highest = vuq::readInt(last.toUtf8().constData());
    // This is checked before the +1, which would overflow at INT_MAX.
    if (highest == INT_MAX) {
        qCWarning(lcUi) << "no profile number left after" << highest << "- no profile added";
        showNotice(tr("Add profile failed"));
        return;
    }
    const int number = highest + 1;
    bool added = false;
    {
        // The profile and its defaults go into the file in one save, or nothing does.
        vuq::XmlSaveBatch batch(m_profiles.filePath);
        // The && short-circuits. If adding fails, no defaults are written and commit() is not
        // reached.
        added = xml->addProfileConfig(m_profiles.filePath.constData(), QByteArray::number(number).constData(),
                    QStringLiteral("Profile%1").arg(number).toUtf8().constData(), "", "", m_devices.currentInfo.type)
            && writeNewProfileDefaults(number) && batch.commit();
    }
    if (!added) {
        showNotice(tr("Add profile failed"));
        return;
    }
    loadProfileList(2);
    showNotice(tr("Add profile successful"));
}

// For a mouse, mouse defaults are written. Otherwise, custom lights and then keyboard light
// defaults are written, and the second is skipped if the first fails. A failed sync setting is
// only logged and does not change the result.
bool DDevicePage::writeNewProfileDefaults(int number)
{
    const bool defaults = m_devices.currentInfo.type == vuq::kDeviceTypeMouse
        ? m_profileList->writeMouseDefaults(number)
        : createDefaultCustomLights(number) && m_profileList->writeKeyboardLightDefaults(number);
    const QByteArray index = QByteArray::number(number);
    if (DDataManager::getInstance()->getLightSynchronize()
        && !xml->setSynchronizeStatus(m_profiles.filePath.constData(), index.constData(), 1))
        qCWarning(lcUi) << "cannot turn light synchronisation on for profile" << number;
    return defaults;
}

void DDevicePage::on_pushButton_Import_clicked()
{
    if (!xml || m_profiles.filePath.isEmpty())
        return;
    // The path is copied before the dialog so that a device change during it can be detected.
    const QByteArray shownFile = m_profiles.filePath;
    const QString file = vuq::fileChooser().openFileName(
        this, tr("Open profile file"), vuq::desktopOrHomeFolder(), tr("Profile files(*.xml)"));
    if (file.isEmpty()) {
        showNotice(tr("Please select import file first"));
        return;
    }
    // The device whose list was shown left while the dialog was open: the profile would land with another one.
    if (m_profiles.filePath != shownFile) {
        showNotice(tr("Import profile failed"));
        return;
    }
    // The file is read once, here, and its parse goes when the import ends: it is not kept among the parses that
    // the pages share. A file far larger or deeper than any profile file is not read at all, and one that does not
    // parse holds no profile to take.
    const vuq::XmlImportSource importSource(file);
    const QString unreadable = vuq::unreadableProfileFileNotice(importSource);
    if (!unreadable.isEmpty()) {
        showNotice(unreadable);
        return;
    }
    xmlInterface::IndexNameList own;
    xml->getProfileList(m_profiles.filePath.constData(), own);
    // The limit is counted on the opened device's list, not on the imported file's list.
    if (own.size() >= vuq::kMaxProfiles) {
        showNotice(tr("The number of profile has reached the maximum"));
        return;
    }
    const QByteArray source = importSource.localPath();
    xmlInterface::IndexNameList offered;
    xml->getProfileList(source.constData(), offered);
    for (const auto &entry : qAsConst(offered))
        qCDebug(lcUi) << " key:" << entry.first << " Value:" << entry.second;
    if (offered.isEmpty()) {
        showNotice(tr("The file holds no profile"));
        return;
    }
    // The profile with the highest index is the one taken.
    const QByteArray taken = offered.last().first.toUtf8();
    // An empty notice means the imported profile's kind matches the opened device.
    const QString otherKind = vuq::otherDeviceKindNotice(
        vuq::isMouseProfile(xml, source, taken), m_devices.currentInfo.type == vuq::kDeviceTypeMouse);
    if (!otherKind.isEmpty()) {
        showNotice(otherKind);
        return;
    }
    const bool imported
        = xml->importProfileConfig(m_profiles.filePath.constData(), source.constData(), taken.constData());
    // The list is reloaded whether or not the import worked.
    loadProfileList(1);
    showNotice(imported ? tr("Import profile successful") : tr("Import profile failed"));
}

void DDevicePage::onExportProfileChildList(QString index, QString name)
{
    if (!xml || m_profiles.filePath.isEmpty())
        return;
    // As in the import, the path is taken before the dialog so that a change of device can be
    // seen.
    const QByteArray shownFile = m_profiles.filePath;
    const QString folder = vuq::fileChooser().existingDirectory(this, tr("Save directory"), vuq::desktopOrHomeFolder());
    if (folder.isEmpty()) {
        showNotice(tr("Please select save directory first"));
        return;
    }
    // The row's device left while the dialog was open: its index would name another device's profile.
    if (m_profiles.filePath != shownFile) {
        showNotice(tr("Export profile failed"));
        return;
    }
    // The name is the user's text: it becomes one file name inside the chosen folder, never a path of its own.
    const QString file = QDir(folder).filePath(vuq::safeFileName(name) + QStringLiteral(".xml"));
    // A file name that resolves outside the folder fails here, and then nothing is created or
    // written.
    bool exported = vuq::isInsideFolder(file, folder);
    const QByteArray target = QFile::encodeName(file);
    // An existing file of that name is reused rather than created again.
    if (exported && !QFile::exists(file))
        exported = xml->createXmlFile(target.constData());
    exported = exported
        && xml->exportProfileConfig(
            m_profiles.filePath.constData(), target.constData(), index.toUtf8().constData(), false);
    showNotice(exported ? tr("Export profile successful") : tr("Export profile failed"));
}

// Deletes the profile behind the signalling row. The last remaining profile is never deleted. If
// the deleted profile was the active one, the first listed profile is selected and loaded. For
// example, with profiles 1, 2 and 3 and profile 1 active, deleting 1 makes 2 active.
void DDevicePage::onDeleteProfile(QString index, QString name)
{
    Q_UNUSED(name)
    auto *row = qobject_cast<profileListItem *>(sender());
    if (!row || !xml)
        return;
    xmlInterface::IndexNameList list;
    xml->getProfileList(m_profiles.filePath.constData(), list);
    if (list.size() <= 1) {
        showNotice(tr("Need keep at least one profile"));
        return;
    }
    if (!xml->deleteNodeByValue(m_profiles.filePath.constData(), index.toUtf8().constData())) {
        showNotice(tr("Delete profile failed"));
        return;
    }
    m_profileList->removeRow(row);
    showNotice(tr("Delete profile successful"));
    if (index != m_profiles.selectedIndexText)
        return;
    // The active profile went: the lowest profile becomes the active one.
    m_profileList->forgetSelection();
    list.clear();
    xml->getProfileList(m_profiles.filePath.constData(), list);
    if (list.isEmpty())
        return;
    m_profileList->chooseFirstRowNext();
    onProfileItemMouseClicked(list.first().first, list.first().second);
}

void DDevicePage::on_pushButton_selectAppPath_clicked()
{
    // Only an existing executable file is accepted, and it is stored as an absolute path.
    const QString path
        = vuq::fileChooser().openFileName(this, tr("Select exe"), vuq::desktopOrHomeFolder(), tr("App(*)"));
    const QFileInfo chosen(path);
    if (path.isEmpty() || !chosen.isFile() || !chosen.isExecutable())
        return;
    ui->textEdit_profileLinkProgram->clear();
    ui->textEdit_profileLinkProgram->append(chosen.absoluteFilePath());
}

void DDevicePage::on_pushButton_OK_clicked()
{
    const QString typed = ui->textEdit_profileName->toPlainText();
    if (typed.isEmpty()) {
        showNotice(tr("Profile name can't empty"));
        return;
    }
    if (!xml || m_profiles.filePath.isEmpty())
        return;
    // A name longer than 63 bytes is stored cut to that length, and the label and selectedName
    // show the cut text.
    const QByteArray name = cutUtf8(typed, kNameBytes);
    const QByteArray program = cutUtf8(ui->textEdit_profileLinkProgram->toPlainText(), kProgramBytes);
    // This writes to the selected profile's index text, which is the row last clicked or the
    // profile loaded on open.
    if (!xml->setProfileInfo(m_profiles.filePath.constData(), m_profiles.selectedIndexText.toUtf8().constData(),
            name.constData(), program.constData(), "")) {
        showNotice(tr("Modify profile info failed"));
        return;
    }
    loadProfileList(3);
    showNotice(tr("Modify profile info successful"));
    m_profiles.selectedName = QString::fromUtf8(name);
    ui->label_currentProfileName->setText(m_profiles.selectedName);
}

void DDevicePage::on_pushButton_Cancel_clicked()
{
    // The edits are dropped: the editor shows again what the selected profile has stored.
    if (!xml || m_profiles.filePath.isEmpty() || m_profiles.selectedIndexText.isEmpty())
        return;
    ProfileInfo info;
    xml->getProfileInfo(m_profiles.filePath.constData(), m_profiles.selectedIndexText.toUtf8().constData(), info);
    m_profileList->showEditor(info);
}

// When m_promptRunner is set, it runs the dialog in place of exec(), and its result is returned.
int DDevicePage::runPrompt(QDialog *dialog)
{
    return m_promptRunner ? m_promptRunner(dialog) : dialog->exec();
}

void DDevicePage::onResetoreCurrentProfile()
{
    // The question is asked before xml and the path are checked.
    if (!confirmProfileReset() || !xml || m_profiles.filePath.isEmpty())
        return;

    qCDebug(lcUi) << "--------------------------- Reset Profile ----------------------------";
    const int profile = m_profiles.currentIndex;
    bool stored = false;
    {
        // The profile is made anew in one save: a disk that refuses it leaves the old profile whole.
        vuq::XmlSaveBatch batch(m_profiles.filePath);
        // The && chain stops at the first failing step, and then commit() is not reached.
        stored = m_profileList->rewriteCurrent(vuq::kDeviceTypeKeyboard)
            && m_profileList->writeKeyboardLightDefaults(profile) && createDefaultCustomLights(profile)
            && batch.commit();
    }
    if (!stored) {
        showNotice(tr("Reset the current profile failed"));
        return;
    }
    // The profile is reloaded into the page only after the new content has been saved.
    loadKeyboardProfile(profile);
    onCurIndexChanged_Key(vuq::kKeyFunctionDefault);
    ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);

    const vuq::Report report = vuq::buildResetReport();
    // The reset report goes to the device only when a transport exists. A negative write result
    // counts as not sent, and then failure is shown even though the file was reset.
    const bool sent = m_devices.currentHid && m_devices.currentHid->writeCmdData(report.data()) >= 0;
    if (!sent)
        qCWarning(lcUi) << "the reset report could not be queued";
    showNotice(sent ? tr("Reset the current profile successful") : tr("Reset the current profile failed"));
}

bool DDevicePage::confirmProfileReset()
{
    QMessageBox question(QMessageBox::Question, tr("Tip"), tr("Whether to reset the current profile?"),
        QMessageBox::Yes | QMessageBox::No, this);
    question.button(QMessageBox::Yes)->setText(tr("Yes"));
    question.button(QMessageBox::No)->setText(tr("No"));
    question.setDefaultButton(QMessageBox::Yes);
    // The file and index are taken before the prompt so they can be compared once the user
    // answers.
    const QByteArray file = m_profiles.filePath;
    const int asked = m_profiles.currentIndex;
    if (runPrompt(&question) != QMessageBox::Yes)
        return false;
    // The question waits for the user: a device that left meanwhile, or a profile switched by a key, leaves
    // another profile current, which was not the one the user agreed to reset.
    if (m_profiles.filePath != file || m_profiles.currentIndex != asked) {
        qCWarning(lcUi) << "the profile to reset is no longer the current one; nothing reset";
        showNotice(tr("Reset the current profile failed"));
        return false;
    }
    return true;
}
