// The device page's key assignment: the eleven key-function pages, the on-screen keyboard, the assigned-key list and
// the game-mode page, the chosen key and function, key capture and the captions of stored assignments.
#pragma once

#include "data/customkeyinfo.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <array>
#include <functional>

class CustomButton;
class DChangeKeyPage;
class DCustomEventListPage;
class DKeyCombinationPage;
class DMouseKeyPage;
class DPerformancePage;
class DResetDefaultPage;
class DSoftKeyboardPage;
class KeyAssignmentPage;
class MainHidInterFace;
class MouseSettingsController;
class OnboardController;
class QAbstractButton;
class QStackedWidget;
class QWidget;
class keyboardButCustom;
class keyboardPage;
class xmlInterface;

// Owns the key pages (built when first needed) and the state of the chosen key; the page forwards its key slots
// here. It reads the opened device through a source the page gives it, so that it always sees the page's current
// profile, area and mode.
class KeyAssignmentController : public QObject
{
    Q_OBJECT
public:
    // The key functions in the order of their buttons and of the ids the function buttons carry.
    enum Function {
        FnDefault = 0,
        FnMacro,
        FnRemap,
        FnMouse,
        FnText,
        FnDisable,
        FnMultimedia,
        FnCombination,
        FnOpenApp,
        FnShortcuts,
        FnSwitchProfile,
        FunctionCount
    };

    // The opened device when a call comes: its transport and key view (null when none), its profile, the area of
    // the page opened last (0 keys, 1 lighting, 2 profiles, -1 none), the onboard editor (null: the program's mode
    // only) and the mouse's settings (null: no mouse buttons).
    struct Opened
    {
        MainHidInterFace *hid = nullptr;
        keyboardPage *keyboardView = nullptr;
        int deviceType = -1;
        QByteArray profilePath;
        int profileIndex = 1;
        // The profile chosen in the list, as its file writes it; the profile whose macro copies a changed macro renews.
        QString listedProfile;
        int area = -1;
        OnboardController *onboard = nullptr;
        MouseSettingsController *mouse = nullptr;
    };
    using OpenedSource = std::function<Opened()>;

    // The form's parts it drives: the function buttons and the hosts of their pages, the tool pages beside the
    // keyboard, and the key panel with the page's area buttons.
    struct Widgets
    {
        std::array<CustomButton *, FunctionCount> functionButtons {};
        std::array<QWidget *, FunctionCount> functionHosts {};
        QStackedWidget *functionArea = nullptr;
        QStackedWidget *toolArea = nullptr;
        QWidget *softKeyboardHost = nullptr;
        QWidget *customListHost = nullptr;
        QWidget *performanceHost = nullptr;
        QWidget *mouseDpiHost = nullptr;
        QAbstractButton *softKeyboardButton = nullptr;
        QAbstractButton *customListButton = nullptr;
        QAbstractButton *mouseDpiButton = nullptr;
        QWidget *panelFrame = nullptr;
        QStackedWidget *panelArea = nullptr;
        QWidget *keyPanel = nullptr;
        QAbstractButton *keyAreaButton = nullptr;
        QAbstractButton *lightAreaButton = nullptr;
        QAbstractButton *profileAreaButton = nullptr;
    };
    // What it hands back to the page: a toast, a tool page to show by its id, the key area's margins, and the
    // game-mode page's reset of the current profile.
    struct Page
    {
        std::function<void(const QString &)> notice;
        std::function<void(int)> showTool;
        std::function<void()> centre;
        std::function<void()> resetProfile;
    };

    KeyAssignmentController(OpenedSource source, const Widgets &widgets, Page page, QObject *parent = nullptr);

    void setStore(xmlInterface *xml, const QByteArray &macroFilePath);

    // The pages are built when first needed (a device shown, a profile loaded, a language change), not with the page.
    void ensurePages();
    bool pagesBuilt() const { return m_softKeyboard != nullptr; }
    // The on-screen keyboard's key names by key code.
    QMap<int, QString> keyNames();

    // A profile reaches the pages (and the game-mode page), or the pages alone (the onboard editor's configs).
    void setProfile(int profileIndex);
    void setPagesProfile(int profileIndex);
    // Each page reads its key's record of the current profile.
    void loadAssignments();
    void loadPerformancePage();
    void refreshCustomList();
    // The text pages forget what was typed.
    void clearTextPages();
    // The function menu's captions and icons, none of them selected.
    void resetMenu();
    void showKeyPanel();

