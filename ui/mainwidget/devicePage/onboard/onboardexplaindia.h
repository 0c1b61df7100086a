// The help panel of the onboard area: what APP mode and the onboard editor do, and the keyboard's layers.
#pragma once

#include <QWidget>

class Ui_onboardExplainDia;

class onboardExplainDia : public QWidget
{
    Q_OBJECT
public:
    explicit onboardExplainDia(QWidget *parent = nullptr);
    ~onboardExplainDia() override;

private:
    Ui_onboardExplainDia *ui;
};
