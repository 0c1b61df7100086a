// The firmware upgrade's flow in one place: the upgrade list and its window, the notes of unfinished upgrades and
// the rows bound to them, the request under way, the wait for its keyboard's boot loader with its grace, what this
// run saw of boot loaders and other devices (arrivals, leavings, cuts), the questions, and the transfer. The main
// window owns it and feeds it its scans, device changes and the clicks its named slots receive; the upgrade window
// reads what it shows from it.
#pragma once

#include "hid/hidfirmwareinfo.h"
#include "ui/firmware/bootloaderarrivals.h"
#include "ui/firmware/upgradenotes.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class DDevicePage;
class DUpdateFirmwareDia;
class HeldNotices;
class MainHidInterFace;
class QDialog;
class QTimer;
class QWidget;
class UpdateFirmwareInfoItem;
namespace vuq {
struct ConnectedKeyboard;
struct NoteOffer;
struct PortedBootLoader;
class FirmwareTransfer;
} // namespace vuq

class UpgradeFlow : public QObject
{
    Q_OBJECT
public:
    // What the flow uses of the main window, each asked at the moment of use (the scan and the device page are made
    // after the flow).
    struct Host
    {
        QWidget *window = nullptr; // the parent of the upgrade window, its overlay and its questions
        std::function<MainHidInterFace *()> scanInterface; // the scan's device lists
        std::function<DDevicePage *()> devicePage; // the device links
        QString userIniPath; // where the notes are kept
        HeldNotices *notices = nullptr;
        // Connects an upgrade window's close and start signals to the main window's slots.
        std::function<void(DUpdateFirmwareDia *)> wireDialog;
        // The keyboard on that path left its boot loader with its new firmware: it is looked for as a device that
        // comes back, also when no device notification tells of it.
        std::function<void(const QString &)> keyboardReturning;
    };

    UpgradeFlow(Host host, QObject *parent);

    // Firmware check after a scan (origin 0) or asked for in the settings (origin 1).
    bool checkUpgradeableDevices(int origin);
    // Whether the built-in image of the device's model is newer than its firmware; records the new version.
    bool isFirmwareUpgradeable(HidFirmwareInfo info);
    QList<HidFirmwareInfo> upgradeList() const { return m_upgradeList; }
    DUpdateFirmwareDia *upgradeDialog() const;
    int upgradeWindowOpenings() const { return m_openings; }
    // Opens the upgrade window with the upgrade list (once no scan handler or device wait holds the gate).
    void openWindow();
    // The upgrade window closed: a wait for a keyboard's boot loader ends with nothing written.
    void closeWindow();
    // "Upgrade" was pressed on the row of that keyboard.
    void startUpgrade(const QString &hidPath, const QString &sn, const QString &hidName);
    // A boot loader arrived a moment ago: the upgrade that waits for it, or the noted keyboards, may take it.
    void lookAtBootLoaders();
    // A scan ended: notes whose keyboards answer go, and the open window follows the links and versions.
    void scanHandled();
    // At the program's start: the notes the settings hold, and the window for the boot loaders they may take.
    void restoreUnfinishedUpgrade();
    // A device arrived (heard from the system): a boot loader is noted before anything else, so that a question it
    // calls for stays also when the program ends before looking at it; another device on a port is noted too (no
    // boot loader there is surely a keyboard's from then on).
    void noteDeviceArrival(const QString &interfacePath);
    // A device left: a boot loader's arrival ends, a keyboard told to restart left (see BootLoaderArrivals).
    void noteDeviceRemoved(const QString &interfacePath);
    // A link found its device gone: a keyboard told to restart left.
    void noteLinkLost(const QString &hidPath);
    // Stops a running transfer and waits for its thread (at the program's end).
    void endFirmwareTransfer();

