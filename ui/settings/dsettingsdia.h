// The settings dialog, run over the main window: language, auto start, tray, theme, firmware check, About.
#pragma once

#include <QDialog>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class CbNotice;
class QButtonGroup;
class QCheckBox;
class QSettings;

namespace vuq {
class UserSettings;
}

namespace Ui {
class DSettingsDia;
}

class DSettingsDia : public QDialog
{
    Q_OBJECT
public:
    explicit DSettingsDia(QWidget *parent = nullptr);
    ~DSettingsDia() override;

    // Firmware information text -> build date, as the last device scan found them.
    void setFirmwareInfoMap(const QMap<QString, QString> &map);
    QMap<QString, QString> getFirmwareInfoMap() const { return m_firmwareInfoMap; }
    void showNoUpgradeableDevice();

    // The About page from the built-in settings.
    void updateAboutInfo();
    // The firmware information panel over the dialog, with the map of the moment the dialog opened.
    void showFirmwareInfo();
    void applyTheme();

    bool eventFilter(QObject *watched, QEvent *event) override;
    // Every way out (the close button, Escape, the window's close) lifts the main window's overlay.
    void done(int result) override;

    // The language number of a list entry's text: the first native name it contains; 1 for none.
    static int languageNumber(const QString &text);
    // The native names of the language list, in list order, and the number each stands for.
    static QStringList languageNames();
    static int languageOfRow(int row);

    // Installs a language for the whole program; true when it loaded. The application object sets it at start
    // (tests set their own); without one no language is installed.
    using LanguageInstaller = std::function<bool(int language)>;
    static void setLanguageInstaller(LanguageInstaller installer);
    // The number of the language the interface runs in, which the list shows at opening. The application object
    // sets it at start (tests set their own); without one the list shows the stored language.
    using LanguageInUse = std::function<int()>;
    static void setLanguageInUse(LanguageInUse languageInUse);

    // Runs the firmware information panel modally; replaceable for tests, an empty function runs it with exec().
    using PanelRunner = std::function<void(QDialog &panel)>;
    static void setPanelRunner(PanelRunner runner);

    // Where the About page's logo double click is armed (ms after opening).
    static constexpr int kLogoArmDelay = 500;

Q_SIGNALS:
    void sigSettingsWindowClose();
    void sigUpdataAllUI();
    void sigUpdateApp();
    void sigChangAppTheme(int themeIndex);
    void sigFirmwareUpgradeCheck();

private Q_SLOTS:
    void onCurIndexChanged(int selIndex);
    void onLickActivited(QString str);
    void onInstallEventFilterOpen();
    void on_pushButton_Close_clicked();
    void on_checkBox_AutoStart_clicked();
    void on_checkBox_Minimize_clicked();
    void on_checkBox_Close_clicked();
    void on_checkBox_UsingBgImage_clicked();
    void on_pushButton_CheckUpdate_clicked();
    void on_pushButton_feedbock_clicked();
    void on_pushButton_support_clicked();
    void on_pushButton_feedbock02_clicked();
    void on_pushButton_support02_clicked();
    void on_comboBox_Language_currentIndexChanged(const QString &text);
    void on_comboBox_Theme_currentIndexChanged(const QString &text);
    void on_pushButton_UpgradeCheck_clicked();

private:
    // One key of the user INI, written and flushed; false (and logged) when the file refused it, and the key then
    // holds what it held before.
    bool writeSetting(const char *key, const QVariant &value);
    // A check box's state stored under key; the box shows what is stored when the file refused it.
    void storeBox(QCheckBox *box, const char *key);
    void showStoredBox(QCheckBox *box, const char *key);
    // The toast of the three check boxes: success only when the write (and its effect) went through.
    void showConfigResult(bool ok);
    void showToast(const QString &text);
    void hideUnusedControls();
    void fillLanguageAndThemeLists();
    void readCheckBoxes();
    void fillThemeList();
    void selectTheme(int theme);
    int themeNumber(const QString &text) const;
    QString linkText() const;
    void openWebLink(const char *key, const char *fallback);

    Ui::DSettingsDia *ui;
    QString m_configFilePath;
    vuq::UserSettings *m_configSettings = nullptr;
    CbNotice *m_notice = nullptr;
    QButtonGroup *m_pageButtons = nullptr;
    QMap<QString, QString> m_firmwareInfoMap;
    int m_themeIndex = 0;
    // The row of the language in use: the list goes back to it when a chosen language does not load.
    int m_languageRow = 0;
    QString m_companyLink;
    QString m_companyName;
    bool m_closing = false;
};
