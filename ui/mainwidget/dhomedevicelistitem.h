// One home page tile: a connected device's picture and names; a press reports its HID path.
#pragma once

#include "hid/hidstructinfo.h"

#include <QString>
#include <QWidget>

namespace Ui {
class DHomeDeviceListItem;
}

class DHomeDeviceListItem : public QWidget
{
    Q_OBJECT
public:
    // Styled by the theme in use; a tile is rebuilt, not restyled, when the theme changes.
    explicit DHomeDeviceListItem(QWidget *parent = nullptr);
    ~DHomeDeviceListItem() override;

    // Called once, right after construction.
    void setHidStructInfo(const hidStructInfo &info);

signals:
    void sigHomeDeviceListItemMouseClicked(QString hidPath);

protected:
    // Any mouse button opens the device.
    void mousePressEvent(QMouseEvent *event) override;

private:
    Ui::DHomeDeviceListItem *ui;
    int m_vid = 0;
    int m_pid = 0;
    QString m_hidPath;
    QString m_manufacturer;
    QString m_product;
    QString m_hidName;
    int m_type = 0;
};
