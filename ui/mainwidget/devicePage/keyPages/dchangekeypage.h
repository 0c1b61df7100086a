// The remap page: the selected key takes over the function of one other key, chosen on a keyboard or on screen.
#pragma once

#include "ui/mainwidget/devicePage/keyPages/keyassignmentpage.h"

#include <QMap>

class Ui_DChangeKeyPage;
class WindowsHookInterface;

// While the key field has the focus the global capture is installed, so the keys typed to choose a target act
// nowhere else (this program's own fields included); the device page hands the chosen key to setKey.
class DChangeKeyPage : public KeyAssignmentPage
{
    Q_OBJECT
public:
    explicit DChangeKeyPage(QWidget *parent = nullptr);
    ~DChangeKeyPage() override;

    // Also gives the key field the focus.
    void setInterface(MainHidInterFace *hidInterface, xmlInterface *xml) override;
    void setKeyNameMap(const QMap<int, QString> &keyCodeNameMap);
    // Shows the stored target; the target itself stays unchosen, so OK stores nothing until a key is chosen.
    void loadCustomKeyInfo() override;
    // A chosen target (HID usage); one without a caption is ignored. In auto-save mode it is stored at once.
    void setKey(int keyDec);
    // Gives the key field the focus (and with it the capture) again, as when the page is shown.
    void armKeyField();
    // 1 hides OK and Cancel and stores every accepted target at once.
    void setAutoSaveMode(int mode);
    void updataAllUI() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void applyPageTheme(const ThemeColors &theme) override;
    void save() override;

signals:
    void sigChangKeyOrCombinationKeyFocusIn(bool isFocus);

private:
    Ui_DChangeKeyPage *ui;
    WindowsHookInterface *m_hook;
    QMap<int, QString> m_keyCodeNameMap;
    int m_target = -1;
    int m_autoSaveMode = 0;
};
