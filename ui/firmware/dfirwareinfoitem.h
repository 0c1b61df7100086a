// One row of the firmware information panel: a device's information key and its firmware version and build time.
#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class DFirwareInfoItem;
}

class DFirwareInfoItem : public QWidget
{
    Q_OBJECT
public:
    explicit DFirwareInfoItem(QWidget *parent = nullptr);
    ~DFirwareInfoItem() override;

    // The key without its scan number (everything up to and including its first "-"), and the value as it is.
    void setItemInfo(QString key, QString value);
    QString hidInfoText() const;
    QString dateTimeText() const;

private:
    Ui::DFirwareInfoItem *ui;
};
