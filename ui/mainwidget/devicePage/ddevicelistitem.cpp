// One entry of the device page's list of connected devices.
#include "ui/mainwidget/devicePage/ddevicelistitem.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "data/devicefacts.h"
#include "data/themecolors.h"
#include "ui/widgets/readableonground.h"
#include "ui/widgets/themetemplate.h"
#include "ui_ddevicelistitem.h"

#include <QFontMetrics>
#include <QMouseEvent>

namespace {

constexpr int kFontPoints = 12;

QFont fontOfKind(int kind)
{
    QFont font = DDataManager::getInstance()->getFont(kind);
    font.setPointSize(kFontPoints);
    return font;
}

} // namespace

DDeviceListItem::DDeviceListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DDeviceListItem)
{
    ui->setupUi(this);
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
    ui->frame->hide();
    setFixedSize(190, 30);
    ui->label_ProductName->setTextFormat(Qt::PlainText);
    ui->label_DeviceName->setTextFormat(Qt::PlainText);
    // An entry made after the theme was applied (a device that arrives) takes it at once.
    changAppTheme();
}

DDeviceListItem::~DDeviceListItem()
{
    delete ui;
}

void DDeviceListItem::setDeviceInfo(int vidValue, int pidValue, QString path, QString manufacturerText,
    QString productText, QString model, int deviceType, QString chip)
{
    vid = vidValue;
    pid = pidValue;
    hidPath = path;
    manufacturer = manufacturerText;
    product = productText;
    hidName = model;
    type = deviceType;
    chipName = chip;

    ui->pushButton_DeviceLogo->setStyleSheet(type == vuq::kDeviceTypeMouse
            ? QStringLiteral("QPushButton{border-image:url(:/images/MouseDef.png);}")
            : QStringLiteral("QPushButton{border-image:url(:/images/softKeyboardDef.png);}"));

    DDataManager *store = DDataManager::getInstance();
    productName = store->getProductNameMap().value(hidName);
    if (productName.isEmpty()) {
        ui->label_ProductName->hide();
    } else {
        ui->label_ProductName->setFont(fontOfKind(0));
        ui->label_ProductName->setText(productName);
        ui->label_ProductName->show();
    }

    deviceName = store->getLikeNameMap().value(hidName);
    if (deviceName.isEmpty())
        deviceName = hidName;
    ui->label_DeviceName->setFont(fontOfKind(1));
    nameElided = false;
    QString shown = deviceName;
    const QFontMetrics metrics(ui->label_DeviceName->font());
    if (metrics.horizontalAdvance(deviceName) >= kNameWidth) {
        nameElided = true;
        shown = metrics.elidedText(deviceName, Qt::ElideRight, kNameWidth);
    }
    shownName = shown;
    setAnswering(answering);
}

void DDeviceListItem::setAnswering(bool isAnswering)
{
    answering = isAnswering;
    QString tip = productName + QLatin1Char(' ') + deviceName;
    if (answering) {
        ui->label_DeviceName->setText(shownName);
    } else {
        // The sign takes room from the name, which is elided further when needed.
        const QString sign = QStringLiteral("\u26A0 ");
        const QFontMetrics metrics(ui->label_DeviceName->font());
        const int room = kNameWidth - metrics.horizontalAdvance(sign);
        ui->label_DeviceName->setText(sign
            + (metrics.horizontalAdvance(deviceName) >= room ? metrics.elidedText(deviceName, Qt::ElideRight, room)
                                                             : deviceName));
        tip += QLatin1Char('\n') + tr("Not answering: the program keeps trying to open it again.");
    }
    ui->label_ProductName->setToolTip(tip);
    ui->label_DeviceName->setToolTip(tip);
}

void DDeviceListItem::setSelected(bool selected)
{
    ui->frame->setVisible(selected);
}

bool DDeviceListItem::isSelected() const
{
    return !ui->frame->isHidden();
}

QString DDeviceListItem::shownDeviceName() const
{
    return ui->label_DeviceName->text();
}

bool DDeviceListItem::productNameShown() const
{
    return !ui->label_ProductName->isHidden();
}

void DDeviceListItem::changAppTheme()
{
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    // The bar under the opened device stands out from the list's strip as plainly as the mark of the main window's
    // open tab does from the title bar: the theme's colour, made lighter or darker where it would not, over its
    // whole height (no panel edges of the frame's own).
    ui->frame->setStyleSheet(
        QStringLiteral("QFrame#frame{ background-color: rgb(%1); border: none; }")
            .arg(vuq::readableTextEntry(theme.DeviceListAreaDefaultBgColor, theme.MainWidgetBgColor,
                theme.DeviceListItemHorizontalBgColor, vuq::kControlContrast)));
    ui->frame_Device->setStyleSheet(
        vuq::withRgbaForAlpha(QStringLiteral("\t\tQFrame#frame_Device:hover{\t\t\tbackground-color: rgb(%1);"
                                             "\t\t}\t\tQLabel{\t\t\tcolor: rgb(%2);\t\t}\t")
                                  .arg(theme.DeviceListItemHoverBgColor, vuq::deviceBarTextColor(theme))));
    ui->label_ProductName->setFont(fontOfKind(0));
    ui->label_DeviceName->setFont(fontOfKind(1));
}

void DDeviceListItem::on_pushButton_DeviceLogo_clicked()
{
    emit sigDeviceItemPressed();
}

void DDeviceListItem::mousePressEvent(QMouseEvent *event)
{
    qCDebug(lcUi) << "----------------- *** mousePressEvent *** --------------";
    emit sigDeviceItemPressed();
    QWidget::mousePressEvent(event);
}

void DDeviceListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second click of a double click is no second press.
    event->accept();
}
