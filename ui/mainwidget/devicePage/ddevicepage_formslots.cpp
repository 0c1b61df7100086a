// The device page's slots that the form connects by name to its buttons.
#include "ui/mainwidget/devicePage/ddevicepage.h"

void DDevicePage::on_pushButton_OnboardMoreOperate_clicked() { }

void DDevicePage::on_pushButton_OnboardConfigMoreOperate_clicked() { }

void DDevicePage::on_pushButton_OnboardSave_clicked() { }

void DDevicePage::on_pushButton_OnboardCancel_clicked() { }

void DDevicePage::on_pushButton_Fn1Key_clicked() { }

void DDevicePage::on_toolButton_OnboardDownload_clicked() { }

void DDevicePage::on_toolButton_RestoreFactorySettings_clicked() { }
