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

void DDeviceListItem::setRoom(int width, NameForm nameForm)
{
    if (width == room && nameForm == form)
        return;
    room = width;
    form = nameForm;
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

int DDeviceListItem::wholeWidth(NameForm nameForm) const
{
    if (serialEnd.isEmpty())
        return kEntryWidth;
    return qMax(kEntryWidth,
        besideName() + QFontMetrics(ui->label_DeviceName->font()).horizontalAdvance(formTitle(deviceName, nameForm)));
}

int DDeviceListItem::leastWidth(NameForm nameForm) const
{
    if (serialEnd.isEmpty())
        return kEntryWidth;
    // Below its usual width only where every name gives way (floorWidth).
    return qMax(qMin(kEntryWidth, wholeWidth(nameForm)),
        besideName()
            + QFontMetrics(ui->label_DeviceName->font()).horizontalAdvance(formTitle(leastModelName(), nameForm)));
}

int DDeviceListItem::floorWidth() const
{
    const QFontMetrics metrics(ui->label_DeviceName->font());
    if (serialEnd.isEmpty())
        return qMin(kEntryWidth, kEntryWidth - kNameWidth + metrics.horizontalAdvance(leastModelName()));
    return besideName() + metrics.horizontalAdvance(serialEnd);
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

QString DDeviceListItem::formTitle(const QString &model, NameForm nameForm) const
{
    if (nameForm == NameForm::Sentence)
        return shortTitle(model);
    return model.isEmpty() ? serialEnd : model + QLatin1Char(' ') + vuq::leftToRightRun(serialEnd, model);
}

int DDeviceListItem::plainNameRoom() const
{
    // An entry narrower than its usual width takes the difference from its name.
    return kNameWidth - (kEntryWidth - qMax(floorWidth(), qMin(kEntryWidth, room)));
}

void DDeviceListItem::showName()
{
    const QFontMetrics metrics(ui->label_DeviceName->font());
    const QString title = titleName();
    int width = kEntryWidth;
    if (serialEnd.isEmpty()) {
        // Until the page fits the strip an entry has any room; it never grows past its usual width.
        width = qMax(floorWidth(), qMin(kEntryWidth, room));
        const int nameRoom = kNameWidth - (kEntryWidth - width);
        nameElided = metrics.horizontalAdvance(title) >= nameRoom;
        shownName = nameElided ? metrics.elidedText(title, Qt::ElideRight, nameRoom) : title;
    } else {
        // A name with its serial number's end is shown whole, beside the logo and the product name, the warning
        // sign's room included, where the list has room for it; else its model name gives way, never the end: in
        // the sentence down to its first letters, in the short form down to nothing.
        width = qMax(form == NameForm::Sentence ? leastWidth(form) : floorWidth(), qMin(wholeWidth(form), room));
        shownName = formTitle(deviceName, form);
        if (width < wholeWidth(form)) {
            const int modelRoom = width - besideName() - metrics.horizontalAdvance(formTitle(QString(), form))
                - (form == NameForm::Short ? metrics.horizontalAdvance(QLatin1Char(' ')) : 0);
            QString model = metrics.elidedText(deviceName, Qt::ElideRight, qMax(0, modelRoom));
            if (form == NameForm::Sentence) {
                if (metrics.horizontalAdvance(model) < metrics.horizontalAdvance(leastModelName()))
                    model = leastModelName();
            } else if (model.size() < 2) {
                // An ellipsis alone says nothing: the end stands alone.
                model.clear();
            }
            shownName = formTitle(model, form);
        }
        nameElided = shownName != title;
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
        const int nameRoom = plainNameRoom() - metrics.horizontalAdvance(sign);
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
