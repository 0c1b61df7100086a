// The main window's part in the firmware update: the upgrade check, the upgrade dialog, and the boot loader of
// the device being upgraded.
#include "ui/mainwidget/dmainwidget.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "data/usersettings.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/firmwareimage.h"
#include "hid/firmwaretransfer.h"
#include "hid/fixedtext.h"
#include "hid/mainhidinterface.h"
#include "ui/firmware/bootloadertarget.h"
#include "ui/firmware/dupdatefirmwaredia.h"
#include "ui/firmware/notedkeyboard.h"
#include "ui/firmware/updatefirmwareinfoitem.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/settings/dsettingsdia.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// The firmware dialog's status texts that more than one step shows.
QString waitingInUpdateModeText()
{
    return QCoreApplication::translate(
        "DMainWidget", "The keyboard waits in update mode. Press Upgrade to write the firmware.");
}

QString noUpdateModeText()
{
    return QCoreApplication::translate(
        "DMainWidget", "The keyboard did not restart in update mode. Press Upgrade to try again.");
}

// Why nothing is written to a boot loader: the window's one line for each case.
QString otherKeyboardWaitsText()
{
    return QCoreApplication::translate(
        "DMainWidget", "Another keyboard waits in update mode. Upgrade it or unplug it first.");
}

QString severalBootLoadersText()
{
    return QCoreApplication::translate(
        "DMainWidget", "More than one keyboard is in update mode. Unplug the others, then press Upgrade.");
}

QString foreignBootLoaderText()
{
    return QCoreApplication::translate("DMainWidget",
        "Another keyboard showed up in update mode and is left alone. Waiting for this keyboard to restart…");
}

QString keyboardDisconnectedText()
{
    return QCoreApplication::translate("DMainWidget", "The keyboard was disconnected.");
}

// After a scan the upgrade window opens this much later, so that several scans in a row open it once.
constexpr int kOpenAfterScanMs = 1300;
// A device told to restart in its boot loader is given this long to show up as one.
constexpr int kDefaultBootLoaderArrivalMs = 30000;

// An upgrade whose transfer began and did not end well, kept in the user's INI: after a restart the keyboard
// may still wait in its boot loader for the image.
const QString kUnfinishedModel = QStringLiteral("UnfinishedFirmwareUpgrade/model");
const QString kUnfinishedChip = QStringLiteral("UnfinishedFirmwareUpgrade/chip");
const QString kUnfinishedPath = QStringLiteral("UnfinishedFirmwareUpgrade/path");
const QString kUnfinishedSerial = QStringLiteral("UnfinishedFirmwareUpgrade/serial");
const QString kUnfinishedVersion = QStringLiteral("UnfinishedFirmwareUpgrade/version");
const QString kUnfinishedNewVersion = QStringLiteral("UnfinishedFirmwareUpgrade/newVersion");
const QString kUnfinishedGroup = QStringLiteral("UnfinishedFirmwareUpgrade");

std::function<int(QDialog *)> &firmwareDialogRunner()
{
    static std::function<int(QDialog *)> runner;
    return runner;
}

} // namespace

DUpdateFirmwareDia *DMainWidget::upgradeDialog() const
{
    return m_upgradeDialog;
}

void DMainWidget::setFirmwareDialogRunner(std::function<int(QDialog *)> runner)
{
    firmwareDialogRunner() = std::move(runner);
}

int DMainWidget::runFirmwareDialog(QDialog *dialog)
{
    return firmwareDialogRunner() ? firmwareDialogRunner()(dialog) : dialog->exec();
}

bool DMainWidget::isFirmwareUpgradeable(HidFirmwareInfo info)
{
    const QString model = vuq::fixedText(info.hidName);
    const QString path = vuq::builtInImagePath(model);
    if (model.isEmpty() || !QFile::exists(path))
        return false; // no image is built in for this model
    const vuq::FirmwareImage image = vuq::loadFirmwareImage(path);
    if (!image.isValid()) {
        qCWarning(lcUi) << "Open hex file error" << image.error;
        return false;
    }
    const vuq::UpgradeMatch match = vuq::matchFirmwareImage(info, image);
    if (!match.upgradeable)
        return false;
    m_newVersion = match.newVersion;
    m_imageSize = match.imageSize;
    return true;
}

