#include "ui/firmware/upgradeflow.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/firmwareimage.h"
#include "hid/firmwaretransfer.h"
#include "hid/fixedtext.h"
#include "hid/mainhidinterface.h"
#include "platform/devicenotifier.h"
#include "platform/tickclock.h"
#include "platform/usbport.h"
#include "ui/firmware/bootloadertarget.h"
#include "ui/firmware/dupdatefirmwaredia.h"
#include "ui/firmware/firmwarequestion.h"
#include "ui/firmware/notedkeyboard.h"
#include "ui/firmware/updatefirmwareinfoitem.h"
#include "ui/firmware/upgradelines.h"
#include "ui/firmware/upgradenotes.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/devicechangefilter.h"
#include "ui/mainwidget/modalgate.h"
#include "ui/widgets/heldnotices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

using namespace vuq::upgradelines;

// The flow's texts keep the main window's translation context, under which the language files hold them.

namespace {

// A device told to restart in its boot loader is given this long to show up as one.
constexpr int kDefaultBootLoaderArrivalMs = 30000;

std::function<int(QDialog *)> &firmwareDialogRunner()
{
    static std::function<int(QDialog *)> runner;
    return runner;
}

} // namespace

UpgradeFlow::UpgradeFlow(Host host, QObject *parent)
    : QObject(parent)
    , m_host(std::move(host))
{
}

DUpdateFirmwareDia *UpgradeFlow::upgradeDialog() const
{
    return m_upgradeDialog;
}

void UpgradeFlow::setFirmwareDialogRunner(std::function<int(QDialog *)> runner)
{
    firmwareDialogRunner() = std::move(runner);
}

int UpgradeFlow::runFirmwareDialog(QDialog *dialog)
{
    return firmwareDialogRunner() ? firmwareDialogRunner()(dialog) : dialog->exec();
}

bool UpgradeFlow::isFirmwareUpgradeable(HidFirmwareInfo info)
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

bool UpgradeFlow::checkUpgradeableDevices(int origin)
{
    buildUpgradeList();
    if (m_upgradeList.isEmpty())
        return origin != 1;
    m_upgradeOrigin = origin;
    if (origin != 0) {
        openWindow();
        return true;
    }
    // A window that opened meanwhile (and may have been closed) took the place of this opening: it does not come
    // back by itself.
    const int openings = m_openings;
    QTimer::singleShot(m_openAfterScanMs, this, [this, openings] {
        if (m_openings == openings)
            openWindow();
    });
    return true;
}

void UpgradeFlow::buildUpgradeList()
{
    m_upgradeList.clear();
    const QList<HidFirmwareInfo> devices = m_host.scanInterface()->getHidFirmwareInfoList();
    for (const HidFirmwareInfo &device : devices) {
        m_newVersion.clear();
        if (isFirmwareUpgradeable(device)) {
            HidFirmwareInfo entry = device;
            vuq::setFixedText(entry.newVersion, m_newVersion);
            m_upgradeList.append(entry);
        }
    }
    // A keyboard that waits in its boot loader for an upgrade that did not finish has no version to compare: it
    // is offered its image after the others, in a row of its own that no keyboard's link answers in. A scan that
    // has not yet seen it leave may still list it as it was.
    const QList<vuq::UpgradeNote> offered = m_upgradeRequested ? QList<vuq::UpgradeNote>() : offeredNotes();
    m_offerUpdateMode = !offered.isEmpty();
    QStringList answering;
    if (!offered.isEmpty()) {
        for (const vuq::ConnectedKeyboard &keyboard : connectedKeyboards())
            answering.append(keyboard.path);
    }
    for (const vuq::UpgradeNote &note : offered) {
        m_upgradeList.erase(std::remove_if(m_upgradeList.begin(), m_upgradeList.end(),
                                [&](const HidFirmwareInfo &entry) {
                                    const QString path = vuq::fixedText(entry.hidPath);
                                    return path == note.path && vuq::fixedText(entry.hidName) == note.model
                                        && !answering.contains(path);
                                }),
            m_upgradeList.end());
    }
    for (const vuq::UpgradeNote &note : offered)
        m_upgradeList.append(vuq::noteEntry(note));
    m_notedEntries = offered.size();
    m_offeredNotes = offered;
}

void UpgradeFlow::openWindow()
{
    if (m_upgradeDialog)
        return;
    if (!vuq::ModalGate::isOpen()) {
        // Due inside a scan's handler or a wait for a device (the delay after a scan, a noted upgrade's offer): the
        // window's run would hold that handler, and every scan after it, until the window was closed.
        if (!m_upgradeWindowDue) {
            m_upgradeWindowDue = true;
            const int openings = m_openings;
            vuq::ModalGate::whenOpen(this, [this, openings] {
                m_upgradeWindowDue = false;
                if (m_openings == openings)
                    openWindow();
            });
        }
        return;
    }
    // A link may have read since the check that a noted keyboard answers in application mode: its note went.
    if (m_offerUpdateMode)
        buildUpgradeList();
    // The window opened after a scan opens later: a check since then may have found nothing left to upgrade (the
    // device left), and a window without rows offers nothing.
    if (m_upgradeList.isEmpty())
        return;
    // A window the user closed stays closed until something new calls for it; one asked for opens.
    if (m_upgradeOrigin == 0 && m_closedOffer.closed && !callsForTheWindowAgain()) {
        qCDebug(lcUi) << "the upgrade window the user closed stays closed: nothing new to offer";
        return;
    }
    m_closedOffer = ClosedOffer();
    ++m_openings;
    qCDebug(lcUi) << "---------------------------------------(Upgrade Firmware)m_testNum:" << m_openings;
    showOverlay();
    QWidget *window = m_host.window;
    auto *dialog = new DUpdateFirmwareDia(window);
    m_upgradeDialog = dialog;
    fillWindow(dialog);
    m_host.wireDialog(dialog);
    connect(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed, this, &UpgradeFlow::onUpgradeDialogFailed);
    dialog->move(
        window->x() + (window->width() - dialog->width()) / 2, window->y() + (window->height() - dialog->height()) / 2);
    dialog->setWindowModality(Qt::WindowModal);
    runFirmwareDialog(dialog);
}

