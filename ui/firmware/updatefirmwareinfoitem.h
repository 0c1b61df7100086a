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

    // A row without a HID interface (its device left before the dialog opened) cannot start an upgrade.
    void setFirmwareInfo(HidFirmwareInfo info, MainHidInterFace *hidInterface, QString sn);
    MainHidInterFace *getHidInterface() const;
    QString getHidPath() const { return m_hidPath; }
    QString getSn() const { return m_sn; }
    QString getHidName() const { return m_hidName; }

    // A row without a device stays disabled.
    void setUpgradeEnabled(bool enabled);
    void setUpgradeProgress(int percent);
    void showComplete();

Q_SIGNALS:
    void sigStartUpgradeing();
    // The device could not be told to restart in its boot loader.
    void sigEnterBootLoaderFailed();

public Q_SLOTS:
    void on_pushButton_Update_clicked();

private:
    void applyTheme();

    Ui::UpdateFirmwareInfoItem *ui;
    QPointer<MainHidInterFace> m_hidInterface;
    QString m_hidPath;
    QString m_sn;
    QString m_hidName;
    bool m_pressedOnce = false;
};