bool DMainWidget::checkUpgradeableDevices(int origin)
{
    buildUpgradeList();
    if (m_upgradeList.isEmpty())
        return origin != 1;
    m_upgradeOrigin = origin;
    if (origin != 0)
        onUpdateFirmwareWindowOpen();
    else
        QTimer::singleShot(kOpenAfterScanMs, this, &DMainWidget::onUpdateFirmwareWindowOpen);
    return true;
}

void DMainWidget::buildUpgradeList()
{
    m_upgradeList.clear();
    const QList<HidFirmwareInfo> devices = m_scanInterface->getHidFirmwareInfoList();
    for (const HidFirmwareInfo &device : devices) {
        m_newVersion.clear();
        if (isFirmwareUpgradeable(device)) {
            HidFirmwareInfo entry = device;
            vuq::setFixedText(entry.newVersion, m_newVersion);
            m_upgradeList.append(entry);
        }
    }
    // A keyboard that waits in its boot loader for an upgrade that did not finish has no version to compare: it
    // is offered its image beside the others. A scan that has not yet seen it leave may still list it as it was.
    m_offerUpdateMode = !m_upgradeRequested && rememberedUpgradeWaits() && firmwareTransfer()->bootLoaderPresent();
    if (m_offerUpdateMode) {
        auto stale = std::find_if(m_upgradeList.begin(), m_upgradeList.end(),
            [this](const HidFirmwareInfo &entry) { return vuq::fixedText(entry.hidPath) == m_upgradeRequest.hidPath; });
        if (stale != m_upgradeList.end())
            *stale = rememberedEntry();
        else
            m_upgradeList.append(rememberedEntry());
    }
}

void DMainWidget::onFirmwareUpgradeCheck()
{
    qCDebug(lcUi) << "----------------------------- *** Firmware Upgrade Check *** -----------------------------";
    if (checkUpgradeableDevices(1))
        return;
    if (auto *dialog = qobject_cast<DSettingsDia *>(sender()))
        dialog->showNoUpgradeableDevice();
}

void DMainWidget::onUpdateFirmwareWindowOpen()
{
    if (m_upgradeDialog)
        return;
    // A link may have read since the check that the noted keyboard answers in application mode: the boot loader on
    // the bus is then another keyboard's, and is not offered.
    if (m_offerUpdateMode && !rememberedUpgradeWaits())
        buildUpgradeList();
    // The window opened after a scan opens later: a check since then may have found nothing left to upgrade (the
    // device left), and a window without rows offers nothing.
    if (m_upgradeList.isEmpty())
        return;
    ++m_testNum;
    qCDebug(lcUi) << "---------------------------------------(Upgrade Firmware)m_testNum:" << m_testNum;

    if (!m_upgradeOverlay) {
        m_upgradeOverlay = new QWidget(this);
        m_upgradeOverlay->setObjectName(QStringLiteral("widget"));
        m_upgradeOverlay->setWindowFlags(Qt::FramelessWindowHint);
        m_upgradeOverlay->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100);}"));
        m_upgradeOverlay->setAttribute(Qt::WA_StyledBackground);
    }
    m_upgradeOverlay->setGeometry(rect());
    if (m_upgradeOrigin == 0) {
        m_upgradeOverlay->show();
        m_upgradeOverlay->raise();
    } else {
        m_upgradeOverlay->hide();
    }

    auto *dialog = new DUpdateFirmwareDia(this);
    m_upgradeDialog = dialog;
    dialog->setUpgradeDeviceList(m_upgradeList, m_devicePage->getKeyboardLinkMap());
    if (m_offerUpdateMode) {
        m_offerUpdateMode = false;
        dialog->offerUpgrade(m_upgradeRequest.hidPath, waitingInUpdateModeText());
    }
    connect(dialog, &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose, this, &DMainWidget::onUpdateFirmwareWindowClose);
    connect(dialog, &DUpdateFirmwareDia::sigStartHidUpgrade, this, &DMainWidget::onStartHidUpgrade);
    connect(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed, this, &DMainWidget::onUpgradeDialogFailed);
    dialog->move(x() + (width() - dialog->width()) / 2, y() + (height() - dialog->height()) / 2);
    dialog->setWindowModality(Qt::WindowModal);
    runFirmwareDialog(dialog);
}