void UpgradeFlow::showOverlay()
{
    if (!m_upgradeOverlay) {
        m_upgradeOverlay = new QWidget(m_host.window);
        m_upgradeOverlay->setObjectName(QStringLiteral("widget"));
        m_upgradeOverlay->setWindowFlags(Qt::FramelessWindowHint);
        m_upgradeOverlay->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100);}"));
        m_upgradeOverlay->setAttribute(Qt::WA_StyledBackground);
    }
    m_upgradeOverlay->setGeometry(m_host.window->rect());
    if (m_upgradeOrigin == 0) {
        m_upgradeOverlay->show();
        m_upgradeOverlay->raise();
    } else {
        m_upgradeOverlay->hide();
    }
}

void UpgradeFlow::fillWindow(DUpdateFirmwareDia *dialog)
{
    // A note's row never takes a link: the keyboard at the noted path now may be another one.
    const int scanned = m_upgradeList.size() - m_notedEntries;
    dialog->setUpgradeDeviceList(m_upgradeList.mid(0, scanned), m_host.devicePage()->getKeyboardLinkMap());
    for (const vuq::UpgradeNote &note : qAsConst(m_offeredNotes))
        dialog->addUpgradeDevice(vuq::noteEntry(note), nullptr)->setNote(note.serial, note.port, note.version);
    for (const vuq::UpgradeNote &note : qAsConst(m_notes)) {
        if (UpdateFirmwareInfoItem *row = noteRowOf(note))
            row->setNotedSerial(note.serial);
    }
    // Also a window opened for a check from before a note was read offers the noted keyboards.
    m_offerUpdateMode = false;
    offerNotedRows();
}

QStringList UpgradeFlow::keyboardKeys(const HidFirmwareInfo &entry) const
{
    const QString model = vuq::fixedText(entry.hidName);
    const QString path = vuq::fixedText(entry.hidPath);
    QStringList keys { model + QStringLiteral("\npath\n") + path };
    const DDeviceKeyboardLink *link = m_host.devicePage()->getKeyboardLinkMap().value(path);
    if (link && !link->getDeviceSnInfo().isEmpty())
        keys.append(model + QStringLiteral("\nserial\n") + link->getDeviceSnInfo());
    return keys;
}

void UpgradeFlow::rememberClosedOffer()
{
    m_closedOffer = ClosedOffer();
    m_closedOffer.closed = true;
    for (const HidFirmwareInfo &entry : m_upgradeList.mid(0, m_upgradeList.size() - m_notedEntries))
        m_closedOffer.keyboards.append(keyboardKeys(entry));
    if (m_notes.isEmpty())
        return;
    const QList<vuq::PortedBootLoader> present = portedBootLoaders();
    for (const vuq::UpgradeNote &note : qAsConst(m_notes))
        m_closedOffer.bootLoaders.insert(vuq::noteKey(note), offerFor(note, present).number);
    if (m_upgradeRequested)
        m_closedOffer.awaited.append(vuq::noteKey(noteOf(m_upgradeRequest)));
}

bool UpgradeFlow::callsForTheWindowAgain()
{
    for (const HidFirmwareInfo &entry : m_upgradeList.mid(0, m_upgradeList.size() - m_notedEntries)) {
        const QStringList keys = keyboardKeys(entry);
        if (std::none_of(keys.cbegin(), keys.cend(),
                [this](const QString &key) { return m_closedOffer.keyboards.contains(key); }))
            return true;
    }
    if (m_offeredNotes.isEmpty())
        return false;
    const QList<vuq::PortedBootLoader> present = portedBootLoaders();
    bool fresh = false;
    for (const vuq::UpgradeNote &note : qAsConst(m_offeredNotes)) {
        const QString key = vuq::noteKey(note);
        const vuq::NoteOffer offer = offerFor(note, present);
        const int offered = m_closedOffer.bootLoaders.value(key, -1);
        // The boot loader the closed window waited for, come in time: what the user closed the window on.
        if (offered == 0 && m_closedOffer.awaited.contains(key) && offer.kind == vuq::NoteOffer::OwnPort) {
            m_closedOffer.bootLoaders.insert(key, offer.number);
            continue;
        }
        if (offer.number != offered)
            fresh = true;
    }
    return fresh;
}

void UpgradeFlow::closeWindow()
{
    rememberClosedOffer();
    if (m_upgradeOverlay)
        m_upgradeOverlay->hide();
    if (m_upgradeDialog)
        m_upgradeDialog->deleteLater(); // after its modal run has returned
    m_upgradeDialog = nullptr;
    if (m_upgradeRequested) {
        // Closed while the keyboard was still awaited: nothing was written, the upgrade is cancelled. Its note
        // stays until the keyboard answers in application mode: it may have restarted into its boot loader.
        qCDebug(lcUi) << "firmware upgrade cancelled before the boot loader showed up";
        m_upgradeRequested = false;
        stopWatchingAnswers();
        if (m_bootLoaderArrivalTimer)
            m_bootLoaderArrivalTimer->stop();
        m_host.devicePage()->setHidUpgradeInfo(false, QString(), QString());
    }
}

void UpgradeFlow::scanHandled()
{
    forgetUpgradeOfConnectedKeyboard();
    // A keyboard back from its upgrade reports its new firmware; the rows follow the keyboards that left or came
    // back.
    if (m_upgradeDialog) {
        const QList<HidFirmwareInfo> reported = m_host.scanInterface()->getHidFirmwareInfoList();
        m_upgradeDialog->showReportedVersions(reported);
        m_upgradeDialog->followDeviceLinks(reported, m_host.devicePage()->getKeyboardLinkMap());
    }
}

void UpgradeFlow::setBootLoaderArrivalTimeout(int ms)
{
    if (!m_bootLoaderArrivalTimer) {
        m_bootLoaderArrivalTimer = new QTimer(this);
        m_bootLoaderArrivalTimer->setSingleShot(true);
        connect(m_bootLoaderArrivalTimer, &QTimer::timeout, this, &UpgradeFlow::onBootLoaderNeverArrived);
    }
    m_bootLoaderArrivalTimer->setInterval(ms);
}