    // Runs every firmware dialog (the upgrade window and its questions) and returns the dialog's answer: modal exec
    // unless replaced (tests show the window, answer a question and return); an empty runner returns to exec.
    static void setFirmwareDialogRunner(std::function<int(QDialog *)> runner);
    static int runFirmwareDialog(QDialog *dialog);
    // How long an upgrade waits for the device's boot loader to show up before it counts as failed.
    void setBootLoaderArrivalTimeout(int ms);
    // How long after a scan the upgrade window opens (so that several scans in a row open it once).
    void setOpenAfterScanDelay(int ms) { m_openAfterScanMs = ms; }
    // A keyboard told to restart into its boot loader that still answers the handshake this long after the report
    // did not restart: the attempt ends at once. Measured on the process-wide tick clock.
    static constexpr int kRestartGraceMs = 3000;
    // The notes of unfinished upgrades, as the INI holds them.
    QList<vuq::UpgradeNote> upgradeNotes() const { return m_notes; }
    // The transfer to the boot loader (made on first use).
    vuq::FirmwareTransfer *firmwareTransfer();
    // The boot loaders this run met and the keyboards it told to restart (read only: for checks from outside).
    const vuq::BootLoaderArrivals &bootLoaderArrivals() const { return m_arrivals; }
    // The arrival (see vuq::BootLoaderArrival) that the last question about a boot loader named; 0 before any.
    int questionedArrival() const { return m_questionedArrival; }

private:
    // Notes whose keyboard answers in application mode are forgotten (not the one of an upgrade under way): the
    // keyboard is not in its boot loader.
    void forgetUpgradeOfConnectedKeyboard();
    // What the window the user closes offered: a window opens by itself again only for something new.
    void rememberClosedOffer();
    // Whether the upgrade list calls for a window that opens by itself, after the user closed the last one: a keyboard
    // its rows did not offer, a boot loader for a noted keyboard other than the one it offered, or any boot loader
    // offered to the keyboard it was waiting for when it was closed (once: the window that opens forgets the wait).
    bool callsForTheWindowAgain();
    // The keys a keyboard of the upgrade list is known by: its model and path, and its model and serial number once
    // its link read it.
    QStringList keyboardKeys(const HidFirmwareInfo &entry) const;
    // The dimming overlay over the main window: shown for a window opened after a scan, hidden for one opened from
    // the settings (which dim the window themselves).
    void showOverlay();
    // The rows of the upgrade list, the noted keyboards' rows after them.
    void fillWindow(DUpdateFirmwareDia *dialog);
    void onUpgradeDialogFailed();
    void onFirmwareRestarted(int attempt, int attempts);
    // Ends the upgrade that runs as failed, with what the dialog says about it until the next step.
    void failUpgrade(const QString &reason);
    // The upgrade list from the last scan, with the noted keyboards that a boot loader on the bus may be.
    void buildUpgradeList();
    // The boot loader at that path, found on that USB port, takes the request's image.
    void startFirmwareTransfer(const QString &bootLoaderPath, const QString &bootLoaderPort);
    // A boot loader arrived while an upgrade waits for its keyboard's: the one on the keyboard's port is written.
    void takeArrivedBootLoader(const QList<vuq::PortedBootLoader> &present);
    // The upgrade that was to start did not; nothing was noted or sent.
    void cancelUpgrade(const QString &reason);
    // The wait for the keyboard's boot loader ends with nothing written; the rows of the notes take what the boot
    // loaders on the bus offer them (the question on Upgrade for one not surely the keyboard's).
    void leaveToNoteOffer(const QString &reason);
    // Notes on whose port a boot loader came that the rule does not write unasked are marked to ask, in the file.
    void markAskedNotes(const QList<vuq::PortedBootLoader> &present);
    // The ports the notes of other keyboards name.
    QStringList otherNotesPorts(const vuq::UpgradeNote &note) const;
    // Why the boot loader the question named may no longer be written (it left, moved, or is on another note's
    // port now); empty when it still may.
    QString questionOutdated(const vuq::UpgradeNote &note, const vuq::NoteOffer &offer);
    // The noted keyboard answers in application mode through a link, on the noted port (any, for a note of the
    // earlier form).
    bool notedKeyboardAnswers(const vuq::UpgradeNote &note) const;
    static bool answersAmong(const vuq::UpgradeNote &note, const QList<vuq::ConnectedKeyboard> &keyboards);
    // The keyboard told to restart answers again after it left: it did not restart (as past the grace).
    void noticeKeyboardBack(const QList<vuq::ConnectedKeyboard> &keyboards);
    // The keyboard of the upgrade that runs answers in application mode.
    bool upgradingKeyboardAnswers() const;
    // The upgrade just noted begins: its keyboard is told to restart in its boot loader (`restart`), whose arrival
    // on the keyboard's port is awaited.
    void awaitBootLoader(bool restart);
    // The keyboard told to restart answered a handshake: past the grace it did not restart.
    void onUpgradingKeyboardAnswered();
    void stopWatchingAnswers();
    bool hasRememberedUpgrade() const { return !m_notes.isEmpty(); }
    // The keyboards in application mode that the last scan found, with the serial numbers their links know.
    QList<vuq::ConnectedKeyboard> connectedKeyboards() const;
    // An upgrade's keyboard is told to restart, or its image is being written, or the wait for it runs on past
    // the grace.
    bool upgradeUnderWay() const;
    // Whether a note is left (after forgetting those whose keyboards answer).
    bool rememberedUpgradeWaits();
    // The boot loaders on the bus, their USB ports and their arrivals' numbers (notes marked as the rule asks);
    // `atStart` at the program's start, when none was seen arriving.
    QList<vuq::PortedBootLoader> portedBootLoaders(bool atStart = false);
    // What the boot loaders on the bus offer that note's keyboard.
    vuq::NoteOffer offerFor(const vuq::UpgradeNote &note, const QList<vuq::PortedBootLoader> &present);
    // The notes that a boot loader on the bus (present, or as read now) may be offered to: rows in update mode in
    // the window.
    QList<vuq::UpgradeNote> offeredNotes();
    QList<vuq::UpgradeNote> offeredNotes(const QList<vuq::PortedBootLoader> &present);
    void offerRememberedUpgrade(int origin, const QList<vuq::PortedBootLoader> &present);
    // Offers the noted keyboards' rows in the open window, adding rows it lacks.
    void offerNotedRows();
    void offerNotedRows(const QList<vuq::PortedBootLoader> &present);
    // The open window's row of a note (see DUpdateFirmwareDia::noteRow).
    UpdateFirmwareInfoItem *noteRowOf(const vuq::UpgradeNote &note) const;
    // The note of a row in update mode (model and serial number, or model and path; on `port` when not empty);
    // null when it went.
    const vuq::UpgradeNote *findNote(
        const QString &model, const QString &serial, const QString &path, const QString &port = QString()) const;
    // Writes the notes to the settings; false, with the settings as they were, when they could not be written.
    bool storeNotes(const QList<vuq::UpgradeNote> &notes);
    // The request could not be noted (the file could not be written, or the notes list holds the most it keeps):
    // asks whether to upgrade all the same.
    bool confirmUpgradeWithoutRecord(bool listFull);
    // A firmware question with Yes and No, through the dialog runner; true for Yes.
    bool askYesOrNo(const QString &text);
    // A boot loader on another port than the one noted (or on none known) is offered: asks whether it is this
    // keyboard.
    bool confirmOtherPort(const vuq::UpgradeNote &note, const vuq::NoteOffer &offer);
    void onBootLoaderNeverArrived();
    void onFirmwareProgress(int total, int done);
    void onFirmwareSucceeded();
    void onFirmwareFailed();