void DMainWidget::onUpdateFirmwareWindowClose()
{
    if (m_upgradeOverlay)
        m_upgradeOverlay->hide();
    if (m_upgradeDialog)
        m_upgradeDialog->deleteLater(); // after its modal run has returned
    m_upgradeDialog = nullptr;
    if (m_upgradeRequested) {
        // Closed while the keyboard was still awaited: nothing was written, the upgrade is cancelled. Should the
        // keyboard show up in update mode all the same, it is offered the image.
        qCDebug(lcUi) << "firmware upgrade cancelled before the boot loader showed up";
        m_upgradeRequested = false;
        if (m_bootLoaderArrivalTimer)
            m_bootLoaderArrivalTimer->stop();
        m_devicePage->setHidUpgradeInfo(false, QString(), QString());
    }
}

void DMainWidget::setBootLoaderArrivalTimeout(int ms)
{
    if (!m_bootLoaderArrivalTimer) {
        m_bootLoaderArrivalTimer = new QTimer(this);
        m_bootLoaderArrivalTimer->setSingleShot(true);
        connect(m_bootLoaderArrivalTimer, &QTimer::timeout, this, &DMainWidget::onBootLoaderNeverArrived);
    }
    m_bootLoaderArrivalTimer->setInterval(ms);
}

void DMainWidget::onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName)
{
    qCDebug(lcUi) << "----------------------------------------- strHidPath:" << strHidPath << " strSN:" << strSN
                  << " strHidName:" << strHidName;
    // A row offered for a keyboard in its boot loader has no link to ask for the serial number.
    if (strSN.isEmpty() && hasRememberedUpgrade() && m_upgradeRequest.hidPath == strHidPath)
        strSN = m_upgradeRequest.sn;

    const UpgradeRequest request = upgradeRequestFor(strHidPath, strSN, strHidName);
    if (request.image.isEmpty() || request.imageSize <= 0) {
        failUpgrade(tr("The firmware image could not be read."));
        return;
    }
    // Which boot loader may take the image is settled before anything is noted or sent: the note of another
    // keyboard that waits in its boot loader stays, and no keyboard is told to restart beside it.
    const QStringList present = firmwareTransfer()->bootLoaderPaths();
    UpdateFirmwareInfoItem *row = m_upgradeDialog ? m_upgradeDialog->currentRow() : nullptr;
    QString target;
    const bool restart = !row || row->keyboardAnswers();
    if (row && restart) {
        if (!present.isEmpty()) {
            qCWarning(lcUi) << "firmware upgrade of" << strHidName << "not started: boot loaders wait" << present;
            cancelUpgrade(otherKeyboardWaitsText());
            return;
        }
    } else if (row && row->isInUpdateMode()) {
        if (!rememberedUpgradeWaits() || m_upgradeRequest.hidName != strHidName) {
            // Its note went since the row was offered: the keyboard answers in application mode elsewhere.
            qCWarning(lcUi) << "firmware upgrade of" << strHidName << "not started: it is not in update mode";
            cancelUpgrade(present.isEmpty() ? noUpdateModeText() : otherKeyboardWaitsText());
            return;
        }
        const vuq::BootLoaderTarget waiting = vuq::waitingKeyboardTarget(present);
        if (waiting.verdict == vuq::BootLoaderTarget::SeveralCandidates) {
            qCWarning(lcUi) << "firmware upgrade of" << strHidName << "not started: which boot loader is it?"
                            << present;
            cancelUpgrade(severalBootLoadersText());
            return;
        }
        target = waiting.path; // none: its boot loader is awaited
    } else if (row) {
        qCWarning(lcUi) << "firmware upgrade of" << strHidName << "not started: the keyboard does not answer";
        cancelUpgrade(row->canStartUpgrade() ? noUpdateModeText() : keyboardDisconnectedText());
        return;
    }
    m_excludedBootLoaders = present;

    m_hexFileName = QStringLiteral("%1.hex").arg(strHidName);
    m_devicePage->setHidUpgradeInfo(true, strHidPath, strSN);
    if (!noteUpgrade(request))
        return;
    m_upgradeRequested = true;
    if (target.isEmpty())
        awaitBootLoader(restart);
    else
        startFirmwareTransfer(target);
}

void DMainWidget::cancelUpgrade(const QString &reason)
{
    if (m_upgradeDialog)
        m_upgradeDialog->cancelUpgrade(reason);
}

bool DMainWidget::upgradingKeyboardAnswers() const
{
    const UpdateFirmwareInfoItem *row = m_upgradeDialog ? m_upgradeDialog->currentRow() : nullptr;
    return row && row->keyboardAnswers();
}

