// The mouse function page: the selected key or mouse button acts as one of eight mouse functions.
#pragma once

#include "ui/mainwidget/devicePage/keyPages/keyassignmentpage.h"

class Ui_DMouseKeyPage;

// The sniper key is offered for a mouse only. In auto-save mode every click stores its choice at once.
class DMouseKeyPage : public KeyAssignmentPage
{
    Q_OBJECT
public:
    explicit DMouseKeyPage(QWidget *parent = nullptr);
    ~DMouseKeyPage() override;

    // Shows the stored function; a key without one opens on "Mouse Left".
    void loadCustomKeyInfo() override;
    // 1 (a mouse) shows the sniper key, any other value hides it.
    void setSniperKeyVisible(int deviceType);
    // 1 hides OK and Cancel and stores every click.
    void setAutoSaveMode(int mode);
    void updataAllUI() override;

protected:
    void applyPageTheme(const ThemeColors &theme) override;
    void save() override;

private:
    Ui_DMouseKeyPage *ui;
    QVector<RadioChoice> m_choices;
    int m_autoSaveMode = 0;
};
