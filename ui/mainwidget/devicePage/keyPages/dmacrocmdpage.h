// The macro binding page: the selected key plays a macro of the library in one of four modes.
#pragma once

#include "ui/mainwidget/devicePage/keyPages/keyassignmentpage.h"

#include <QMap>

class Ui_DMacroCmdPage;

// The device link plays a key's macro from a copy kept in the profile's bound macros ("Macro" + index), made
// when the first key of the profile gets the macro; the default page removes it with the last such key.
class DMacroCmdPage : public KeyAssignmentPage
{
    Q_OBJECT
public:
    enum PlayMode { PlayOnce = 1, PlayCount = 2, PlayToggle = 3, PlayWhileHeld = 4 };

    explicit DMacroCmdPage(QWidget *parent = nullptr);
    ~DMacroCmdPage() override;

    // Fills the list from the macro library and shows the key's stored binding; never saves.
    void loadCustomKeyInfo() override;
    void loadMacroList();
    // 1 hides OK and Cancel and stores every choice at once.
    void setAutoSaveMode(int mode);
    void updataAllUI() override;

    // Stores the binding: count (used in mode 2 only; below 1 stored as 1), mode, macro index.
    void saveMacroKey(int count, int mode, int index);
    // Replaces the profile's copy of the macro by the library's current events.
    void copyMacroToProfile(int index);

protected:
    void applyPageTheme(const ThemeColors &theme) override;
    void save() override;
    // The library changes only on the macro tab, while this page is hidden: shown again, it lists the macros as
    // they are now.
    void showEvent(QShowEvent *event) override;

private:
    void choosePlayMode(int mode);
    void showCountField(bool shown);
    void autoSave();
    int shownMacroIndex() const;
    // Fills the list anew and keeps the macro chosen while the library still holds it, else shows the first;
    // saves nothing.
    void refreshMacroList();

    Ui_DMacroCmdPage *ui;
    int m_macroIndex = 0;
    int m_playNumber = 1;
    int m_playMode = PlayOnce;
    QMap<int, QString> m_macroNameMap;
    int m_autoSaveMode = 0;
};
