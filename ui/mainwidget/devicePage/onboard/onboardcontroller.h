// The device page's onboard editor: the switch between the program's and the keyboard's own mode, the layers, the
// config list and its menus, the key editing and captions, the factory restore and the download, with their state.
#pragma once

#include "data/customkeyinfo.h"
#include "data/onboardfiles.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class ArrowWidget;
class DDeviceKeyboardLink;
class DOnboardPage;
class MainHidInterFace;
class OnboardDownload;
class QAbstractButton;
class QAction;
class QComboBox;
class QDialog;
class QEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPoint;
class QStackedWidget;
class QWidget;
class xmlInterface;

namespace vuq {
struct MenuBubblePlacement;
}

// The editor works on the onboard files of the keyboard the page shows and writes to that keyboard only through its
// link: the mode values, the factory restore and the download. Everything runs on the GUI thread.
class OnboardController : public QObject
{
    Q_OBJECT
public:
    // The form's widgets the editor drives.
    struct Widgets
    {
        // The device page: the parent of the editor's dialogs and menus.
        QWidget *page = nullptr;
        QComboBox *configs = nullptr;
        // The config row and the rename row, and the rename row's field.
        QStackedWidget *configArea = nullptr;
        QWidget *configRow = nullptr;
        QWidget *renameRow = nullptr;
        QLineEdit *nameEdit = nullptr;
        QWidget *layerFrame = nullptr;
        QWidget *downloadFrame = nullptr;
        QLabel *logMessage = nullptr;
        // The onboard keyboard's host, and the area that shows it or the device picture.
        QWidget *keyboardHost = nullptr;
        QStackedWidget *deviceArea = nullptr;
        QWidget *keyboardPage = nullptr;
        QWidget *picturePage = nullptr;
        QAbstractButton *appModeButton = nullptr;
        QAbstractButton *defaultLayerButton = nullptr;
        QWidget *explainButton = nullptr;
        QWidget *configMenuButton = nullptr;
        QWidget *layoutMenuButton = nullptr;
    };

    // The keyboard the page shows.
    struct Device
    {
        DDeviceKeyboardLink *link = nullptr;
        MainHidInterFace *hid = nullptr;
        // The page shows an entry for it in its device list.
        bool listed = false;
        bool isKeyboard = false;
        // The model the device reports (the onboard files and defaults are named after it) and the device list's.
        QString model;
        QString listModel;
        QString serial;
        // How the toasts name it.
        QString name;
        // Another device is connected too: the page turns to it when this one leaves.
        bool othersConnected = false;
    };

    // What the editor asks of the device page.
    struct Page
    {
        std::function<Device()> device;
        std::function<void(const QString &)> notice;
        std::function<int(QDialog *)> prompt;
        std::function<void(QWidget *menu, const QWidget *button, const vuq::MenuBubblePlacement &)> showMenu;
        std::function<void()> closeMenu;
        // The key functions as both modes start them; then the key area of the program's mode or the onboard one.
        std::function<void()> resetKeyFunctions;
        // The key functions start again from the Default page without a key, as on entering the editor.
        std::function<void()> forgetKeyFunction;
        std::function<void(bool onboard)> showKeyArea;
        // The profile index the key-assignment pages read and write.
        std::function<void(int profileIndex)> setKeyPagesProfile;
        // A key chosen on the onboard keyboard: the function page on show is set up for it.
        std::function<void(int keyDec)> showKeyFunction;
        // The caption of a key's assignment.
        std::function<QString(const CustomKeyInfo &)> caption;
    };

    OnboardController(xmlInterface *xml, const Widgets &widgets, Page page, QObject *parent = nullptr);
    ~OnboardController() override;

    void setXml(xmlInterface *xml, const QByteArray &macroFilePath);
    // Runs a popup menu at a point and returns the chosen action (null: none); tests replace it.
    void setMenuRunner(std::function<QAction *(QMenu *, const QPoint &)> runner);

