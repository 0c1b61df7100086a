// The grid of device tiles on the home page, rebuilt from each device list.
#pragma once

#include "hid/hidstructinfo.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class FlowLayout;

namespace Ui {
class DHomeDeviceListWidget;
}

class DHomeDeviceListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DHomeDeviceListWidget(QWidget *parent = nullptr);
    ~DHomeDeviceListWidget() override;

    // Replaces every tile by one tile per device, in list order. The old tiles leave the
    // layout at once and are deleted when control returns to the event loop.
    void setHidStructInfoList(const QList<hidStructInfo> &list);
    // The serial numbers of devices that share their model with another, by HID path: their tiles, and those
    // built later, show the end of it beside the name. Other tiles show the name alone.
    void setSerialNumbers(const QMap<QString, QString> &serialByPath);
    // Every tile builds its texts again in the language now installed.
    void retranslate();

signals:
    void sigHidStructInfoListWidget(QString hidPath);

private:
    Ui::DHomeDeviceListWidget *ui;
    FlowLayout *m_flowLayout;
    QMap<QString, QString> m_serialByPath;
};
