// The settings dialog, run over the main window.
#pragma once

#include <QDialog>
#include <QMap>
#include <QString>

class CbNotice;

class DSettingsDia : public QDialog
{
    Q_OBJECT
public:
    explicit DSettingsDia(QWidget *parent = nullptr);

    // Firmware information text -> build date, as the last device scan found them.
    void setFirmwareInfoMap(const QMap<QString, QString> &map);
    QMap<QString, QString> getFirmwareInfoMap() const { return m_firmwareInfoMap; }
    void showNoUpgradeableDevice();

    void done(int result) override;

Q_SIGNALS:
    void sigSettingsWindowClose();
    void sigUpdataAllUI();
    void sigChangAppTheme(int themeIndex);
    void sigFirmwareUpgradeCheck();
    void sigUpdateApp();

private:
    QMap<QString, QString> m_firmwareInfoMap;
    CbNotice *m_notice = nullptr;
};
