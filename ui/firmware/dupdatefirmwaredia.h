// The firmware upgrade dialog: one row per upgradeable device; a row's "Upgrade" sends its device to the boot
// loader, the transfer reports progress and outcome here, and the dialog cannot be closed while it runs.
#pragma once

#include "hid/hidfirmwareinfo.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>

#include <atomic>

namespace Ui {
class DUpdateFirmwareDia;
}

class CbNotice;
class DDeviceKeyboardLink;
class MainHidInterFace;
class UpdateFirmwareInfoItem;

class DUpdateFirmwareDia : public QDialog
{
    Q_OBJECT
public:
    explicit DUpdateFirmwareDia(QWidget *parent = nullptr);
    ~DUpdateFirmwareDia() override;

    // One row per entry, in order; an entry whose path has no link gets a row that cannot start an upgrade until
    // its keyboard is offered in update mode (offerUpgrade).
    void setUpgradeDeviceList(QList<HidFirmwareInfo> list, QMap<QString, DDeviceKeyboardLink *> linkMap);
    void clearRows();
    // One more row after the others (see setUpgradeDeviceList), for a keyboard the open window did not list.
    UpdateFirmwareInfoItem *addUpgradeDevice(const HidFirmwareInfo &info, DDeviceKeyboardLink *link);
    // The row of a noted keyboard: its model and serial number, or, when either is not known, its model and path;
    // a row that belongs to that note (on `port`, any when empty) before any other. Without `answering`, a row whose
    // keyboard answers in application mode is not it: one serial number may be on two keyboards, and the noted one
    // waits in its boot loader.
    UpdateFirmwareInfoItem *noteRow(const QString &model, const QString &serial, const QString &hidPath,
        bool answering = true, const QString &port = QString()) const;
    // Rows of one model show the end of their keyboards' serial numbers, so that they can be told apart.
    void nameRowsApart();
    // The rows share their column widths: the name column is as wide as the widest whole name needs, within what
    // every row's other columns leave it, and the progress column as wide as the widest row's needs.
    void alignRowColumns();
    // At most this many rows have a line of their own under the rows at a time; "…" stands for the others.
    static constexpr int kMostRowLines = 3;

    // The application-mode interface of the device being upgraded (null once it was deleted).
    MainHidInterFace *getHidInterface() const;
    // The row whose upgrade was started last (null before the first).
    UpdateFirmwareInfoItem *currentRow() const;
    // Callable from any thread: they reach the dialog's slots on its own thread.
    void emitUpgradeProgress(int total, int done);
    void emitUpgradeFirmwareSuc();
    void emitUpgradeFirmwareFailed();

    // The line under the rows that says what the upgrade waits for or why it failed; it stays until replaced. It
    // speaks of the current row, which it names when the window has more than one.
    void setStatusText(const QString &text);
    // What the line under the rows shows (one line per row that has something to say, see offerUpgrade).
    QString statusText() const;
    // The current row's keyboard is told to restart in its boot loader (see UpdateFirmwareInfoItem).
    bool enterBootLoader();
    // The transfer to the boot loader has begun: from now until its end the dialog cannot be closed.
    void showTransferStarted();
    // The current row's keyboard is in its boot loader (its transfer began): the row can start the upgrade again
    // without a link, and keeps what the broken attempt reached until then.
    void keepCurrentRowInUpdateMode();
    // The row's keyboard waits in update mode: the row can start the upgrade, from 0 %. `text` becomes the row's
    // line under the rows, beside the lines of the other rows offered (each naming its row when there are several).
    void offerUpgrade(UpdateFirmwareInfoItem *row, const QString &text);
    // The upgrade that was to start did not, with nothing written: every row can start one (a row whose keyboard
    // is gone says so), the line says why.
    void cancelUpgrade(const QString &reason);
    // The versions the devices reported in the last scan: a row whose device answered shows its version as the
    // current one (after an upgrade, the new firmware's). A note's row keeps the note's.
    void showReportedVersions(const QList<HidFirmwareInfo> &devices);
    // The keyboards of the last scan and their links: a row whose keyboard left shows "Disconnected" in place of
    // its button, one whose keyboard is back on its path with its model takes the new link and can upgrade
    // again. Rows whose upgrade started, ended complete or waits in the boot loader, and notes' rows, are left as
    // they are.
    void followDeviceLinks(const QList<HidFirmwareInfo> &devices, const QMap<QString, DDeviceKeyboardLink *> &linkMap);

    bool canClose() const { return m_canClose; }
    QList<UpdateFirmwareInfoItem *> rows() const { return m_rows; }
    CbNotice *notice() const { return m_notice; }

Q_SIGNALS:
    void sigUpdateFirmwareWindowClose();
    void sigStartHidUpgrade(QString strHidPath, QString strSn, QString strHidName);
    void sigUpgradeFirmwareSuc();
    void sigUpgradeFirmwareFailed();
    void sigUpgradeProgress(int ProgressNum);

public Q_SLOTS:
    void onStartUpgradeing();
    void onUpgradeFirmwareSuc();
    void onUpgradeFirmwareFailed();
    void onUpgradeProgress(int ProgressNum);
    void on_pushButton_Close_clicked();
    // Escape closes only what the close button would.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void applyTheme();
    // The toast centred on the dialog, or as near to the centre as leaves the rows and the buttons clear.
    void showCentredNotice(const QString &text);
    // A transfer runs, or a row's keyboard is told to restart and awaited: the other rows wait.
    bool upgradeUnderWay() const;
    // Adds the row without naming the rows apart (see nameRowsApart).
    UpdateFirmwareInfoItem *addRow(const HidFirmwareInfo &info, DDeviceKeyboardLink *link);
    // The line under the rows: the current row's, then those of the other rows offered.
    void showStatus();
    // The row waits in update mode, its Upgrade not pressed, not complete.
    bool isOffered(const UpdateFirmwareInfoItem *row) const;
    // `text` as the line about `row`: with the row's name when the window has more than one row (its full name,
    // with the whole serial number, for the line's tool tip).
    QString rowLine(const UpdateFirmwareInfoItem *row, const QString &text, bool fullName = false) const;

    Ui::DUpdateFirmwareDia *ui;
    QList<UpdateFirmwareInfoItem *> m_rows;
    QPointer<UpdateFirmwareInfoItem> m_currentRow;
    // The lines of the rows offered, in the order they were offered (shown while their rows are offered).
    QList<QPair<QPointer<UpdateFirmwareInfoItem>, QString>> m_rowLines;
    QString m_statusText; // set by setStatusText, about the row that was current then
    QPointer<UpdateFirmwareInfoItem> m_statusRow;
    QPointer<MainHidInterFace> m_hidInterface;
    CbNotice *m_notice = nullptr;
    std::atomic<bool> m_canClose { true };
    bool m_closing = false;
};