    // ---- state the page reads ----
    bool isOnboardMode() const { return m_onboardMode; }
    bool isSupported() const { return m_supported; }
    int selectedKey() const { return m_selectedKey; }
    QString selectedKeyCaption() const { return m_selectedCaption; }
    // The working layer's file.
    QByteArray layerPath() const { return m_files.layerPath(m_layer); }
    DOnboardPage *keyboard() const;

    // A device is being opened: the program's mode.
    void resetForDevice() { m_onboardMode = false; }
    // Whether the opened device's layout supports the editor; the onboard keyboard of the device before goes.
    void setSupported(bool supported);
    // The explanation bubble follows the mouse over its button.
    void explainButtonHovered(QEvent *event);
    // A new language: the working layer's captions again.
    void retranslate();
    void changAppTheme();

    // ---- the page's slots ----
    void switchMode(int mode);
    void switchLayer(int layer);
    void selectConfig(const QString &name);
    void keyClicked(int keyDec, const QString &keyCharacter);
    void keyRightClicked(int keyDec, const QString &keyCharacter);
    void emptyKey();
    void setFn1Key();
    void createConfig();
    // Says so when the list holds as many configs as it may; nothing is added then.
    bool configListIsFull(const xmlInterface::IndexNameList &configs) const;
    void exportConfig();
    void importConfig();
    void deleteConfig();
    void restoreConfig();
    void startRename();
    void saveName();
    void cancelRename();
    void openConfigMenu();
    void openLayoutMenu();
    // The model's built-in layout (vuq::OnboardLayout) in the working layer of the selected config.
    void applyOnboardLayoutDefaults(int layout);
    void cleanLayer();
    void restoreFactorySettings();
    void download();
    // The device thread could not write a command the editor queued (the factory restore).
    void commandWriteFailed(int command);
    // Every key's caption from the working layer of the selected config.
    void refreshOnboardKeyCaptions();
    // One key's caption after a key page saved it; a key given another function in one layer stops being the FN1
    // key in the other.
    void refreshKeyCaption(int keyDec);

private:
    void enterAppMode();
    // The onboard keyboard goes (another device, the program's mode); its key menu closes.
    void dropKeyboard();
    // The layer switch, the config selection and a new language forget the chosen key.
    void forgetSelectedKey();
    void enterOnboardMode(const Device &device);
    void showOnboardKeyboard(const QString &model);
    // Builds the three paths and makes the files on the first entry (config 1 with the QWERTY layout).
    void openOnboardFiles(const Device &device);
    // The list into the combo box and the name table; returns the name of the config to select.
    QString fillConfigList();
    void showMenu(QWidget *button, int menuType, const vuq::MenuBubblePlacement &placement);
    // A Yes/No question over the page; true only for Yes.
    bool ask(const QString &text, bool escapeIsNo);
    void showKeyText(int keyDec, const QString &text);
    QString model() const;
    // The onboard keyboard's key usages in layout order (0 for a position without a key).
    QList<int> keyUsages() const;
    void showDownloadResult(bool ok);

    xmlInterface *m_xml = nullptr;
    QByteArray m_macroFilePath;
    Widgets m_ui;
    Page m_page;
    std::function<QAction *(QMenu *, const QPoint &)> m_menuRunner;

    bool m_supported = true;
    bool m_onboardMode = false;
    int m_layer = vuq::OnboardDefaultLayer;
    // While set, the config operations ask their questions and show their toasts.
    bool m_prompt = false;
    int m_selectedKey = -1;
    QString m_selectedCaption;
    int m_configIndex = 1;
    QString m_configName;
    QMap<QString, int> m_configNames;
    vuq::OnboardFiles m_files;
    QPointer<QWidget> m_keyboard;
    // The key menu while it runs.
    QPointer<QMenu> m_keyMenu;
    // The explanation's bubble, kept for the editor's life.
    QPointer<ArrowWidget> m_explainBubble;

    // Made at the first download.
    OnboardDownload *m_download = nullptr;
    // The keyboard the running (or last) download writes to: its link and its name for the toasts.
    QPointer<QObject> m_downloadLink;
    QString m_downloadDevice;
    // A factory restore went out to the keyboard; cleared when its write is reported failed or onboard mode ends.
    bool m_restoreQueued = false;
};