    // What an upgrade started with, fixed when its "Upgrade" was pressed: a later check changes none of it.
    struct UpgradeRequest
    {
        QString hidPath;
        QString sn;
        QString hidName;
        QString port; // the USB port its keyboard (or boot loader) is on
        QString ids; // its keyboard's IDs as a device change names them (empty for a keyboard in its boot loader)
        QString bootLoaderPort; // the port of the boot loader its image goes to, once the transfer began
        int bootLoaderNumber = 0; // that boot loader's arrival (see vuq::BootLoaderArrival)
        bool askOnPort = false; // see vuq::UpgradeNote
        QString chipName;
        QString version;
        QString newVersion;
        QString hexFileName;
        int imageSize = 0;
        QByteArray image; // the memory image read from the HEX file
    };
    // The request for the upgrade of that row: its image and what the upgrade list (or a note) tells of its chip;
    // without an image or a chip family its image stays empty or its size 0.
    UpgradeRequest upgradeRequestFor(const QString &hidPath, const QString &sn, const QString &hidName) const;
    static vuq::UpgradeNote noteOf(const UpgradeRequest &request);
    // Reads the port (and the IDs) of the keyboard to restart; false, with the upgrade cancelled, when the port
    // cannot be read.
    bool readKeyboardPort(UpgradeRequest &request);
    // The Upgrade of a row in update mode: what the boot loaders on the bus offer its note (the one on `notedPort`
    // for a note's row; asking where the rule asks); false, with the upgrade cancelled and the line saying why, when
    // nothing is to be written.
    bool takeNoteOffer(
        UpgradeRequest &request, const QString &notedPort, vuq::UpgradeNote *noted, vuq::NoteOffer *offer);
    // The transfer to the boot loader was cut off (see vuq::BootLoaderArrivals::transferCut).
    void noteTransferCut();
    // Notes the request in the settings beside the other notes (in place of `replacing`, the note it upgrades), or
    // asks whether to go on without; false, with the upgrade cancelled in the dialog and the notes as they were, when
    // it is not to start.
    bool noteUpgrade(const UpgradeRequest &request, const vuq::UpgradeNote *replacing = nullptr);
    // The upgrade ended leaving its keyboard in no boot loader: its note goes (the others stay).
    void endNote();

