// The game-mode page: the current profile's four game-mode flags, the profile reset and the keyboard settings.
#pragma once

#include <QByteArray>
#include <QWidget>

class MainHidInterFace;
class Ui_DPerformancePage;
class xmlInterface;

// The flags live in the profile file only: the boxes show them after loadFunctionSetting, and every click writes
// all four. The device link reads them when the keyboard reports keys.
class DPerformancePage : public QWidget
{
    Q_OBJECT
public:
    // The user INI key of the keyboard settings command line, and the command used while it is not set.
    static constexpr const char *kKeyboardSettingsKey = "ControlPanel/keyboardSettingsCommand";
    static constexpr const char *kDefaultKeyboardSettings = "gnome-control-center keyboard";

    explicit DPerformancePage(QWidget *parent = nullptr);
    ~DPerformancePage() override;

    void updataAllUI();
    void changAppTheme();
    // The device is kept only; the page works on the profile file alone.
    void setInterface(MainHidInterFace *hidInterface, xmlInterface *xml);
    // Local 8-bit paths, kept whole.
    void setXmlFilePath(const char *macroFilePath, const char *profileFilePath);
    void setProfileIndex(int index);
    void loadFunctionSetting();

signals:
    void sigResetoreCurrentProfile();
    // A toast for the device page: the keyboard settings could not be started.
    void sigShowNotice(const QString &text);

private slots:
    void on_checkBox_disableALT_TAB_clicked();
    void on_checkBox_disableALT_F4_clicked();
    void on_checkBox_disableSHIFT_TAB_clicked();
    void on_checkBox_disableWindowsKey_clicked();
    void on_pushButton_Restore_clicked();
    void on_pushButton_keyboardProperties_clicked();

private:
    void saveFunctionSetting();

    Ui_DPerformancePage *ui;
    MainHidInterFace *m_hidInterface = nullptr;
    xmlInterface *m_xml = nullptr;
    int m_profileIndex = 1;
    QByteArray m_macroFilePath;
    QByteArray m_profileFilePath;
};
