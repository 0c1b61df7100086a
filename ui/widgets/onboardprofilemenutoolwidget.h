// The popup menu of the onboard editor: profile operations and quick key layouts.
#pragma once

#include "ui/widgets/popupmenu.h"

#include <QWidget>

namespace Ui {
class onboardProfileMenuToolWidget;
}

class onboardProfileMenuToolWidget : public QWidget
{
    Q_OBJECT
public:
    // The groups setMenuType() shows.
    enum MenuType {
        MenuLayouts = 0, // the layout group alone
        MenuProfiles = 1, // the profile group without "Restore"
        MenuShortLayouts = 2, // QWERTY and Clean layer
    };

    // With fullMenu 0 the menu never offers "Delete" and "Modify Name".
    explicit onboardProfileMenuToolWidget(int fullMenu, QWidget *parent = nullptr);
    ~onboardProfileMenuToolWidget() override;

    // Chooses the visible group; any other value shows the profile group.
    // It never brings back an item the constructor hid.
    void setMenuType(int type);

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void sigCloseMenuWidow();
    void sigProfileCreateNew();
    void sigProfileExport();
    void sigProfileImport();
    void sigProfileDelete();
    void sigProfileRestore();
    void sigProfileModifyName();
    void sigConfigQWERTY();
    void sigConfigMac();
    void sigConfigDvorak();
    void sigConfigCleanLayer();

private:
    Ui::onboardProfileMenuToolWidget *ui;
    vuq::MenuItems<onboardProfileMenuToolWidget> m_items;
};