void UpgradeFlow::startUpgrade(const QString &strHidPath, const QString &strSN, const QString &strHidName)
{
    qCDebug(lcUi) << "----------------------------------------- strHidPath:" << strHidPath << " strSN:" << strSN
                  << " strHidName:" << strHidName;
    UpgradeRequest request = upgradeRequestFor(strHidPath, strSN, strHidName);
    if (request.image.isEmpty() || request.imageSize <= 0) {
        failUpgrade(QCoreApplication::translate("DMainWidget", "The firmware image could not be read."));
        return;
    }
    UpdateFirmwareInfoItem *row = m_upgradeDialog ? m_upgradeDialog->currentRow() : nullptr;
    // A note's row writes only a boot loader on its note's port: it never tells a keyboard to restart.
    const bool restart = !row || (!row->isNoteRow() && row->keyboardAnswers());
    vuq::UpgradeNote noted;
    vuq::NoteOffer offer;
    if (restart) {
        if (!readKeyboardPort(request))
            return;
    } else if (!row->isInUpdateMode()) {
        qCWarning(lcUi) << "firmware upgrade of" << strHidName << "not started: the keyboard does not answer";
        cancelUpgrade(row->canStartUpgrade() ? noUpdateModeText() : keyboardDisconnectedText());
        return;
    } else if (!takeNoteOffer(request, row->isNoteRow() ? row->notedPort() : QString(), &noted, &offer)) {
        return;
    }
    m_hexFileName = QStringLiteral("%1.hex").arg(strHidName);
    m_host.devicePage()->setHidUpgradeInfo(true, strHidPath, request.sn);
    if (!noteUpgrade(request, restart ? nullptr : &noted))
        return;
    m_graceWatch = false; // a keyboard watched past the grace keeps its note until one answers in its place
    m_upgradeRequested = true;
    if (offer.kind == vuq::NoteOffer::None)
        awaitBootLoader(restart);
    else
        startFirmwareTransfer(offer.path, offer.port);
}

bool UpgradeFlow::readKeyboardPort(UpgradeRequest &request)
{
    // The port is read before anything is noted or sent: only a boot loader on it is the keyboard's own.
    request.port = vuq::usbPortOf(request.hidPath);
    if (request.port.isEmpty()) {
        qCWarning(lcUi) << "firmware upgrade of" << request.hidName << "not started: the USB port of" << request.hidPath
                        << "cannot be read";
        cancelUpgrade(portUnreadableText());
        return false;
    }
    // Its IDs tell its own removal from that of a device that takes its node name after it.
    const QList<hidStructInfo> devices = m_host.scanInterface()->getHidStructInfoList();
    for (const hidStructInfo &device : devices) {
        if (vuq::fixedText(device.hidPath) == request.hidPath)
            request.ids = vuq::deviceInterfacePath(QString(), device.vid, device.pid, QString())
                              .section(QLatin1Char('#'), 1, 1);
    }
    return true;
}

bool UpgradeFlow::takeNoteOffer(
    UpgradeRequest &request, const QString &notedPort, vuq::UpgradeNote *noted, vuq::NoteOffer *offer)
{
    rememberedUpgradeWaits();
    const vuq::UpgradeNote *found = findNote(request.hidName, request.sn, request.hidPath, notedPort);
    if (!found) {
        // Its note went since the row was offered: the keyboard answers in application mode elsewhere.
        qCWarning(lcUi) << "firmware upgrade of" << request.hidName << "not started: it is not in update mode";
        cancelUpgrade(noUpdateModeText());
        return false;
    }
    const vuq::UpgradeNote note = *found;
    *noted = note;
    *offer = offerFor(note, portedBootLoaders());
    switch (offer->kind) {
    case vuq::NoteOffer::OwnPort:
        break;
    case vuq::NoteOffer::OtherPort: {
        m_questionedArrival = offer->number;
        if (!confirmOtherPort(note, *offer)) {
            qCInfo(lcUi) << "the boot loader on port" << offer->port << "is not taken for" << note.model;
            cancelUpgrade(askedPortText(*offer, note));
            return false;
        }
        // The world went on while the question was open: the Yes holds only for the arrival it named.
        const QString outdated = findNote(request.hidName, request.sn, request.hidPath, notedPort)
            ? questionOutdated(note, *offer)
            : noUpdateModeText();
        if (!outdated.isEmpty()) {
            qCWarning(lcUi) << "firmware upgrade of" << request.hidName << "not started after the Yes:" << outdated;
            cancelUpgrade(outdated);
            return false;
        }
        break;
    }
    case vuq::NoteOffer::SeveralOthers:
        qCWarning(lcUi) << "firmware upgrade of" << request.hidName << "not started: boot loaders wait on ports"
                        << offer->ports;
        cancelUpgrade(severalOthersText(offer->ports));
        return false;
    case vuq::NoteOffer::None:
        if (note.port.isEmpty()) {
            cancelUpgrade(notedPortUnknownText());
            return false;
        }
        break; // its boot loader is awaited on its port
    }
    request.sn = note.serial;
    request.hidPath = note.path;
    // Confirmed as this keyboard's: from now on it is noted on the port it is on, which proves it again.
    const bool confirmed = offer->kind == vuq::NoteOffer::OtherPort;
    request.port = confirmed && !offer->port.isEmpty() ? offer->port : note.port;
    request.askOnPort = note.askOnPort && !confirmed;
    return true;
}

void UpgradeFlow::cancelUpgrade(const QString &reason)
{
    if (m_upgradeDialog)
        m_upgradeDialog->cancelUpgrade(reason);
}

bool UpgradeFlow::upgradingKeyboardAnswers() const
{
    const UpdateFirmwareInfoItem *row = m_upgradeDialog ? m_upgradeDialog->currentRow() : nullptr;
    return row && row->keyboardAnswers();
}

