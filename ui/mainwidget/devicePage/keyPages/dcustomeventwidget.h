// The list of a profile's assigned keys on the custom-key list page.
#pragma once

#include <QWidget>

class Ui_DCustomEventWidget;

// The form gives the list only its name, first size and title; the lines are added by code.
class DCustomEventWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomEventWidget(QWidget *parent = nullptr);
    ~DCustomEventWidget() override;

private:
    Ui_DCustomEventWidget *ui;
};
