// The popup menu of one software profile: export and delete.
#include "ui/widgets/profileoperatemenutoolwidget.h"

#include "data/ddatamanager.h"
#include "ui_profileoperatemenutoolwidget.h"

proFileOperateMenuToolWidget::proFileOperateMenuToolWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::proFileOperateMenuToolWidget)
{
    ui->setupUi(this);
    // Hidden right after setupUi, so the rename item never takes a click, though its entry stays
    // in m_items.
    ui->label_ModifyNanme->hide();
    // Each label maps to the signal its mouse release emits.
    m_items = {
        { ui->label_Export, &proFileOperateMenuToolWidget::sigProfileExport },
        { ui->label_Delete, &proFileOperateMenuToolWidget::sigProfileDelete },
        { ui->label_ModifyNanme, &proFileOperateMenuToolWidget::sigProfileModifyNanme },
    };
    vuq::watchMenuItems(this, m_items);
    setStyleSheet(vuq::popupMenuStyleSheet(vuq::deviceMenuColors(DDataManager::getInstance()->getThemeColors())));
}

proFileOperateMenuToolWidget::~proFileOperateMenuToolWidget()
{
    delete ui;
}

bool proFileOperateMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The close signal comes before the item's signal, and the base filter's result lets the
    // release still reach the label.
    vuq::triggerMenuItem(this, m_items, watched, event);
    return QWidget::eventFilter(watched, event);
}