    QList<HidFirmwareInfo> m_upgradeList;
    int m_notedEntries = 0; // the entries at the end of the upgrade list that are notes: their rows get no link
    QList<vuq::UpgradeNote> m_offeredNotes; // the notes of those entries
    QString m_newVersion;
    int m_imageSize = 0;
    QString m_hexFileName;
    QPointer<DUpdateFirmwareDia> m_upgradeDialog;
    bool m_upgradeRequested = false;
    UpgradeRequest m_upgradeRequest;
    QList<vuq::UpgradeNote> m_notes;
    QTimer *m_bootLoaderArrivalTimer = nullptr;
    vuq::FirmwareTransfer *m_firmwareTransfer = nullptr;
    int m_upgradeOrigin = 0;
    int m_openAfterScanMs = 1300;
    bool m_offerUpdateMode = false; // the window opens for keyboards that wait in their boot loaders
    bool m_upgradeWindowDue = false; // the window opens once no scan handler or device wait holds the gate
    // The restart report went out at this tick; the keyboard's handshake answers are watched until it is gone.
    quint32 m_restartSentAt = 0;
    // It answered past the grace: the attempt ended, but the wait runs on with its note kept, in case it restarts
    // into its port after all.
    bool m_graceWatch = false;
    vuq::BootLoaderArrivals m_arrivals;
    int m_questionedArrival = 0;
    QMetaObject::Connection m_answerWatch;
    Host m_host;
    QWidget *m_upgradeOverlay = nullptr;
    int m_openings = 0;
    // What the window the user closed offered (see rememberClosedOffer); none while a window is open or the user
    // closed none.
    struct ClosedOffer
    {
        bool closed = false;
        QStringList keyboards; // see keyboardKeys
        QHash<QString, int> bootLoaders; // by note key: the arrival its row offered, 0 for none
        QStringList awaited; // the note key of the upgrade that waited for its boot loader
    };
    ClosedOffer m_closedOffer;
};
