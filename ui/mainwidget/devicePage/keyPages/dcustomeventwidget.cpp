// The list of a profile's assigned keys on the custom-key list page.
#include "ui/mainwidget/devicePage/keyPages/dcustomeventwidget.h"

#include "ui_dcustomeventwidget.h"

DCustomEventWidget::DCustomEventWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_DCustomEventWidget)
{
    ui->setupUi(this);
}

DCustomEventWidget::~DCustomEventWidget()
{
    delete ui;
}
