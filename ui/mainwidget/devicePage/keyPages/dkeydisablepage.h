// The disable page: the selected key does nothing.
#pragma once

#include "ui/mainwidget/devicePage/keyPages/keyassignmentpage.h"

class Ui_DKeyDisablePage;

class DKeyDisablePage : public KeyAssignmentPage
{
    Q_OBJECT
public:
    explicit DKeyDisablePage(QWidget *parent = nullptr);
    ~DKeyDisablePage() override;

    // Also shows the caption.
    void setKeyInfo(int keyDec, QString keyCharacter) override;
    // Ticks the (hidden) box when the key is disabled.
    void loadCustomKeyInfo() override;
    void updataAllUI() override;

protected:
    void applyPageTheme(const ThemeColors &theme) override;
    void save() override;

private:
    Ui_DKeyDisablePage *ui;
};
