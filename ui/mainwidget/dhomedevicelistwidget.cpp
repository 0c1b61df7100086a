// The tile grid: a flow layout of fixed-size tiles that forwards a tile's click.
#include "ui/mainwidget/dhomedevicelistwidget.h"
#include "ui_dhomedevicelistwidget.h"

#include "ui/mainwidget/devicetilemodel.h"
#include "ui/mainwidget/dhomedevicelistitem.h"
#include "ui/widgets/flowlayout.h"

namespace {

// Only the left edge gets this margin; the top, right and bottom margins are set to zero.
constexpr int GridLeftMargin = 5;

} // namespace

DHomeDeviceListWidget::DHomeDeviceListWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DHomeDeviceListWidget)
{
    ui->setupUi(this);
    m_flowLayout = new FlowLayout(this, -1, -1, -1);
    m_flowLayout->setContentsMargins(GridLeftMargin, 0, 0, 0);
}

DHomeDeviceListWidget::~DHomeDeviceListWidget()
{
    delete ui;
}

void DHomeDeviceListWidget::setHidStructInfoList(const QList<hidStructInfo> &list)
{
    // A tile may be rebuilt from inside its own click handler, so it is not deleted on the spot.
    while (QLayoutItem *item = m_flowLayout->takeAt(0)) {
        if (QWidget *tile = item->widget()) {
            // Detached first, so the findChildren calls in setSerialNumbers and retranslate no
            // longer reach a tile that is waiting for deletion.
            tile->setParent(nullptr);
            tile->deleteLater();
        }
        delete item;
    }

    for (const hidStructInfo &device : list) {
        // Parented to this widget directly, which the direct-children search in the other two
        // methods relies on.
        auto *tile = new DHomeDeviceListItem(this);
        tile->setHidStructInfo(device);
        connect(tile, &DHomeDeviceListItem::sigHomeDeviceListItemMouseClicked, this,
            &DHomeDeviceListWidget::sigHidStructInfoListWidget);
        tile->setFixedSize(vuq::kHomeTileSize);
        // A path missing from the map yields an empty string, so the tile shows the name alone;
        // serial numbers set before the list arrived are applied here.
        tile->setSerialNumber(m_serialByPath.value(tile->hidPath()));
        m_flowLayout->addWidget(tile);
    }
}

void DHomeDeviceListWidget::setSerialNumbers(const QMap<QString, QString> &serialByPath)
{
    // Kept so that tiles built by a later setHidStructInfoList also get their serial number's end.
    m_serialByPath = serialByPath;
    for (DHomeDeviceListItem *tile : findChildren<DHomeDeviceListItem *>(QString(), Qt::FindDirectChildrenOnly))
        tile->setSerialNumber(m_serialByPath.value(tile->hidPath()));
}

void DHomeDeviceListWidget::retranslate()
{
    for (DHomeDeviceListItem *tile : findChildren<DHomeDeviceListItem *>(QString(), Qt::FindDirectChildrenOnly))
        tile->retranslate();
}