DMainWidget::UpgradeRequest DMainWidget::upgradeRequestFor(
    const QString &hidPath, const QString &sn, const QString &hidName) const
{
    UpgradeRequest request;
    request.hidPath = hidPath;
    request.sn = sn;
    request.hidName = hidName;
    request.hexFileName = QStringLiteral("%1.hex").arg(hidName);
    const vuq::FirmwareImage image = vuq::loadFirmwareImage(vuq::builtInImagePath(hidName));
    if (!image.isValid()) {
        qCWarning(lcUi) << "Open file error !" << image.error;
        return request;
    }
    request.image = image.bytes;
    // A scan since the window opened may have emptied the upgrade list (the keyboard left for its boot loader):
    // a retry takes the facts from the upgrade it repeats.
    QList<HidFirmwareInfo> candidates = m_upgradeList;
    if (hasRememberedUpgrade())
        candidates.append(rememberedEntry());
    for (const HidFirmwareInfo &entry : qAsConst(candidates)) {
        vuq::ChipFamily family;
        if (vuq::fixedText(entry.hidPath) != hidPath || vuq::fixedText(entry.hidName) != hidName
            || !vuq::chipFamily(vuq::fixedText(entry.chipName), &family))
            continue;
        request.imageSize = family.imageSize;
        request.chipName = vuq::fixedText(entry.chipName);
        request.version = vuq::fixedText(entry.version);
        request.newVersion = vuq::fixedText(entry.newVersion);
        return request;
    }
    qCWarning(lcUi) << "Open file error !" << hidName << "at" << hidPath << "has no chip family to size its image";
    return request;
}

bool DMainWidget::noteUpgrade(const UpgradeRequest &request)
{
    // The upgrade is noted before anything is written to the keyboard: should it be cut off, the keyboard waits in
    // its boot loader, and only the note lets the next start offer it the image.
    const UpgradeRequest previous = m_upgradeRequest;
    m_upgradeRequest = request;
    if (storeUnfinishedUpgrade() || confirmUpgradeWithoutRecord()) {
        // Another keyboard's note comes back should this upgrade end without leaving its keyboard in a boot loader.
        if (!previous.hidName.isEmpty() && !sameKeyboard(previous, request))
            m_displacedNote = previous;
        return true;
    }
    m_upgradeRequest = previous;
    m_devicePage->setHidUpgradeInfo(false, QString(), QString());
    if (hasRememberedUpgrade())
        storeUnfinishedUpgrade();
    else
        forgetUnfinishedUpgrade();
    if (m_upgradeDialog)
        m_upgradeDialog->cancelUpgrade(tr("The upgrade was not started: it could not be noted in the settings."));
    return false;
}

bool DMainWidget::sameKeyboard(const UpgradeRequest &a, const UpgradeRequest &b)
{
    if (a.hidName != b.hidName)
        return false;
    return a.sn.isEmpty() || b.sn.isEmpty() ? a.hidPath == b.hidPath : a.sn == b.sn;
}

void DMainWidget::endNote()
{
    const UpgradeRequest displaced = std::exchange(m_displacedNote, UpgradeRequest());
    if (displaced.hidName.isEmpty()) {
        forgetUnfinishedUpgrade();
        return;
    }
    qCDebug(lcUi) << "the unfinished firmware upgrade of" << displaced.hidName << "is noted again";
    m_upgradeRequest = displaced;
    if (!storeUnfinishedUpgrade())
        qCWarning(lcUi) << "it is kept until the program ends";
}

void DMainWidget::awaitBootLoader(bool restart)
{
    // A keyboard in application mode is told to restart; its boot loader is the one that shows up after it left
    // (see takeArrivedBootLoader). One that waits in its boot loader, which is not on the bus now, has its own
    // awaited the same way.
    if (restart && m_upgradeDialog && !m_upgradeDialog->enterBootLoader()) {
        endNote();
        failUpgrade(noUpdateModeText());
        return;
    }
    if (m_upgradeDialog)
        m_upgradeDialog->setStatusText(tr("Waiting for the keyboard to restart in update mode…"));
    if (!m_bootLoaderArrivalTimer)
        setBootLoaderArrivalTimeout(kDefaultBootLoaderArrivalMs);
    m_bootLoaderArrivalTimer->start();
}

void DMainWidget::failUpgrade(const QString &reason)
{
    onUpgradeDialogFailed();
    if (!m_upgradeDialog)
        return;
    m_upgradeDialog->setStatusText(reason);
    m_upgradeDialog->emitUpgradeFirmwareFailed();
}