UpgradeFlow::UpgradeRequest UpgradeFlow::upgradeRequestFor(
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
    // a retry takes the facts from the upgrade it repeats, or from its note.
    QList<HidFirmwareInfo> candidates = m_upgradeList;
    for (const vuq::UpgradeNote &note : m_notes)
        candidates.append(vuq::noteEntry(note));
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

vuq::UpgradeNote UpgradeFlow::noteOf(const UpgradeRequest &request)
{
    vuq::UpgradeNote note;
    note.model = request.hidName;
    note.serial = request.sn;
    note.port = request.port;
    note.chip = request.chipName;
    note.path = request.hidPath;
    note.version = request.version;
    note.newVersion = request.newVersion;
    note.askOnPort = request.askOnPort;
    return note;
}

bool UpgradeFlow::noteUpgrade(const UpgradeRequest &request, const vuq::UpgradeNote *replacing)
{
    // The upgrade is noted before anything is written to the keyboard: should it be cut off, the keyboard waits in
    // its boot loader, and only the note lets the next start offer it the image. The other notes stay as they are,
    // also those of keyboards of its model and serial number.
    QList<vuq::UpgradeNote> notes = m_notes;
    if (replacing)
        notes = vuq::withoutNote(notes, *replacing);
    notes = vuq::withNote(notes, noteOf(request));
    if (storeNotes(notes) || confirmUpgradeWithoutRecord(notes.size() > vuq::kMaxUpgradeNotes)) {
        m_notes = notes;
        m_upgradeRequest = request;
        return true;
    }
    m_host.devicePage()->setHidUpgradeInfo(false, QString(), QString());
    if (m_upgradeDialog)
        m_upgradeDialog->cancelUpgrade(QCoreApplication::translate(
            "DMainWidget", "The upgrade was not started: it could not be noted in the settings."));
    return false;
}

void UpgradeFlow::endNote()
{
    const QList<vuq::UpgradeNote> notes = vuq::withoutNote(m_notes, noteOf(m_upgradeRequest));
    m_arrivals.forget(noteOf(m_upgradeRequest));
    if (notes.size() != m_notes.size() && !storeNotes(notes))
        qCWarning(lcUi) << "the note of" << m_upgradeRequest.hidName << "stays in" << m_host.userIniPath;
    m_notes = notes;
}

void UpgradeFlow::awaitBootLoader(bool restart)
{
    // A keyboard in application mode is told to restart; its boot loader is the one that shows up on its port (see
    // takeArrivedBootLoader). One that waits in its boot loader, which is not on the bus now, has its own awaited
    // the same way.
    stopWatchingAnswers();
    if (restart && m_upgradeDialog) {
        if (!m_upgradeDialog->enterBootLoader()) {
            endNote();
            failUpgrade(noUpdateModeText());
            return;
        }
        m_restartSentAt = vuq::tickClock().tickCount();
        m_arrivals.restartSent(
            noteOf(m_upgradeRequest), m_upgradeRequest.hidPath, m_upgradeRequest.ids, m_restartSentAt);
        m_arrivals.keyboardsAnswer(connectedKeyboards(), vuq::usbPortOf); // the others that answer now
        if (MainHidInterFace *hid = m_upgradeDialog->getHidInterface())
            m_answerWatch
                = connect(hid, &MainHidInterFace::handshakeAnswered, this, &UpgradeFlow::onUpgradingKeyboardAnswered);
    }
    if (m_upgradeDialog)
        m_upgradeDialog->setStatusText(
            QCoreApplication::translate("DMainWidget", "Waiting for the keyboard to restart in update mode…"));
    if (!m_bootLoaderArrivalTimer)
        setBootLoaderArrivalTimeout(kDefaultBootLoaderArrivalMs);
    m_bootLoaderArrivalTimer->start();
}

void UpgradeFlow::onUpgradingKeyboardAnswered()
{
    const quint32 now = vuq::tickClock().tickCount();
    m_arrivals.keyboardAnswered(noteOf(m_upgradeRequest), now);
    if (!m_upgradeRequested || (m_firmwareTransfer && m_firmwareTransfer->isRunning()))
        return;
    const quint32 since = now - m_restartSentAt;
    if (since <= quint32(kRestartGraceMs))
        return;
    qCWarning(lcUi) << "the keyboard to upgrade still answers" << since << "ms after it was told to restart:"
                    << "it did not restart";
    // The attempt ends at once, but the wait runs on with the note kept: should the keyboard restart into its port
    // after all, its boot loader is offered the image. Its note goes at the wait's end if it still answers then.
    m_graceWatch = true;
    failUpgrade(noUpdateModeText());
    offerNotedRows(); // the other notes' boot loaders that came during the wait
}

void UpgradeFlow::stopWatchingAnswers()
{
    if (m_answerWatch)
        disconnect(m_answerWatch);
    m_answerWatch = QMetaObject::Connection();
}

void UpgradeFlow::failUpgrade(const QString &reason)
{
    onUpgradeDialogFailed();
    if (!m_upgradeDialog)
        return;
    m_upgradeDialog->setStatusText(reason);
    m_upgradeDialog->emitUpgradeFirmwareFailed();
}

void UpgradeFlow::onUpgradeDialogFailed()
{
    // The upgrade has ended: a boot loader that shows up later is offered the image, not flashed unasked.
    m_upgradeRequested = false;
    if (m_graceWatch)
        return; // the wait runs on for the keyboard that answered past the grace
    stopWatchingAnswers();
    if (m_bootLoaderArrivalTimer)
        m_bootLoaderArrivalTimer->stop();
}

void UpgradeFlow::onBootLoaderNeverArrived()
{
    if (m_graceWatch) {
        // The wait after the keyboard answered past the grace is over.
        m_graceWatch = false;
        stopWatchingAnswers();
        const vuq::UpgradeNote watched = noteOf(m_upgradeRequest);
        if (notedKeyboardAnswers(watched)) {
            qCInfo(lcUi) << "the keyboard" << watched.model << "still answers at the end of the wait: its note goes";
            endNote();
        }
        offerNotedRows(); // the other notes' boot loaders that came during the wait
        return;
    }
    if (!m_upgradeRequested)
        return;
    qCWarning(lcUi) << "Not find the upgrade device !"
                    << "(no boot loader showed up on USB port" << m_upgradeRequest.port << ")";
    const UpdateFirmwareInfoItem *row = m_upgradeDialog ? m_upgradeDialog->currentRow() : nullptr;
    if (upgradingKeyboardAnswers()) {
        // It never left application mode: no boot loader of its own waits anywhere.
        endNote();
        failUpgrade(noUpdateModeText());
    } else if (vuq::anyPortUnknown(portedBootLoaders()))
        failUpgrade(ownNotArrivedUnknownPortText());
    else if (row && !row->canStartUpgrade())
        failUpgrade(keyboardDisconnectedText());
    else
        failUpgrade(noUpdateModeText());
    // Its note stays, unless it never left: a boot loader elsewhere that may be its keyboard's, and those of other
    // notes that came during the wait, are offered as the note offer says.
    offerNotedRows();
}

vuq::FirmwareTransfer *UpgradeFlow::firmwareTransfer()
{
    if (!m_firmwareTransfer) {
        m_firmwareTransfer = new vuq::FirmwareTransfer(this);
        connect(m_firmwareTransfer, &vuq::FirmwareTransfer::progress, this, &UpgradeFlow::onFirmwareProgress);
        connect(m_firmwareTransfer, &vuq::FirmwareTransfer::restarted, this, &UpgradeFlow::onFirmwareRestarted);
        connect(m_firmwareTransfer, &vuq::FirmwareTransfer::succeeded, this, &UpgradeFlow::onFirmwareSucceeded);
        connect(m_firmwareTransfer, &vuq::FirmwareTransfer::failed, this, &UpgradeFlow::onFirmwareFailed);
    }
    return m_firmwareTransfer;
}

void UpgradeFlow::endFirmwareTransfer()
{
    delete m_firmwareTransfer;
    m_firmwareTransfer = nullptr;
}

void UpgradeFlow::lookAtBootLoaders()
{
    qCDebug(lcUi)
        << "-------------------------- ******** [ Hid into update firmware ] ******** --------------------------";
    vuq::FirmwareTransfer *transfer = firmwareTransfer();
    // A boot loader that shows up while a transfer runs (its own node coming back between attempts, or another
    // keyboard's) is no new arrival for it: its restarts go on counting.
    if (transfer->isRunning())
        return;
    transfer->resetRestarts(); // a boot loader arrived anew
    const QList<vuq::PortedBootLoader> present = portedBootLoaders();
    if (m_upgradeRequested && m_upgradeDialog) {
        takeArrivedBootLoader(present);
        return;
    }
    if (!offeredNotes(present).isEmpty()) {
        offerRememberedUpgrade(0, present);
        return;
    }
    qCDebug(lcUi) << "no upgrade waits for a boot loader: left alone";
}

QList<vuq::PortedBootLoader> UpgradeFlow::portedBootLoaders(bool atStart)
{
    QList<vuq::PortedBootLoader> present;
    const QStringList paths = firmwareTransfer()->bootLoaderPaths();
    for (const QString &path : paths)
        present.append({ path, vuq::usbPortOf(path), 0, vuq::hidNodeInstanceOf(path) });
    if (atStart)
        m_arrivals.recordStart(present);
    present = m_arrivals.follow(present, vuq::tickClock().tickCount());
    markAskedNotes(present);
    return present;
}

void UpgradeFlow::noteDeviceArrival(const QString &interfacePath)
{
    // A device shows up as a USB device and as HID nodes; a boot loader's node is the one written.
    const QString node = interfacePath.section(QLatin1Char('/'), -1);
    if (!node.startsWith(QLatin1String("hidraw")))
        return;
    const QString path = QStringLiteral("/dev/") + node;
    const quint32 now = vuq::tickClock().tickCount();
    if (!vuq::isBootLoaderPath(interfacePath)) {
        m_arrivals.deviceSeen(vuq::usbPortOf(path), now); // no boot loader on that port is surely a keyboard's now
        return;
    }
    const vuq::BootLoaderArrival arrival
        = m_arrivals.arrived(path, vuq::usbPortOf(path), now, vuq::hidNodeInstanceOf(path));
    markAskedNotes({ { arrival.path, arrival.port, arrival.number, arrival.instance } });
}

void UpgradeFlow::noteDeviceRemoved(const QString &interfacePath)
{
    const quint32 now = vuq::tickClock().tickCount();
    m_arrivals.deviceRemoved(interfacePath, now);
    if (vuq::isBootLoaderPath(interfacePath))
        m_arrivals.left(interfacePath, now);
}

void UpgradeFlow::noteLinkLost(const QString &hidPath)
{
    m_arrivals.linkLost(hidPath, vuq::tickClock().tickCount());
}

void UpgradeFlow::markAskedNotes(const QList<vuq::PortedBootLoader> &present)
{
    QList<vuq::UpgradeNote> notes = m_notes;
    bool marked = false;
    for (vuq::UpgradeNote &note : notes) {
        const QString own = vuq::ownBootLoader(note.port, present);
        const vuq::BootLoaderArrival arrival = m_arrivals.arrival(own);
        if (note.askOnPort || own.isEmpty() || arrival.atStart
            || m_arrivals.writeUnasked(note, arrival, otherNotesPorts(note)))
            continue;
        qCWarning(lcUi) << "a boot loader on USB port" << note.port << "is not surely" << note.model
                        << "'s: it is written only after the question, also after a restart of the program";
        note.askOnPort = true;
        marked = true;
        if (vuq::sameNotedKeyboard(note, noteOf(m_upgradeRequest)))
            m_upgradeRequest.askOnPort = true;
    }
    if (!marked)
        return;
    if (!storeNotes(notes))
        qCWarning(lcUi) << "the notes keep their ports as proof in" << m_host.userIniPath;
    m_notes = notes; // this run asks all the same
}

QStringList UpgradeFlow::otherNotesPorts(const vuq::UpgradeNote &note) const
{
    QStringList ports;
    for (const vuq::UpgradeNote &other : m_notes) {
        if (!vuq::sameNotedKeyboard(other, note) && !other.port.isEmpty())
            ports.append(other.port);
    }
    return ports;
}

void UpgradeFlow::takeArrivedBootLoader(const QList<vuq::PortedBootLoader> &present)
{
    const QString own = vuq::ownBootLoader(m_upgradeRequest.port, present);
    if (!own.isEmpty()) {
        // The note offer's rule: the keyboard's port proves the boot loader on it to be its own only while no other
        // note names that port and the boot loader came in time.
        const vuq::NoteOffer offer = offerFor(noteOf(m_upgradeRequest), present);
        if (offer.kind == vuq::NoteOffer::OwnPort && offer.path == own) {
            startFirmwareTransfer(own, m_upgradeRequest.port);
            return;
        }
        qCWarning(lcUi) << "the boot loader on USB port" << m_upgradeRequest.port << "may not be"
                        << m_upgradeRequest.hidName << "'s: nothing is written without the question";
        leaveToNoteOffer(askedPortText(offer, noteOf(m_upgradeRequest)));
        return;
    }
    QStringList others;
    for (const vuq::PortedBootLoader &loader : present)
        others.append(loader.path + QLatin1Char('@') + portName(loader.port));
    qCWarning(lcUi) << "boot loaders not on USB port" << m_upgradeRequest.port << "are left alone:" << others;
    if (!present.isEmpty() && m_upgradeDialog)
        m_upgradeDialog->setStatusText(foreignBootLoaderText());
}

void UpgradeFlow::leaveToNoteOffer(const QString &reason)
{
    onUpgradeDialogFailed();
    if (!m_upgradeDialog)
        return;
    // The row's keyboard may be the one in update mode: it stays offered, no longer "Disconnected", as its note's.
    if (UpdateFirmwareInfoItem *row = m_upgradeDialog->currentRow()) {
        row->setInUpdateMode(true);
        row->setNote(m_upgradeRequest.sn, m_upgradeRequest.port, m_upgradeRequest.version);
    }
    cancelUpgrade(reason);
    offerNotedRows();
}

QString UpgradeFlow::questionOutdated(const vuq::UpgradeNote &note, const vuq::NoteOffer &offer)
{
    const QList<vuq::PortedBootLoader> present = portedBootLoaders();
    const auto named = std::find_if(present.cbegin(), present.cend(),
        [&offer](const vuq::PortedBootLoader &loader) { return loader.path == offer.path; });
    QString why;
    if (named == present.cend()) {
        why = questionedGoneText();
    } else {
        // The question named a port another note names only when that port is this note's too.
        const bool otherNotesPort = !named->port.isEmpty() && otherNotesPorts(note).contains(named->port)
            && (named->port != offer.port || named->port != note.port);
        if (otherNotesPort)
            why = questionedOnNotedPortText(named->port);
        else if (named->port != offer.port)
            why = questionedMovedText(offer.port);
        else if (named->number != offer.number) // it left, and another came on its node and port
            why = questionedGoneText();
    }
    if (!why.isEmpty())
        qCWarning(lcUi) << "the boot loader" << offer.path << "that the question named on USB port"
                        << portName(offer.port) << "is no longer there as it was: nothing is written for" << note.model;
    return why;
}

bool UpgradeFlow::notedKeyboardAnswers(const vuq::UpgradeNote &note) const
{
    return answersAmong(note, connectedKeyboards());
}

bool UpgradeFlow::answersAmong(const vuq::UpgradeNote &note, const QList<vuq::ConnectedKeyboard> &keyboards)
{
    // One serial number may be on two keyboards: the other one answers elsewhere. A note that knows no port (of the
    // earlier form, or written by hand) cannot tell its keyboard from another of its serial number: none proves it.
    const vuq::NotedKeyboard noted { note.path, note.model, note.serial };
    return !note.port.isEmpty()
        && std::any_of(keyboards.cbegin(), keyboards.cend(), [&](const vuq::ConnectedKeyboard &keyboard) {
               return vuq::isNotedKeyboard(noted, keyboard) && vuq::usbPortOf(keyboard.path) == note.port;
           });
}

void UpgradeFlow::noticeKeyboardBack(const QList<vuq::ConnectedKeyboard> &keyboards)
{
    m_arrivals.keyboardsAnswer(keyboards, vuq::usbPortOf);
    if (!m_upgradeRequested || !m_arrivals.cameBack(noteOf(m_upgradeRequest))
        || (m_firmwareTransfer && m_firmwareTransfer->isRunning()))
        return;
    qCWarning(lcUi) << "the keyboard to upgrade answers again in application mode: it did not restart";
    m_graceWatch = true;
    failUpgrade(noUpdateModeText());
    offerNotedRows();
}

void UpgradeFlow::startFirmwareTransfer(const QString &bootLoaderPath, const QString &bootLoaderPort)
{
    m_graceWatch = false;
    // The application-mode connection goes before the boot loader is opened.
    if (MainHidInterFace *hid = m_upgradeDialog ? m_upgradeDialog->getHidInterface() : nullptr) {
        if (hid->isHidOpen())
            hid->hidClose();
    }
    stopWatchingAnswers();
    if (m_bootLoaderArrivalTimer)
        m_bootLoaderArrivalTimer->stop();
    m_upgradeRequest.bootLoaderPort = bootLoaderPort;
    m_upgradeRequest.bootLoaderNumber = m_arrivals.arrival(bootLoaderPath).number;
    m_arrivals.transferStarted(noteOf(m_upgradeRequest), bootLoaderPort, m_upgradeRequest.bootLoaderNumber);
    auto job = std::make_shared<vuq::FirmwareJob>();
    job->image = m_upgradeRequest.image;
    job->imageSize = m_upgradeRequest.imageSize;
    job->bootLoaderPath = bootLoaderPath;
    job->bootLoaderPort = bootLoaderPort;
    job->portChecked = true; // also a port that cannot be read must still be so at each attempt
    job->restartable = !bootLoaderPort.isEmpty();
    if (!firmwareTransfer()->start(std::move(job)))
        return; // one runs already
    if (m_upgradeDialog)
        m_upgradeDialog->showTransferStarted();
}

vuq::NoteOffer UpgradeFlow::offerFor(const vuq::UpgradeNote &note, const QList<vuq::PortedBootLoader> &present)
{
    const QStringList otherPorts = otherNotesPorts(note);
    // The one rule: a boot loader on the noted port that it does not write unasked is offered with the question, as
    // one that another keyboard may be; before any on other ports.
    const QString own = vuq::ownBootLoader(note.port, present);
    const vuq::BootLoaderArrival arrival = m_arrivals.arrival(own);
    const vuq::AskReason reason
        = own.isEmpty() ? vuq::AskReason::None : m_arrivals.askReason(note, arrival, otherPorts);
    if (reason != vuq::AskReason::None) {
        vuq::NoteOffer asked;
        asked.kind = vuq::NoteOffer::OtherPort;
        asked.path = own;
        asked.port = note.port;
        asked.number = arrival.number;
        asked.reason = reason;
        return asked;
    }
    return vuq::noteOffer(note.port, present, otherPorts);
}

QList<vuq::UpgradeNote> UpgradeFlow::offeredNotes()
{
    // The bus is read only while a note waits.
    return rememberedUpgradeWaits() ? offeredNotes(portedBootLoaders()) : QList<vuq::UpgradeNote>();
}

QList<vuq::UpgradeNote> UpgradeFlow::offeredNotes(const QList<vuq::PortedBootLoader> &present)
{
    QList<vuq::UpgradeNote> offered;
    if (!rememberedUpgradeWaits())
        return offered;
    for (const vuq::UpgradeNote &note : qAsConst(m_notes)) {
        vuq::ChipFamily family;
        if (!vuq::chipFamily(note.chip, &family) || !QFile::exists(vuq::builtInImagePath(note.model)))
            continue;
        if (offerFor(note, present).kind != vuq::NoteOffer::None)
            offered.append(note);
    }
    return offered;
}

void UpgradeFlow::offerNotedRows()
{
    if (m_upgradeDialog)
        offerNotedRows(portedBootLoaders());
}

UpdateFirmwareInfoItem *UpgradeFlow::noteRowOf(const vuq::UpgradeNote &note) const
{
    // A note is kept beside a keyboard of its model and serial number that answers only for a boot loader on its
    // port: that keyboard's row is another keyboard's, unless it is the one whose upgrade is under way.
    const bool answering = upgradeUnderWay() && vuq::sameNotedKeyboard(note, noteOf(m_upgradeRequest));
    return m_upgradeDialog->noteRow(note.model, note.serial, note.path, answering, note.port);
}

void UpgradeFlow::offerNotedRows(const QList<vuq::PortedBootLoader> &present)
{
    if (!m_upgradeDialog)
        return;
    for (const vuq::UpgradeNote &note : offeredNotes(present)) {
        UpdateFirmwareInfoItem *row = noteRowOf(note);
        if (!row) // the open window may list other keyboards only (opened before this one showed up)
            row = m_upgradeDialog->addUpgradeDevice(vuq::noteEntry(note), nullptr);
        row->setNote(note.serial, note.port, note.version);
        const vuq::NoteOffer offer = offerFor(note, present);
        QString text = waitingInUpdateModeText();
        if (offer.kind == vuq::NoteOffer::OtherPort)
            text = askedPortText(offer, note);
        else if (offer.kind == vuq::NoteOffer::SeveralOthers)
            text = severalOthersText(offer.ports);
        m_upgradeDialog->offerUpgrade(row, text);
    }
}

void UpgradeFlow::offerRememberedUpgrade(int origin, const QList<vuq::PortedBootLoader> &present)
{
    if (m_upgradeDialog) {
        offerNotedRows(present);
        return;
    }
    m_upgradeList.clear();
    m_offeredNotes = offeredNotes(present);
    for (const vuq::UpgradeNote &note : qAsConst(m_offeredNotes))
        m_upgradeList.append(vuq::noteEntry(note));
    m_notedEntries = m_upgradeList.size();
    m_upgradeOrigin = origin;
    m_offerUpdateMode = true;
    openWindow();
}

QList<vuq::ConnectedKeyboard> UpgradeFlow::connectedKeyboards() const
{
    // Only keyboards whose link answers: a scan from before a keyboard left still lists it.
    QList<vuq::ConnectedKeyboard> keyboards;
    const QMap<QString, DDeviceKeyboardLink *> links = m_host.devicePage()->getKeyboardLinkMap();
    const QList<hidStructInfo> devices = m_host.scanInterface()->getHidStructInfoList();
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

bool UpgradeFlow::upgradeUnderWay() const
{
    return m_upgradeRequested || m_graceWatch || (m_firmwareTransfer && m_firmwareTransfer->isRunning());
}

void UpgradeFlow::forgetUpgradeOfConnectedKeyboard()
{
    if (m_notes.isEmpty())
        return;
    // While an upgrade is under way its keyboard is still seen until it restarts; its note stays. So it does while
    // the wait runs on for a keyboard that answered past the grace.
    const bool underWay = upgradeUnderWay();
    const vuq::UpgradeNote running = noteOf(m_upgradeRequest);
    const QList<vuq::ConnectedKeyboard> keyboards = connectedKeyboards();
    noticeKeyboardBack(keyboards);
    const auto answers = [&](const vuq::UpgradeNote &note) {
        return answersAmong(note, keyboards) && !(underWay && vuq::sameNotedKeyboard(note, running));
    };
    if (std::none_of(m_notes.cbegin(), m_notes.cend(), answers))
        return;
    // A keyboard of its model and serial number answers on its port, but a port may hold a hub: while a boot loader
    // waits on the noted port, the noted one may be that boot loader. (Reading the bus may mark notes to ask.)
    const QList<vuq::PortedBootLoader> present = portedBootLoaders();
    QList<vuq::UpgradeNote> kept;
    for (const vuq::UpgradeNote &note : qAsConst(m_notes)) {
        if (answers(note) && vuq::ownBootLoader(note.port, present).isEmpty()) {
            qCInfo(lcUi) << "the keyboard of the unfinished firmware upgrade of" << note.model
                         << "answers in application mode: its note goes";
            continue;
        }
        kept.append(note);
    }
    if (kept.size() == m_notes.size())
        return;
    if (!storeNotes(kept))
        qCWarning(lcUi) << "the notes of finished firmware upgrades could not be taken out of" << m_host.userIniPath;
    m_notes = kept;
}

bool UpgradeFlow::rememberedUpgradeWaits()
{
    forgetUpgradeOfConnectedKeyboard();
    return hasRememberedUpgrade();
}

const vuq::UpgradeNote *UpgradeFlow::findNote(
    const QString &model, const QString &serial, const QString &path, const QString &port) const
{
    vuq::UpgradeNote key;
    key.model = model;
    key.serial = serial;
    key.path = path;
    // Two keyboards of one serial number may both be noted: a note's row names its port; the row's path tells
    // their notes apart otherwise.
    const vuq::UpgradeNote *found = nullptr;
    for (const vuq::UpgradeNote &note : m_notes) {
        if (!vuq::sameKeyboard(note, key) || (!port.isEmpty() && note.port != port))
            continue;
        if (note.path == path)
            return &note;
        if (!found)
            found = &note;
    }
    return found;
}

bool UpgradeFlow::storeNotes(const QList<vuq::UpgradeNote> &notes)
{
    // A settings object of its own: the status of the shared one keeps the first error it ever met.
    if (vuq::writeUpgradeNotes(m_host.userIniPath, notes))
        return true;
    qCWarning(lcUi) << "the notes of unfinished firmware upgrades could not be written to" << m_host.userIniPath;
    return false;
}

bool UpgradeFlow::confirmUpgradeWithoutRecord(bool listFull)
{
    const QString file = QDir::toNativeSeparators(m_host.userIniPath);
    if (listFull)
        return askYesOrNo(QCoreApplication::translate("DMainWidget",
            "The upgrade could not be noted in %1: it already holds %2 notes of upgrades that were "
            "cut off, the most it keeps. If the upgrade is cut off, the keyboard stays in update mode, "
            "and after a restart the program will not offer it the firmware again. Upgrade anyway?")
                              .arg(file)
                              .arg(vuq::kMaxUpgradeNotes));
    return askYesOrNo(QCoreApplication::translate("DMainWidget",
        "The upgrade could not be noted in %1 (the disk may be full or the file write-protected). If "
        "the upgrade is cut off, the keyboard stays in update mode, and after a restart the program "
        "will not offer it the firmware again. Upgrade anyway?")
                          .arg(file));
}

bool UpgradeFlow::askYesOrNo(const QString &text)
{
    QWidget *over = m_upgradeDialog ? static_cast<QWidget *>(m_upgradeDialog) : m_host.window;
    // The title and the answers are the device page's question texts; No is the answer to a key press.
    QMessageBox question(QMessageBox::Warning, QCoreApplication::translate("DDevicePage", "Tip"), text,
        QMessageBox::Yes | QMessageBox::No, over);
    question.button(QMessageBox::Yes)->setText(QCoreApplication::translate("DDevicePage", "Yes"));
    question.button(QMessageBox::No)->setText(QCoreApplication::translate("DDevicePage", "No"));
    // The text names ports and serial numbers as devices give them: shown as they are, never read as markup.
    question.setTextFormat(Qt::PlainText);
    question.setDefaultButton(QMessageBox::No);
    question.setEscapeButton(QMessageBox::No);
    vuq::themeFirmwareQuestion(question, DDataManager::getInstance()->getThemeColors());
    return runFirmwareDialog(&question) == QMessageBox::Yes;
}

bool UpgradeFlow::confirmOtherPort(const vuq::UpgradeNote &note, const vuq::NoteOffer &offer)
{
    return askYesOrNo(askedPortQuestion(offer, note, UpdateFirmwareInfoItem::keyboardName(note.model, note.serial)));
}

void UpgradeFlow::restoreUnfinishedUpgrade()
{
    const vuq::UpgradeNotesRead read = vuq::readUpgradeNotesChecked(m_host.userIniPath);
    if (!read.damage.isEmpty()) {
        qCWarning(lcUi) << "the list of unfinished firmware upgrades in" << m_host.userIniPath
                        << "is damaged:" << read.damage;
        // The notes that could be read stay, and so do the other settings; the file as it was is kept beside.
        const QString keptAs = vuq::setAsideDamagedNotes(m_host.userIniPath, read.notes);
        if (!keptAs.isEmpty())
            m_host.notices->post(QCoreApplication::translate("DMainWidget",
                "The list of unfinished firmware upgrades in %1 was damaged; the file was kept as %2 "
                "and the readable notes stay")
                                     .arg(QFileInfo(m_host.userIniPath).fileName(), QFileInfo(keptAs).fileName()));
    }
    const QList<vuq::UpgradeNote> &notes = read.notes;
    if (notes.isEmpty())
        return;
    for (const vuq::UpgradeNote &note : qAsConst(notes))
        qCDebug(lcUi) << "a firmware upgrade of" << note.model << "did not finish; noted on USB port"
                      << portName(note.port);
    m_notes = notes;
    // The boot loaders there now were not seen arriving: each is offered only with the question.
    if (!offeredNotes(portedBootLoaders(true)).isEmpty())
        QTimer::singleShot(m_openAfterScanMs, this, [this] {
            if (m_upgradeDialog || !rememberedUpgradeWaits())
                return;
            const QList<vuq::PortedBootLoader> present = portedBootLoaders();
            if (!offeredNotes(present).isEmpty())
                offerRememberedUpgrade(0, present);
        });
}

void UpgradeFlow::onFirmwareProgress(int total, int done)
{
    if (m_upgradeDialog)
        m_upgradeDialog->emitUpgradeProgress(total, done);
}

void UpgradeFlow::noteTransferCut()
{
    m_arrivals.transferCut(noteOf(m_upgradeRequest), m_upgradeRequest.bootLoaderPort, m_upgradeRequest.bootLoaderNumber,
        vuq::tickClock().tickCount());
}

void UpgradeFlow::onFirmwareRestarted(int attempt, int attempts)
{
    noteTransferCut();
    if (m_upgradeDialog)
        m_upgradeDialog->setStatusText(
            QCoreApplication::translate("DMainWidget", "The transfer broke off; starting again (attempt %1 of %2)…")
                .arg(attempt)
                .arg(attempts));
}

void UpgradeFlow::onFirmwareSucceeded()
{
    m_upgradeRequested = false;
    endNote();
    if (!m_upgradeDialog)
        return;
    m_upgradeDialog->setStatusText(QString());
    m_upgradeDialog->emitUpgradeFirmwareSuc();
}

void UpgradeFlow::onFirmwareFailed()
{
    noteTransferCut();
    failUpgrade(QCoreApplication::translate("DMainWidget",
        "The firmware could not be written. The keyboard stays in update mode until it is upgraded: "
        "check its cable, then press Upgrade to try again."));
    if (!m_upgradeDialog)
        return;
    m_upgradeDialog->keepCurrentRowInUpdateMode();
    // The row belongs to the note of the keyboard left in its boot loader from now on.
    if (UpdateFirmwareInfoItem *row = m_upgradeDialog->currentRow())
        row->setNote(m_upgradeRequest.sn, m_upgradeRequest.port, m_upgradeRequest.version);
}
