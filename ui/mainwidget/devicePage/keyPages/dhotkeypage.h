// The shortcuts page: the selected key sends one of eleven system shortcuts.
#pragma once

#include "ui/mainwidget/devicePage/keyPages/keyassignmentpage.h"

class Ui_DHotKeyPage;

// A choice only changes the page; OK stores it. Shortcut 1 (Alt+Tab) has no button and cannot be stored here.
class DHotKeyPage : public KeyAssignmentPage
{
    Q_OBJECT
public:
    explicit DHotKeyPage(QWidget *parent = nullptr);
    ~DHotKeyPage() override;

    // Shows the stored shortcut; a key without one opens on "Show desktop".
    void loadCustomKeyInfo() override;
    void updataAllUI() override;

protected:
    void applyPageTheme(const ThemeColors &theme) override;
    void save() override;

private:
    Ui_DHotKeyPage *ui;
    QVector<RadioChoice> m_choices;
};