void DMainWidget::onUpgradeDialogFailed()
{
    // The upgrade has ended: a boot loader that shows up later is offered the image, not flashed unasked.
    m_upgradeRequested = false;
    if (m_bootLoaderArrivalTimer)
        m_bootLoaderArrivalTimer->stop();
}

void DMainWidget::onBootLoaderNeverArrived()
{
    if (!m_upgradeRequested)
        return;
    qCWarning(lcUi) << "Not find the upgrade device !"
                    << "(no boot loader showed up)";
    const UpdateFirmwareInfoItem *row = m_upgradeDialog ? m_upgradeDialog->currentRow() : nullptr;
    if (upgradingKeyboardAnswers()) {
        // It never left application mode: no boot loader of its own waits anywhere.
        endNote();
        failUpgrade(noUpdateModeText());
    } else if (row && !row->canStartUpgrade()) {
        failUpgrade(keyboardDisconnectedText());
    } else {
        failUpgrade(noUpdateModeText());
    }
}

vuq::FirmwareTransfer *DMainWidget::firmwareTransfer()
{
    if (!m_firmwareTransfer) {
        m_firmwareTransfer = new vuq::FirmwareTransfer(this);
        connect(m_firmwareTransfer, &vuq::FirmwareTransfer::progress, this, &DMainWidget::onFirmwareProgress);
        connect(m_firmwareTransfer, &vuq::FirmwareTransfer::restarted, this, &DMainWidget::onFirmwareRestarted);
        connect(m_firmwareTransfer, &vuq::FirmwareTransfer::succeeded, this, &DMainWidget::onFirmwareSucceeded);
        connect(m_firmwareTransfer, &vuq::FirmwareTransfer::failed, this, &DMainWidget::onFirmwareFailed);
    }
    return m_firmwareTransfer;
}

void DMainWidget::endFirmwareTransfer()
{
    delete m_firmwareTransfer;
    m_firmwareTransfer = nullptr;
}

void DMainWidget::ontheHidIntoFirmwareUpgrade()
{
    qCDebug(lcUi)
        << "-------------------------- ******** [ Hid into update firmware ] ******** --------------------------";
    vuq::FirmwareTransfer *transfer = firmwareTransfer();
    transfer->resetRestarts(); // a boot loader arrived anew
    if (transfer->isRunning())
        return;
    if (m_upgradeRequested && m_upgradeDialog) {
        takeArrivedBootLoader();
        return;
    }
    if (rememberedUpgradeWaits()) {
        offerRememberedUpgrade(0);
        return;
    }
    qCDebug(lcUi) << "no upgrade waits for a boot loader: left alone";
}

void DMainWidget::takeArrivedBootLoader()
{
    const QStringList present = firmwareTransfer()->bootLoaderPaths();
    const vuq::BootLoaderTarget target
        = vuq::restartedKeyboardTarget(m_excludedBootLoaders, present, !upgradingKeyboardAnswers());
    switch (target.verdict) {
    case vuq::BootLoaderTarget::Write:
        startFirmwareTransfer(target.path);
        break;
    case vuq::BootLoaderTarget::Wait:
        break;
    case vuq::BootLoaderTarget::KeyboardAnswers:
        qCWarning(lcUi) << "a boot loader showed up while the keyboard to upgrade still answers; left alone:"
                        << present;
        for (const QString &path : present) {
            if (!m_excludedBootLoaders.contains(path))
                m_excludedBootLoaders.append(path);
        }
        m_upgradeDialog->setStatusText(foreignBootLoaderText());
        break;
    case vuq::BootLoaderTarget::SeveralCandidates:
        qCWarning(lcUi) << "more than one boot loader may be the keyboard's own; none is written:" << present;
        failUpgrade(severalBootLoadersText());
        // The keyboard left for one of them: its row writes it once the others are gone.
        if (m_upgradeDialog)
            m_upgradeDialog->keepCurrentRowInUpdateMode();
        break;
    }
}

