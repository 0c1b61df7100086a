// The popup menu of one macro in the macro list: export, delete, rename.
#pragma once

#include "ui/widgets/popupmenu.h"

#include <QWidget>

namespace Ui {
class macroMenuToolWidget;
}

class macroMenuToolWidget : public QWidget
{
    Q_OBJECT
public:
    explicit macroMenuToolWidget(QWidget *parent = nullptr);
    ~macroMenuToolWidget() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void sigCloseMenuWidow();
    void sigMacroExport();
    void sigMacroDelete();
    void sigMacroModifyNanme();

private:
    Ui::macroMenuToolWidget *ui;
    vuq::MenuItems<macroMenuToolWidget> m_items;
};
