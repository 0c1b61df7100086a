/*
 * Shows one key and value as two labels, coloured from the theme, with a bottom border under the
 * row.
 */
#include "ui/firmware/dfirwareinfoitem.h"

#include "data/ddatamanager.h"
#include "ui_dfirwareinfoitem.h"

DFirwareInfoItem::DFirwareInfoItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DFirwareInfoItem)
{
    ui->setupUi(this);
    const ThemeColors c = DDataManager::getInstance()->getThemeColors();
    const QString labelStyle = QStringLiteral(
        "\t\tQLabel\t\t{\t\t\tcolor: rgb(%1);\t\t\tfont: bold 12pt \"\u5FAE\u8F6F\u96C5\u9ED1\";\t\t}\t\t");
    ui->label_HidInfo->setStyleSheet(labelStyle.arg(c.TextDefaultColor));
    ui->label_DataTimeInfo->setStyleSheet(labelStyle.arg(c.TextDefaultColor));
    ui->frame->setStyleSheet(
        QStringLiteral("\t\tQFrame#frame\t\t{\t\t\t border: none; \t\t\t border-bottom: 1px solid rgb(%1);\t\t}\t\t")
            .arg(c.SettingsBorderColor));
}

DFirwareInfoItem::~DFirwareInfoItem()
{
    delete ui;
}

void DFirwareInfoItem::setItemInfo(QString key, QString value)
{
    // Only the first dash counts: "3-HID-A" shows "HID-A", "-x" shows "x", and a key without a
    // dash shows whole.
    const int dash = key.indexOf(QLatin1Char('-'));
    ui->label_HidInfo->setText(dash < 0 ? key : key.mid(dash + 1));
    ui->label_DataTimeInfo->setText(value);
}

QString DFirwareInfoItem::hidInfoText() const
{
    return ui->label_HidInfo->text();
}

QString DFirwareInfoItem::dateTimeText() const
{
    return ui->label_DataTimeInfo->text();
}