    // A key of the keyboard view or the list chosen: its assignment's function page, the key highlighted.
    void chooseKey(int keyDec, const QString &keyCharacter);
    void chooseMouseButton(int index);
    // A function chosen for the chosen key (the program's key or the onboard editor's).
    void chooseFunction(int function);
    // A page stored or removed the key's assignment: its mark (or caption) follows.
    void keySaved(int keyDec);
    void keyReset(int keyDec);
    void assignmentSaved();
    void cancel();
    // The remap or combination field takes captured keys while it has the focus.
    void setCaptureFocus(bool focusIn);
    void captureKey(int keyDec);
    // A key clicked on the on-screen keyboard: with the remap page shown it is that page's choice, wherever the
    // focus went since (its own OK, the chosen key clicked again), and its field takes the focus back.
    void softKeyClicked(int keyDec);
    // A key of the global capture: only key downs of known keys, while the key or the profile area was opened last.
    void hookKey(int keyCode, int flag);
    void resetSoftKeys();
    void resetSoftKey(int keyDec);
    void readKeyNames();
    // A macro of the library changed: the profile's copies bound to keys are replaced by its events as they are now.
    void renewMacroCopies(const QString &macroIndex, const QString &macroName);

    // The chosen key: unmarked and forgotten, forgotten with its view, or only unmarked.
    void clearSelectedKey();
    void dropKeyButtons();
    void unhighlightKey();
    // A device opened or a profile chosen in the list: no key chosen and the Default page shown.
    void showNoKeyChosen();
    // The key area of the program's or the onboard mode: the onboard editor starts on Default.
    void enterMode(bool onboard);
    // The onboard editor's key functions start again: Default shown for no key.
    void showDefaultFunction(const QString &caption);
    // The function page on show set up for the onboard key (Default when onboard mode does not offer it).
    void showOnboardKeyFunction(int keyDec);
    // The caption of a stored assignment (remap, macro, combination, multimedia, mouse function); empty otherwise.
    QString keyCaption(const CustomKeyInfo &item);

    // The profile's assigned keys read again, the earlier ones unmarked; the new ones are marked while the key or
    // the profile area was opened last (otherwise the area switch marks them later).
    void loadAssignedKeys();
    // The marks of the assigned keys shown on the key view.
    void markAssignedKeys();
    void setAssignedCodes(const QList<QString> &codes) { m_assignedCodes = codes; }
    // The on-screen keyboard shown for the device and in the mode of the function chosen.
    void showSoftKeyboard(const QString &hidName);

    void restyle();
    void retranslate();

private:
    template <typename KeyPage> KeyPage *addPage(QWidget *host);
    void createPages();
    void showAssignedFunction(const Opened &opened, int keyDec);
    void highlightKey(keyboardPage *view, int keyDec);
    void showFunctionPage(int function, int keyDec, bool appMode);
    void chooseToolPageFor(int function, int deviceType);
    void preparePage(
        int function, int keyDec, const QString &keyCharacter, const QByteArray &profilePath, int autoSaveMode);
    void showPanelIfHidden(const Opened &opened);
    QString macroCaption(const CustomKeyInfo &item) const;

    OpenedSource m_source;
    Widgets m_widgets;
    Page m_page;
    xmlInterface *m_xml = nullptr;
    QByteArray m_macroFilePath;

    keyboardButCustom *m_selectedButton = nullptr;
    QMap<int, QString> m_codeNames;
    QList<QString> m_assignedCodes;
    int m_selectedKeyDec = -1;
    // The kind of the function chosen (the key pages' numbering), -1 none; the function chosen by its id.
    int m_selectedPage = -1;
    int m_selectedFunction = -1;
    QString m_selectedCharacter;
    bool m_captureFocusIn = false;
    // The eleven key-function pages in the order they are built; the on-screen keyboard and the tool pages.
    QList<KeyAssignmentPage *> m_pages;
    DSoftKeyboardPage *m_softKeyboard = nullptr;
    DResetDefaultPage *m_defaultPage = nullptr;
    DChangeKeyPage *m_remapPage = nullptr;
    DKeyCombinationPage *m_combinationPage = nullptr;
    DMouseKeyPage *m_mousePage = nullptr;
    DCustomEventListPage *m_customEventListPage = nullptr;
    DPerformancePage *m_performancePage = nullptr;
};
