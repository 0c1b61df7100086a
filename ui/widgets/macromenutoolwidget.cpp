// The popup menu of one macro in the macro list: export, delete, rename.
#include "ui/widgets/macromenutoolwidget.h"

#include "data/ddatamanager.h"
#include "ui_macromenutoolwidget.h"

macroMenuToolWidget::macroMenuToolWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::macroMenuToolWidget)
{
    ui->setupUi(this);
    // Each pair ties a label to the signal its click emits. The list is filled before
    // watchMenuItems reads it, and eventFilter passes the same list on.
    m_items = {
        { ui->label_Export, &macroMenuToolWidget::sigMacroExport },
        { ui->label_Delete, &macroMenuToolWidget::sigMacroDelete },
        { ui->label_ModifyNanme, &macroMenuToolWidget::sigMacroModifyNanme },
    };
    vuq::watchMenuItems(this, m_items);
    setStyleSheet(vuq::popupMenuStyleSheet(vuq::macroMenuColors(DDataManager::getInstance()->getThemeColors())));
}

macroMenuToolWidget::~macroMenuToolWidget()
{
    delete ui;
}

bool macroMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    vuq::triggerMenuItem(this, m_items, watched, event);
    // The result of triggerMenuItem is not used, so this filter never consumes an event itself.
    // What it returns is QWidget's own answer.
    return QWidget::eventFilter(watched, event);
}
