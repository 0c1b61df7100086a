// The linkage page: its form, translated once when it is built.
#include "ui/mainwidget/dlinkagepage.h"
#include "ui_dlinkagepage.h"

DLinkagePage::DLinkagePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DLinkagePage)
{
    ui->setupUi(this);
}

DLinkagePage::~DLinkagePage()
{
    delete ui;
}
