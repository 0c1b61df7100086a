// One home page tile: a connected device's picture and names; a press reports its HID path.
#pragma once

#include "hid/hidstructinfo.h"

#include <QFont>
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
    // Another device of the same model is connected: the name is followed by the end of this serial number, as
    // the device tabs show it. Empty: the name alone.
    void setSerialNumber(const QString &serial);
    // Builds the name beside the serial number's end again in the language now installed.
    void retranslate();
    QString hidPath() const { return m_hidPath; }

signals:
    void sigHomeDeviceListItemMouseClicked(QString hidPath);

protected:
    // Any mouse button opens the device.
    void mousePressEvent(QMouseEvent *event) override;

private:
    void showName();

    Ui::DHomeDeviceListItem *ui;
    int m_vid = 0;
    int m_pid = 0;
    QString m_hidPath;
    QString m_manufacturer;
    QString m_product;
    QString m_hidName;
    int m_type = 0;
    QString m_deviceName; // the like name, or the model name
    QString m_serialEnd;
    QFont m_nameFont;
};
