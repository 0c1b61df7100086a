// One row of the firmware upgrade dialog: a device's name, its current and new firmware version, the upgrade's
// progress and the "Upgrade" button.
#pragma once

#include "hid/hidfirmwareinfo.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace Ui {
class UpdateFirmwareInfoItem;
}

class MainHidInterFace;

class UpdateFirmwareInfoItem : public QWidget
{
    Q_OBJECT
public:
    explicit UpdateFirmwareInfoItem(QWidget *parent = nullptr);
    ~UpdateFirmwareInfoItem() override;

    // A row without a HID interface (its device left before the dialog opened) cannot start an upgrade and shows
    // "Disconnected" in place of its button.
    void setFirmwareInfo(HidFirmwareInfo info, MainHidInterFace *hidInterface, QString sn);
    MainHidInterFace *getHidInterface() const;
    QString getHidPath() const { return m_hidPath; }
    QString getSn() const { return m_sn; }
    QString getHidName() const { return m_hidName; }

    // A row without a device stays disabled, unless its keyboard waits in update mode.
    void setUpgradeEnabled(bool enabled);
    void setUpgradeProgress(int percent);
    void showComplete();
    // The upgrade failed, or did not start: the row can start it again, unless its keyboard is gone, which it then
    // says. A keyboard left in its boot loader is kept up with setInUpdateMode.
    void showFailed();
    void showCancelled() { showFailed(); }
    // The serial number of the keyboard's note, for a row that knows none from a link.
    void setNotedSerial(const QString &serial);
    // The row belongs to a note of an unfinished upgrade (its keyboard's serial number, port and version) from now
    // on: it shows the note's version and has no link; a keyboard that answers on its path may be another one.
    void setNote(const QString &serial, const QString &port, const QString &version);
    bool isNoteRow() const { return m_noteRow; }
    QString notedPort() const { return m_notedPort; }
    // Whether the displayed name ends with the end of the serial number (another row shows the same model).
    void showSerialEnd(bool shown);
    // The name as the row shows it: where the whole name does not fit, the model name is shortened, never the
    // serial number's end that tells the row from another of its model.
    QString displayedName() const;
    // The whole name of the row's keyboard (keyboardName), as the window's line names the row.
    QString wholeName() const;
    // The name with the whole serial number where the row shows its end: the tool tip of a name shown shortened.
    QString fullName() const;
    // A keyboard as the window names it: its displayed model name and, when `serial` is not empty, the serial
    // number's end, as the notices name a device beside another of its model (the whole number does not fit).
    static QString keyboardName(const QString &model, const QString &serial);
    // The version the device reports now, shown as its current one.
    void setCurrentVersion(const QString &version);
    // The row's keyboard waits in its boot loader: "Upgrade" writes the firmware without a device link.
    void setInUpdateMode(bool inUpdateMode);
    bool isInUpdateMode() const { return m_inUpdateMode; }
    bool canStartUpgrade() const;
    // The row's keyboard answers in application mode through its link.
    bool keyboardAnswers() const;
    // The row's keyboard left: it shows "Disconnected" in place of its button until setDeviceLink.
    void showDisconnected();
    bool isDisconnected() const { return m_disconnected; }
    // The row's keyboard answers again through this interface (its serial number kept when `sn` is empty): a
    // disconnected row shows its button again; whether it is enabled is the dialog's to say.
    void setDeviceLink(MainHidInterFace *hidInterface, const QString &sn);
    // "Upgrade" was pressed and the upgrade has not ended yet.
    bool isUpgradeStarted() const { return m_pressedOnce; }
    bool isComplete() const;
    // Tells the keyboard to restart in its boot loader (0x0B). False when the report could not be queued;
    // true, with nothing sent, when the row has no device link (its keyboard left).
    bool enterBootLoader();

    // The rows of the window share their columns: the name column asks for what its whole name needs (or, in the
    // short form, the model name and the serial number's end alone), up to what the other columns leave it, the
    // progress column at the given width.
    int wantedNameWidth(bool shortForm = false) const;
    int centerColumnWidth() const; // the least the progress column takes
    int nameRoom(int centerWidth) const;
    void setColumnWidths(int nameWidth, int centerWidth);

Q_SIGNALS:
    void sigStartUpgradeing();
    // The name was fitted anew in its shown label: the window may share out the columns again.
    void sigNameWidthChanged();

public Q_SLOTS:
    void on_pushButton_Update_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyTheme();
    void showName();
    // Fits the name into the room its label has; once the layout has settled.
    void fitNameLater();
    void fitName();
    // The link is gone, or found its keyboard unplugged.
    bool keyboardGone() const;

    Ui::UpdateFirmwareInfoItem *ui;
    QPointer<MainHidInterFace> m_hidInterface;
    QString m_hidPath;
    QString m_sn;
    QString m_hidName;
    bool m_pressedOnce = false;
    bool m_inUpdateMode = false;
    bool m_disconnected = false;
    bool m_showSerialEnd = false;
    bool m_fitQueued = false;
    bool m_noteRow = false;
    QString m_notedPort;
};
