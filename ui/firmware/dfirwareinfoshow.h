// The firmware information panel: one row per device of the last scan, its information fields and its firmware
// version with build date and time. Opened by the settings dialog; it deletes itself when closed.
#pragma once

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>

namespace Ui {
class DFirwareInfoShow;
}

class DFirwareInfoItem;

class DFirwareInfoShow : public QDialog
{
    Q_OBJECT
public:
    explicit DFirwareInfoShow(QWidget *parent = nullptr);
    ~DFirwareInfoShow() override;

    // Replaces the rows by one per entry, in the map's order.
    void setFirmwareInfo(QMap<QString, QString> map);
    QList<DFirwareInfoItem *> rows() const;

private:
    Ui::DFirwareInfoShow *ui;
};