void DMainWidget::startFirmwareTransfer(const QString &bootLoaderPath)
{
    // The application-mode connection goes before the boot loader is opened.
    if (MainHidInterFace *hid = m_upgradeDialog ? m_upgradeDialog->getHidInterface() : nullptr) {
        if (hid->isHidOpen())
            hid->hidClose();
    }
    if (m_bootLoaderArrivalTimer)
        m_bootLoaderArrivalTimer->stop();
    auto job = std::make_shared<vuq::FirmwareJob>();
    job->image = m_upgradeRequest.image;
    job->imageSize = m_upgradeRequest.imageSize;
    job->bootLoaderPath = bootLoaderPath;
    if (!firmwareTransfer()->start(std::move(job)))
        return; // one runs already
    if (m_upgradeDialog)
        m_upgradeDialog->showTransferStarted();
}

void DMainWidget::offerRememberedUpgrade(int origin)
{
    if (m_upgradeDialog) {
        // The open window may list other keyboards only (opened after a scan, before this one showed up).
        if (!m_upgradeDialog->hasRow(m_upgradeRequest.hidPath))
            m_upgradeDialog->addUpgradeDevice(rememberedEntry(), nullptr);
        m_upgradeDialog->offerUpgrade(m_upgradeRequest.hidPath, waitingInUpdateModeText());
        return;
    }
    m_upgradeList = { rememberedEntry() };
    m_upgradeOrigin = origin;
    m_offerUpdateMode = true;
    onUpdateFirmwareWindowOpen();
}

QList<vuq::ConnectedKeyboard> DMainWidget::connectedKeyboards() const
{
    // Only keyboards whose link answers: a scan from before a keyboard left still lists it.
    QList<vuq::ConnectedKeyboard> keyboards;
    const QMap<QString, DDeviceKeyboardLink *> links = m_devicePage->getKeyboardLinkMap();
    const QList<hidStructInfo> devices = m_scanInterface->getHidStructInfoList();
    for (const hidStructInfo &device : devices) {
        const QString path = vuq::fixedText(device.hidPath);
        const DDeviceKeyboardLink *link = links.value(path);
        MainHidInterFace *hid = link ? link->getHidInterface() : nullptr;
        if (!hid || !hid->isHidOpen() || hid->hasStoppedAnswering())
            continue;
        keyboards.append({ path, vuq::fixedText(device.hidName), link->getDeviceSnInfo() });
    }
    return keyboards;
}

bool DMainWidget::isNotedKeyboardConnected() const
{
    const vuq::NotedKeyboard noted { m_upgradeRequest.hidPath, m_upgradeRequest.hidName, m_upgradeRequest.sn };
    const QList<vuq::ConnectedKeyboard> keyboards = connectedKeyboards();
    return std::any_of(keyboards.cbegin(), keyboards.cend(),
        [&noted](const vuq::ConnectedKeyboard &keyboard) { return vuq::isNotedKeyboard(noted, keyboard); });
}

void DMainWidget::forgetUpgradeOfConnectedKeyboard()
{
    // While an upgrade is under way its keyboard is still seen until it restarts; the note stays.
    const bool underWay = m_upgradeRequested || (m_firmwareTransfer && m_firmwareTransfer->isRunning());
    if (!hasRememberedUpgrade() || underWay || !isNotedKeyboardConnected())
        return;
    qCInfo(lcUi) << "the keyboard of the unfinished firmware upgrade of" << m_upgradeRequest.hidName
                 << "answers in application mode: no boot loader is offered its image any more";
    forgetUnfinishedUpgrade();
}

bool DMainWidget::rememberedUpgradeWaits()
{
    forgetUpgradeOfConnectedKeyboard();
    return hasRememberedUpgrade();
}

HidFirmwareInfo DMainWidget::rememberedEntry() const
{
    HidFirmwareInfo entry;
    vuq::setFixedText(entry.chipName, m_upgradeRequest.chipName);
    vuq::setFixedText(entry.hidName, m_upgradeRequest.hidName);
    vuq::setFixedText(entry.version, m_upgradeRequest.version);
    vuq::setFixedText(entry.hidPath, m_upgradeRequest.hidPath);
    vuq::setFixedText(entry.newVersion, m_upgradeRequest.newVersion);
    return entry;
}

bool DMainWidget::storeUnfinishedUpgrade()
{
    // A settings object of its own: the status of the shared one keeps the first error it ever met.
    vuq::UserSettings ini(m_userIniPath);
    ini.setValue(kUnfinishedModel, m_upgradeRequest.hidName);
    ini.setValue(kUnfinishedChip, m_upgradeRequest.chipName);
    ini.setValue(kUnfinishedPath, m_upgradeRequest.hidPath);
    ini.setValue(kUnfinishedSerial, m_upgradeRequest.sn);
    ini.setValue(kUnfinishedVersion, m_upgradeRequest.version);
    ini.setValue(kUnfinishedNewVersion, m_upgradeRequest.newVersion);
    ini.sync();
    if (ini.status() == QSettings::NoError)
        return true;
    qCWarning(lcUi) << "the firmware upgrade of" << m_upgradeRequest.hidName << "could not be noted in"
                    << m_userIniPath;
    return false;
}

