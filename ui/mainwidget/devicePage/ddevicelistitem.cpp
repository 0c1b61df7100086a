// One entry of the device page's list of connected devices.
#include "ui/mainwidget/devicePage/ddevicelistitem.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "data/devicefacts.h"
#include "data/themecolors.h"
#include "ui/mainwidget/devicetilemodel.h"
#include "ui/widgets/lefttorightrun.h"
#include "ui/widgets/readableonground.h"
#include "ui/widgets/themetemplate.h"
#include "ui_ddevicelistitem.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMouseEvent>

namespace {

constexpr int kFontPoints = 12;
constexpr int kEntryWidth = 190;
constexpr int kEntryHeight = 30;
// A model name shortened to make room keeps at least its first letters.
constexpr int kLeastNameChars = 4;
// Until the page gives an entry its room, a name with its serial number's end takes what it needs.
constexpr int kAnyRoom = QWIDGETSIZE_MAX;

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
    , room(kAnyRoom)
{
    ui->setupUi(this);
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
    ui->frame->hide();
    setFixedSize(kEntryWidth, kEntryHeight);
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
    showName();
}

void DDeviceListItem::setSerialNumber(const QString &serial)
{
    const QString end = vuq::serialNumberEnd(serial);
    if (end == serialEnd)
        return;
    serialEnd = end;
    showName();
}

QString DDeviceListItem::titleName() const
{
    return serialEnd.isEmpty() ? deviceName : shortTitle(deviceName);
}

void DDeviceListItem::setRoom(int width)
{
    if (width == room)
        return;
    room = width;
    showName();
}

int DDeviceListItem::besideName() const
{
    // The logo, the product name and the warning sign's room around the name.
    const QFontMetrics metrics(ui->label_DeviceName->font());
    const int spacing = ui->horizontalLayout_2->spacing();
    const int productWidth = ui->label_ProductName->isHidden()
        ? 0
        : QFontMetrics(ui->label_ProductName->font()).horizontalAdvance(productName) + spacing;
    return ui->pushButton_DeviceLogo->maximumWidth() + spacing + productWidth
        + metrics.horizontalAdvance(QStringLiteral("\u26A0 ")) + 2 * metrics.averageCharWidth();
}

int DDeviceListItem::wholeWidth() const
{
    if (serialEnd.isEmpty())
        return kEntryWidth;
    return qMax(kEntryWidth, besideName() + QFontMetrics(ui->label_DeviceName->font()).horizontalAdvance(titleName()));
}

int DDeviceListItem::leastWidth() const
{
    if (serialEnd.isEmpty())
        return kEntryWidth;
    return qMax(kEntryWidth,
        besideName() + QFontMetrics(ui->label_DeviceName->font()).horizontalAdvance(shortTitle(leastModelName())));
}

QString DDeviceListItem::leastModelName() const
{
    return deviceName.size() > kLeastNameChars ? deviceName.left(kLeastNameChars) + QStringLiteral("\u2026")
                                               : deviceName;
}

QString DDeviceListItem::shortTitle(const QString &model) const
{
    return vuq::nameWithSerialEnd(model, serialEnd);
}

void DDeviceListItem::showName()
{
    const QFontMetrics metrics(ui->label_DeviceName->font());
    const QString title = titleName();
    int width = kEntryWidth;
    if (serialEnd.isEmpty()) {
        nameElided = metrics.horizontalAdvance(title) >= kNameWidth;
        shownName = nameElided ? metrics.elidedText(title, Qt::ElideRight, kNameWidth) : title;
    } else {
        // A name with its serial number's end is shown whole, beside the logo and the product name, the warning
        // sign's room included, where the list has room for it; else its model name gives way, never the end.
        width = qMax(leastWidth(), qMin(wholeWidth(), room));
        nameElided = width < wholeWidth();
        shownName = title;
        if (nameElided) {
            const int modelRoom
                = width - besideName() - metrics.horizontalAdvance(shortTitle(QString()));
            QString model = metrics.elidedText(deviceName, Qt::ElideRight, modelRoom);
            if (metrics.horizontalAdvance(model) < metrics.horizontalAdvance(leastModelName()))
                model = leastModelName();
            shownName = shortTitle(model);
        }
    }
    setFixedSize(width, kEntryHeight);
    setAnswering(answering);
}

void DDeviceListItem::setAnswering(bool isAnswering)
{
    answering = isAnswering;
    const QString title = titleName();
    QString tip = productName + QLatin1Char(' ') + title;
    if (answering) {
        ui->label_DeviceName->setText(shownName);
    } else {
        // The sign takes room from the name, which is elided further when needed.
        const QString sign = QStringLiteral("\u26A0 ");
        const QFontMetrics metrics(ui->label_DeviceName->font());
        const int nameRoom = kNameWidth - metrics.horizontalAdvance(sign);
        ui->label_DeviceName->setText(sign
            + (serialEnd.isEmpty() && metrics.horizontalAdvance(title) >= nameRoom
                    ? metrics.elidedText(title, Qt::ElideRight, nameRoom)
                    : shownName));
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
    // No entry draws a panel frame: a line round every entry would read like the opened one's bar.
    ui->frame_Device->setStyleSheet(
        vuq::withRgbaForAlpha(QStringLiteral("\t\tQFrame#frame_Device{\t\t\tborder: none;\t\t}"
                                             "\t\tQFrame#frame_Device:hover{\t\t\tbackground-color: rgb(%1);"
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
