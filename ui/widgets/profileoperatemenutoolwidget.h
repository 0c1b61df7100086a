// The popup menu of one software profile: export and delete.
#pragma once

#include "ui/widgets/popupmenu.h"

#include <QWidget>

namespace Ui {
class proFileOperateMenuToolWidget;
}

class proFileOperateMenuToolWidget : public QWidget
{
    Q_OBJECT
public:
    explicit proFileOperateMenuToolWidget(QWidget *parent = nullptr);
    ~proFileOperateMenuToolWidget() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void sigCloseMenuWidow();
    void sigProfileExport();
    void sigProfileDelete();
    // Its item is always hidden, so this never comes.
    void sigProfileModifyNanme();

private:
    Ui::proFileOperateMenuToolWidget *ui;
    vuq::MenuItems<proFileOperateMenuToolWidget> m_items;
};
