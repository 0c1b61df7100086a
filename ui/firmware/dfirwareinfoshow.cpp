/*
 * A fixed-size dialog that lists one DFirwareInfoItem per map entry, styled from the theme's
 * colours. setFirmwareInfo rebuilds the rows inside the layout's last item, and rows() reads back
 * whatever rows the layout holds.
 */
#include "ui/firmware/dfirwareinfoshow.h"

#include "data/ddatamanager.h"
#include "ui/firmware/dfirwareinfoitem.h"
#include "ui_dfirwareinfoshow.h"

namespace {

constexpr int kWidth = 350;
constexpr int kHeight = 370;

} // namespace

DFirwareInfoShow::DFirwareInfoShow(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DFirwareInfoShow)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Firmware Info"));
    // Qt deletes the dialog once it closes, so no pointer to it may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);

    const ThemeColors c = DDataManager::getInstance()->getThemeColors();
    ui->frame_26->setStyleSheet(
        QStringLiteral("\t\tQFrame#frame_26\t\t{\t\t\t border: none; \t\t\t border-bottom: 2px solid rgb(%2);\t\t\t "
                       "background-color: rgb(%1);\t\t}\t\t\t\tQLabel#label_10\t\t{\t\t\tcolor: rgb(%3);\t\t\tfont: bold "
                       "12pt \"\u5FAE\u8F6F\u96C5\u9ED1\";\t\t}\t\t")
            .arg(c.SettingsBgColor, c.SettingsBorderColor, c.TextDefaultColor));
    ui->frame_2->setStyleSheet(
        QStringLiteral("\t\tQFrame#frame_2\t\t{\t\t\tborder: none;\t\t\tborder-top: 2px solid rgb(%1);\t\t}\t\t")
            .arg(c.SettingsBorderColor));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("\t\tQWidget#scrollAreaWidgetContents_2{\t\t\tbackground-color: rgb(%1);\t\t}\t\t")
            .arg(c.SettingsBgColor));
}

DFirwareInfoShow::~DFirwareInfoShow()
{
    delete ui;
}

void DFirwareInfoShow::setFirmwareInfo(QMap<QString, QString> map)
{
    QLayout *rowsLayout = ui->verticalLayout_17;
    // Removes count−1 items from the front and keeps the last one, which new rows are inserted
    // before: with 3 rows plus that item, three takeAt(0) calls leave only it.
    for (int n = rowsLayout->count() - 1; n > 0; --n) {
        QLayoutItem *item = rowsLayout->takeAt(0);
        if (QWidget *row = item->widget()) {
            // Hiding takes the row off screen at once. deleteLater waits until control returns to
            // the event loop, so a row still inside a call of its own is never freed under it.
            row->hide();
            row->deleteLater();
        }
        delete item;
    }
    // QMap iterates in key order, so rows come out sorted by key.
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        auto *row = new DFirwareInfoItem(ui->scrollAreaWidgetContents_2);
        row->setItemInfo(it.key(), it.value());
        ui->verticalLayout_17->insertWidget(ui->verticalLayout_17->count() - 1, row);
    }
}

QList<DFirwareInfoItem *> DFirwareInfoShow::rows() const
{
    QList<DFirwareInfoItem *> list;
    for (int i = 0; i < ui->verticalLayout_17->count(); ++i) {
        // Layout items that are not rows give null from qobject_cast and are skipped. Rows taken
        // out by setFirmwareInfo are no longer in the layout and are not listed.
        if (auto *row = qobject_cast<DFirwareInfoItem *>(ui->verticalLayout_17->itemAt(i)->widget()))
            list.append(row);
    }
    return list;
}
