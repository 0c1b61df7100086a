// The key combination page: a chord of one or two modifiers and one ordinary key, fed key by key.
#pragma once

#include "ui/mainwidget/devicePage/keyPages/keyassignmentpage.h"

#include <QMap>
#include <QStringList>

class Ui_DKeyCombinationPage;
class WindowsHookInterface;

// Keys arrive through setKey from the global capture and the on-screen keyboard (both relayed by the device
// page). A chord starts with a modifier and ends with an ordinary key; it is stored as "mask,usage", the mask
// in the bits of the boot keyboard report's modifier byte.
class DKeyCombinationPage : public KeyAssignmentPage
{
    Q_OBJECT
public:
    explicit DKeyCombinationPage(QWidget *parent = nullptr);
    ~DKeyCombinationPage() override;

    // Also gives the key field the focus, which installs the global capture.
    void setInterface(MainHidInterFace *hidInterface, xmlInterface *xml) override;
    void setKeyNameMap(const QMap<int, QString> &keyCodeNameMap);
    // Shows the stored chord, modifiers in bit order; OK right after it stores nothing.
    void loadCustomKeyInfo() override;
    // 1 hides OK and Cancel and stores a chord as soon as its ordinary key arrives.
    void setAutoSaveMode(int mode);
    // Empties the key field only.
    void clearKeyText();
    // One key press (HID usage; -1 for a key the capture could not translate).
    void setKey(int keyDec);
    void updataAllUI() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Bit of a modifier usage (224 to 231) in the mask; 0 for any other usage.
    static int modifierBit(int usage);
    // "L_CTRL" to "R_WIN" for the modifier usages; empty for any other usage.
    static QString modifierName(int usage);

protected:
    void applyPageTheme(const ThemeColors &theme) override;
    void save() override;
    void cancel() override;

signals:
    void sigChangKeyOrCombinationKeyFocusIn(bool isFocus);
    // The on-screen keyboard is to drop its whole selection.
    void sigSoftKeyboardClickedKeyReset();
    // The on-screen keyboard is to return this refused key to normal.
    void sigResetSoftKeyStatusToDefault(int charDec);

private:
    void clearChord();
    void addName(const QString &name);
    void saveChord();

    Ui_DKeyCombinationPage *ui;
    WindowsHookInterface *m_hook;
    QMap<int, QString> m_keyCodeNameMap;
    bool m_captureStarted = false;
    QStringList m_names;
    int m_nameCount = 0;
    int m_SpeciaKeyDec = 0;
    int m_NormalKeyDec = 0;
    int m_autoSaveMode = 0;
};
