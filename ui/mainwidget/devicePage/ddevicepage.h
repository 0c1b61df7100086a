// The device page: the hub of the connected devices, their links, and the opened device's settings.
#pragma once

#include "hid/hidstructinfo.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class DDeviceKeyboardLink;
class xmlInterface;

namespace Ui {
class DDevicePage;
}

class DDevicePage : public QWidget
{
    Q_OBJECT
public:
    // Answers of askSaveLightChanges.
    enum SaveAnswer { AnswerStay = 0, AnswerSave = 1, AnswerDiscard = 2 };

    explicit DDevicePage(QWidget *parent = nullptr);
    ~DDevicePage() override;

    // The macro library's path (local 8-bit encoding, copied) and the shared XML store.
    void setXmlInterface(const char *macroFilePath, xmlInterface *xml);
    // The window over which the page places its prompts and overlays.
    void setMainWidget(QWidget *mainWidget);

    // The last scan's devices (empty before the first scan).
    QList<hidStructInfo> getHidStructInfoList() const { return hidStructInfoList; }
    // Takes a scan's result and re-emits it (sigHidDeviceListUpdate). True when the page had no
    // devices yet and registered every device of this scan; false when it only recorded the scan,
    // and the caller then reports the arrival or removal with deviceHaveChanged.
    bool loadHidList(QList<hidStructInfo> list);
    // Applies every arrival and every removal that the last recorded scan shows against the registered
    // devices: those of the kind given first (inserted: arrivals), then those of the other. The text is not used.
    void deviceHaveChanged(bool inserted, QString hidPath);
    void createKeyboardLink(hidStructInfo info);
    // The HID path of the opened device; empty when none.
    QString getCurrentHidPath() const { return m_currentHidPath; }
    // The link of a registered device; null for any other path.
    DDeviceKeyboardLink *getKeyboardLink(const QString &hidPath) const { return keyboardLinkMap.value(hidPath); }
    // The devices the page has registered, in order of registration.
    QStringList getKnownHidPaths() const { return knownHidPaths; }

    // Unsaved lighting changes of the lighting editor.
    bool getPendingChangeFlag() const { return m_lightChangedFlag; }
    int askSaveLightChanges();
    void saveLightChanges();
    void clearLightChangedFlag();
    void loadCurrentDeviceView();
    void updataAllUI();
    void changAppTheme();

    // Closes every device link and waits for its threads; the page keeps no link afterwards.
    void closeAllLinks();

Q_SIGNALS:
    void sigHidDeviceListUpdate(QList<hidStructInfo> list);
    void sigHomePageDeviceItemClicked(QString hidPath);
    void sigMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    void sigHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag);
    void sigCloseWindowForThis_DevicePage();

public Q_SLOTS:
    void onHomePageDeviceItemClicked(QString hidPath);
    void onCustomEventChangProfile(int changeProfileIndex);
    void onMouseTriggeredDPIkey();
    void onMouseActivatesSniperKey(bool set);
    void onRuningOnboard0x19Cmd();
    void onRuningOnboard0x18Cmd();
    void onRuningMouse0x47Cmd();

private Q_SLOTS:
    // Connected by name to the form's buttons when the form is built.
    void on_pushButton_CloseKeyCustom_clicked();
    void on_pushButton_CloseLedCustom_clicked();
    void on_pushButton_CloseProfile_clicked();
    void on_pushButton_MoreOperate_clicked();
    void on_pushButton_Test_clicked();
    void on_pushButton_LightOnOff_clicked();
    void on_checkBox_LightSynchronize_clicked();
    void on_pushButton_Import_clicked();
    void on_pushButton_Add_clicked();
    void on_pushButton_selectAppPath_clicked();
    void on_pushButton_OK_clicked();
    void on_pushButton_OnboardMoreOperate_clicked();
    void on_pushButton_OnboardConfigMoreOperate_clicked();
    void on_pushButton_OnboardSave_clicked();
    void on_pushButton_OnboardCancel_clicked();
    void on_pushButton_Fn1Key_clicked();
    void on_toolButton_OnboardDownload_clicked();
    void on_toolButton_RestoreFactorySettings_clicked();

private:
    Ui::DDevicePage *ui;

    void applyArrivals();
    void applyRemovals();
    void addDevice(const hidStructInfo &info);
    void removeDevice(const QString &hidPath);
    int deviceType(const QString &hidPath) const;

    QList<hidStructInfo> hidStructInfoList;
    QMap<QString, hidStructInfo> hidStructInfoMap;
    QStringList scannedHidPaths;
    QStringList knownHidPaths;
    // The type of every registered device, kept after it left the last scan.
    QMap<QString, int> knownDeviceTypes;
    bool deviceListLoaded = false;
    int linkIndexCounter = 0;
    // One link per registered device; a link is deleted when its device leaves.
    QMap<QString, DDeviceKeyboardLink *> keyboardLinkMap;
    int currentProfileIndex = 1;
    bool m_sniperOn = false;
    bool m_onboardMacroConfirmed = false;
    bool m_onboardKeyConfirmed = false;
    bool m_mouseKeyTableConfirmed = false;
    QByteArray macroFilePath;
    xmlInterface *xml = nullptr;
    QWidget *m_mainWidget = nullptr;
    bool m_lightChangedFlag = false;
    QString m_currentHidPath;
};
