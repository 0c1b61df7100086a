// The tile: theme colours at construction, picture and names from the device record.
#include "ui/mainwidget/dhomedevicelistitem.h"
#include "data/recordtext.h"
#include "ui/widgets/stylesheeturl.h"
#include "ui_dhomedevicelistitem.h"

#include "data/ddatamanager.h"
#include "ui/mainwidget/devicetilemodel.h"
#include "ui/widgets/themetemplate.h"
#include "ui/widgets/toastplacement.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMouseEvent>

namespace {

constexpr int NameFontPointSize = 14;
// A name with a serial number's end steps down in size to show whole, to no smaller than this.
constexpr int SmallestNamePointSize = 11;

} // namespace

DHomeDeviceListItem::DHomeDeviceListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DHomeDeviceListItem)
{
    ui->setupUi(this);
    // A tile is used by clicking it: notices keep clear of it as of a button.
    setProperty(vuq::kToastKeepsClearProperty, true);
    // Model names come from the device: never read as markup.
    ui->label_ProductName->setTextFormat(Qt::PlainText);
    ui->label_DeviceName->setTextFormat(Qt::PlainText);
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    ui->frame->setStyleSheet(
        vuq::withRgbaForAlpha(QStringLiteral("QFrame#frame{ background-color: rgb(%1); border-radius:15px;}\t\t\t\t\t\t"
                                             "QFrame#frame:hover{\tborder: 1px solid rgb(%2);\t}\t")
                                  .arg(theme.HomeDeviceItemBgColor, theme.HomeDeviceItemBorderColor)));
    ui->frame_3->setStyleSheet(QStringLiteral("QLabel#label_ProductName{ color: rgb(%1); }\t\t\t\t\t\t\t"
                                              "QLabel#label_DeviceName{  color: rgb(%2); }\t")
                                   .arg(theme.HomeDeviceItemProductTextColor, theme.HomeDeviceItemNameTextColor));
}

DHomeDeviceListItem::~DHomeDeviceListItem()
{
    delete ui;
}

void DHomeDeviceListItem::setHidStructInfo(const hidStructInfo &info)
{
    m_vid = info.vid;
    m_pid = info.pid;
    m_hidPath = vuq::fieldString(info.hidPath);
    m_manufacturer = vuq::fieldString(info.manufacturer);
    m_product = vuq::fieldString(info.product);
    m_hidName = vuq::fieldString(info.hidName);
    m_type = info.type;

    // Quoted, so that a program folder with spaces or brackets still names the picture.
    const QString picture = vuq::devicePicturePath(QCoreApplication::applicationDirPath(), m_hidName);
    ui->frame_DeviceLogo->setStyleSheet(
        QStringLiteral("QFrame#frame_DeviceLogo{border-image: %1;}").arg(vuq::styleSheetUrl(picture)));
    const int width = vuq::devicePictureWidth(m_type, m_hidName);
    if (width != vuq::KeepPictureWidth)
        ui->frame_DeviceLogo->setFixedWidth(width);

    DDataManager *store = DDataManager::getInstance();
    QFont productFont = store->getFont(0);
    productFont.setPointSize(NameFontPointSize);
    QFont nameFont = store->getFont(1);
    nameFont.setPointSize(NameFontPointSize);
    m_nameFont = nameFont;

    const vuq::DeviceTileText text
        = vuq::deviceTileText(m_hidName, store->getProductNameMap(), store->getLikeNameMap());
    if (text.productName.isEmpty()) {
        ui->label_ProductName->hide();
    } else {
        ui->label_ProductName->setFont(productFont);
        ui->label_ProductName->setText(text.productName);
    }
    m_deviceName = text.deviceName;
    showName();
}

void DHomeDeviceListItem::setSerialNumber(const QString &serial)
{
    const QString end = vuq::serialNumberEnd(serial);
    if (end == m_serialEnd)
        return;
    m_serialEnd = end;
    showName();
}

void DHomeDeviceListItem::retranslate()
{
    showName();
}

void DHomeDeviceListItem::showName()
{
    QFont font = m_nameFont;
    const QString full = vuq::nameWithSerialEnd(m_deviceName, m_serialEnd);
    QString shown = full;
    if (!m_serialEnd.isEmpty()) {
        // The room the tile's name row leaves the name: the tile less its margins and the product name beside it.
        const QMargins tile = ui->horizontalLayout->contentsMargins();
        const QMargins row = ui->horizontalLayout_2->contentsMargins();
        int room = vuq::kHomeTileSize.width() - tile.left() - tile.right() - row.left() - row.right();
        if (!ui->label_ProductName->isHidden()) {
            room -= QFontMetrics(ui->label_ProductName->font()).horizontalAdvance(ui->label_ProductName->text())
                + ui->horizontalLayout_2->spacing();
        }
        // Only the serial number's end tells two such tiles apart: the text gets smaller to show it whole, and
        // below the smallest size the name gives way.
        while (QFontMetrics(font).horizontalAdvance(full) > room && font.pointSize() > SmallestNamePointSize)
            font.setPointSize(font.pointSize() - 1);
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(full) > room) {
            const int nameRoom = room - (metrics.horizontalAdvance(full) - metrics.horizontalAdvance(m_deviceName));
            shown = vuq::nameWithSerialEnd(
                metrics.elidedText(m_deviceName, Qt::ElideRight, qMax(0, nameRoom)), m_serialEnd);
        }
    }
    ui->label_DeviceName->setFont(font);
    ui->label_DeviceName->setText(shown);
    ui->label_DeviceName->setToolTip(shown == full ? QString() : full);
}

void DHomeDeviceListItem::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit sigHomeDeviceListItemMouseClicked(m_hidPath);
}