bool DMainWidget::confirmUpgradeWithoutRecord()
{
    const QString text = tr("The upgrade could not be noted in %1 (the disk may be full or the file write-protected). "
                            "If the upgrade is cut off, the keyboard stays in update mode, and after a restart the "
                            "program will not offer it the firmware again. Upgrade anyway?")
                             .arg(QDir::toNativeSeparators(m_userIniPath));
    QWidget *over = m_upgradeDialog ? static_cast<QWidget *>(m_upgradeDialog) : this;
    // The title and the answers are the device page's question texts.
    QMessageBox question(QMessageBox::Warning, QCoreApplication::translate("DDevicePage", "Tip"), text,
        QMessageBox::Yes | QMessageBox::No, over);
    question.button(QMessageBox::Yes)->setText(QCoreApplication::translate("DDevicePage", "Yes"));
    question.button(QMessageBox::No)->setText(QCoreApplication::translate("DDevicePage", "No"));
    question.setDefaultButton(QMessageBox::No);
    question.setEscapeButton(QMessageBox::No);
    return runFirmwareDialog(&question) == QMessageBox::Yes;
}

void DMainWidget::forgetUnfinishedUpgrade()
{
    m_upgradeRequest = UpgradeRequest();
    vuq::UserSettings ini(m_userIniPath);
    ini.remove(kUnfinishedGroup);
    ini.sync();
    if (ini.status() != QSettings::NoError)
        qCWarning(lcUi) << "the finished firmware upgrade could not be taken out of" << m_userIniPath;
}

void DMainWidget::restoreUnfinishedUpgrade()
{
    const QString model = m_userSettings->value(kUnfinishedModel).toString();
    if (model.isEmpty())
        return;
    UpgradeRequest request;
    request.hidName = model;
    request.chipName = m_userSettings->value(kUnfinishedChip).toString();
    request.hidPath = m_userSettings->value(kUnfinishedPath).toString();
    request.sn = m_userSettings->value(kUnfinishedSerial).toString();
    request.version = m_userSettings->value(kUnfinishedVersion).toString();
    request.newVersion = m_userSettings->value(kUnfinishedNewVersion).toString();
    vuq::ChipFamily family;
    if (!vuq::chipFamily(request.chipName, &family) || !QFile::exists(vuq::builtInImagePath(model))) {
        qCWarning(lcUi) << "the unfinished firmware upgrade of" << model << "has no image: forgotten";
        forgetUnfinishedUpgrade();
        return;
    }
    qCDebug(lcUi) << "a firmware upgrade of" << model << "did not finish";
    m_upgradeRequest = request;
    if (rememberedUpgradeWaits() && firmwareTransfer()->bootLoaderPresent())
        QTimer::singleShot(kOpenAfterScanMs, this, [this] {
            if (rememberedUpgradeWaits() && !m_upgradeDialog && firmwareTransfer()->bootLoaderPresent())
                offerRememberedUpgrade(0);
        });
}

void DMainWidget::onFirmwareProgress(int total, int done)
{
    if (m_upgradeDialog)
        m_upgradeDialog->emitUpgradeProgress(total, done);
}

void DMainWidget::onFirmwareRestarted(int attempt, int attempts)
{
    if (m_upgradeDialog)
        m_upgradeDialog->setStatusText(
            tr("The transfer broke off; starting again (attempt %1 of %2)…").arg(attempt).arg(attempts));
}

void DMainWidget::onFirmwareSucceeded()
{
    m_upgradeRequested = false;
    endNote();
    if (!m_upgradeDialog)
        return;
    m_upgradeDialog->setStatusText(QString());
    m_upgradeDialog->emitUpgradeFirmwareSuc();
}

void DMainWidget::onFirmwareFailed()
{
    failUpgrade(tr("The firmware could not be written. The keyboard stays in update mode until it is upgraded: "
                   "check its cable, then press Upgrade to try again."));
    if (m_upgradeDialog)
        m_upgradeDialog->keepCurrentRowInUpdateMode();
}
