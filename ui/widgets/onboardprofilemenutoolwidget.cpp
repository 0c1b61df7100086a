// The popup menu of the onboard editor: profile operations and quick key layouts.
#include "ui/widgets/onboardprofilemenutoolwidget.h"

#include "data/ddatamanager.h"
#include "ui_onboardprofilemenutoolwidget.h"

// A fullMenu of 0 hides Delete and Rename; any other value keeps them.
onboardProfileMenuToolWidget::onboardProfileMenuToolWidget(int fullMenu, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::onboardProfileMenuToolWidget)
{
    ui->setupUi(this);
    if (fullMenu == 0) {
        ui->label_Delete->hide();
        ui->label_ModifyNanme->hide();
    }
    using Menu = onboardProfileMenuToolWidget;
    // Labels hidden above stay in this list. A hidden label gets no clicks, so its signal is
    // simply never emitted.
    m_items = {
        { ui->label_CreateNew, &Menu::sigProfileCreateNew },
        { ui->label_Export, &Menu::sigProfileExport },
        { ui->label_Import, &Menu::sigProfileImport },
        { ui->label_Delete, &Menu::sigProfileDelete },
        { ui->label_Restore, &Menu::sigProfileRestore },
        { ui->label_ModifyNanme, &Menu::sigProfileModifyName },
        { ui->label_QWERTY, &Menu::sigConfigQWERTY },
        { ui->label_Mac, &Menu::sigConfigMac },
        { ui->label_Dvorak, &Menu::sigConfigDvorak },
        { ui->label_CleanLayer, &Menu::sigConfigCleanLayer },
    };
    vuq::watchMenuItems(this, m_items);
    setStyleSheet(vuq::popupMenuStyleSheet(vuq::deviceMenuColors(DDataManager::getInstance()->getThemeColors())));
}

onboardProfileMenuToolWidget::~onboardProfileMenuToolWidget()
{
    delete ui;
}

// Layout types show frame_Fast and hide frame_Normal; every other type does the opposite.
// MenuProfiles also hides Restore, and MenuShortLayouts hides Mac and Dvorak. Nothing here shows a
// label again, so a label hidden by one call stays hidden after a later call with another type.
void onboardProfileMenuToolWidget::setMenuType(int type)
{
    const bool layouts = type == MenuLayouts || type == MenuShortLayouts;
    ui->frame_Normal->setVisible(!layouts);
    ui->frame_Fast->setVisible(layouts);
    if (type == MenuProfiles)
        ui->label_Restore->hide();
    if (type == MenuShortLayouts) {
        ui->label_Mac->hide();
        ui->label_Dvorak->hide();
    }
}

bool onboardProfileMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Every event goes to triggerMenuItem with the same item list that watchMenuItems was given,
    // then on to QWidget, whose answer is returned.
    vuq::triggerMenuItem(this, m_items, watched, event);
    return QWidget::eventFilter(watched, event);
}
