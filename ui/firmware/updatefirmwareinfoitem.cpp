#include "ui/firmware/updatefirmwareinfoitem.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "hid/fixedtext.h"
#include "hid/hidreport.h"
#include "hid/mainhidinterface.h"
#include "ui/firmware/firmwarequestion.h"
#include "ui/mainwidget/devicetilemodel.h"
#include "ui/widgets/lefttorightrun.h"
#include "ui/widgets/readableonground.h"
#include "ui/widgets/themetemplate.h"
#include "ui_updatefirmwareinfoitem.h"

#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace {

constexpr int kOpaque = 255;
// The model as the window names it: its product name and "like name".
QString modelName(const QString &model)
{
    DDataManager *store = DDataManager::getInstance();
    const QString likeName = store->getLikeNameMap().value(model);
    const QString productName = store->getProductNameMap().value(model);
    return productName.isEmpty() ? likeName : productName + QLatin1Char(' ') + likeName;
}

// A greyed caption stands this little above the floor for what cannot be chosen.
constexpr double kGreyedMargin = 0.2;
constexpr int kBlendSteps = 20;

// The caption of a button that cannot be pressed: the text colour taken toward the button's face, as far as still
// reads at the floor for what cannot be chosen. The face (an entry with its own alpha) lies on the window's ground.
QString greyedTextEntry(const QString &text, const QString &face, const QString &ground)
{
    // a taken toward b by the share t.
    const auto mix = [](const QColor &a, const QColor &b, qreal t) {
        return QColor::fromRgbF(a.redF() * (1 - t) + b.redF() * t, a.greenF() * (1 - t) + b.greenF() * t,
            a.blueF() * (1 - t) + b.blueF() * t);
    };
    const QColor shownFace = vuq::shownColour(face, ground);
    const QColor ink = vuq::themeColor(text, kOpaque);
    QColor greyed = ink;
    for (int step = 1; step < kBlendSteps; ++step) {
        const QColor blend = mix(ink, shownFace, qreal(step) / kBlendSteps);
        if (vuq::contrastRatio(blend, shownFace) < vuq::kLargeTextContrast + kGreyedMargin)
            break;
        greyed = blend;
    }
    return QStringLiteral("%1,%2,%3").arg(greyed.red()).arg(greyed.green()).arg(greyed.blue());
}

} // namespace

UpdateFirmwareInfoItem::UpdateFirmwareInfoItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::UpdateFirmwareInfoItem)
{
    ui->setupUi(this);
    // Texts a device gives (its serial number, its version) are shown as they are, never read as markup.
    for (QLabel *label : { ui->label_HidLikeName, ui->label_OldVer, ui->label_NewVer })
        label->setTextFormat(Qt::PlainText);
    ui->label_HidLikeName->installEventFilter(this);
    // The row's room, which its columns share with the other rows', follows the row's width.
    ui->frame_Bg->installEventFilter(this);
    ui->stackedWidget->setCurrentWidget(ui->page_1);
    ui->progressBar->setValue(0);
    ui->label_ProgressNum->setText(QStringLiteral("0%"));
    applyTheme();
}

UpdateFirmwareInfoItem::~UpdateFirmwareInfoItem()
{
    delete ui;
}

void UpdateFirmwareInfoItem::applyTheme()
{
    const ThemeColors c = DDataManager::getInstance()->getThemeColors();
    ui->frame_Bg->setStyleSheet(QStringLiteral("QFrame#frame_Bg{border: none; border-bottom: 2px solid rgb(%1);}"
                                               "QLabel{color: rgb(%2); font: bold 12pt \"%3\";}")
                                    .arg(c.UpgradeItemBorderColor, c.TextCheckedColor, c.TextFont));
    // The fill takes whichever of the theme's two bar colours stands out more from the dialog, the track the
    // other, so that a full bar never reads as an empty one.
    const bool topStandsOut = vuq::contrastRatio(vuq::themeColor(c.UpgradeProgressBarTopColor, kOpaque),
                                  vuq::themeColor(c.UpgradeBgColor, kOpaque))
        > vuq::contrastRatio(
            vuq::themeColor(c.UpgradeProgressBarBottomColor, kOpaque), vuq::themeColor(c.UpgradeBgColor, kOpaque));
    // The fill is made lighter or darker where it would not stand out from the row, then from the empty track, and
    // outlines the track, so that an empty bar shows where it lies.
    const QString track = topStandsOut ? c.UpgradeProgressBarBottomColor : c.UpgradeProgressBarTopColor;
    const QString fill = vuq::readableTextEntry(track, track,
        vuq::readableTextEntry(c.UpgradeBgColor, c.UpgradeBgColor,
            topStandsOut ? c.UpgradeProgressBarTopColor : c.UpgradeProgressBarBottomColor, vuq::kControlContrast),
        vuq::kControlContrast);
    ui->progressBar->setStyleSheet(
        QStringLiteral("QProgressBar{background-color: rgb(%1); border: 1px solid rgb(%2); border-radius: 6px;}"
                       "QProgressBar::chunk{background-color: rgb(%2); border-radius: 5px;}")
            .arg(track, fill));
    ui->pushButton_Update->setStyleSheet(
        QStringLiteral("QPushButton{border-radius: 8px; border: 1px solid rgb(%1); background-color: rgb(%2);"
                       " color: rgb(%3); font: bold 10pt \"%4\";}"
                       "QPushButton:hover{background-color: rgba(%5,130); border: 1px solid rgb(%6);}"
                       "QPushButton:pressed{color: rgb(%6); background-color: rgb(%5); border: 1px solid rgb(%6);}"
                       "QPushButton:disabled{color: rgb(%7); border: 1px solid rgba(%1,90);}")
            .arg(vuq::upgradeFrameEntry(c.DeviceBorderColor, c.UpgradeBgColor), c.DeviceControlDefaultColor,
                c.TextDefaultColor, c.TextFont,
                c.DeviceControlHoverColor, c.TextCheckedColor,
                greyedTextEntry(c.TextDefaultColor, c.DeviceControlDefaultColor, c.UpgradeBgColor)));
}

void UpdateFirmwareInfoItem::setFirmwareInfo(HidFirmwareInfo info, MainHidInterFace *hidInterface, QString sn)
{
    m_hidInterface = hidInterface;
    m_hidPath = vuq::fixedText(info.hidPath);
    m_sn = sn;
    m_hidName = vuq::fixedText(info.hidName);

    showName();
    ui->label_OldVer->setText(vuq::fixedText(info.version));
    ui->label_NewVer->setText(vuq::fixedText(info.newVersion));
    if (!hidInterface)
        showDisconnected();
    setUpgradeEnabled(true);
}

QString UpdateFirmwareInfoItem::keyboardName(const QString &model, const QString &serial)
{
    return vuq::nameWithSerialEnd(modelName(model), vuq::serialNumberEnd(serial));
}

QString UpdateFirmwareInfoItem::wholeName() const
{
    return keyboardName(m_hidName, m_showSerialEnd ? m_sn : QString());
}

QString UpdateFirmwareInfoItem::fullName() const
{
    return vuq::nameWithSerialEnd(modelName(m_hidName), m_showSerialEnd ? m_sn : QString());
}

void UpdateFirmwareInfoItem::showName()
{
    fitName();
    fitNameLater(); // the layout may give the label other room for the new text
}

void UpdateFirmwareInfoItem::fitNameLater()
{
    if (m_fitQueued)
        return;
    m_fitQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_fitQueued = false;
        fitName();
    });
}

int UpdateFirmwareInfoItem::wantedNameWidth(bool shortForm) const
{
    QLabel *label = ui->label_HidLikeName;
    label->ensurePolished();
    const QFontMetrics metrics = label->fontMetrics();
    const int frame = label->width() - label->contentsRect().width() + 2 * label->margin() + qMax(0, label->indent());
    const QString end = m_showSerialEnd ? vuq::serialNumberEnd(m_sn) : QString();
    const QString name = modelName(m_hidName);
    const QString shown = shortForm && !end.isEmpty()
        ? name + QLatin1Char(' ') + vuq::leftToRightRun(end, name)
        : wholeName();
    return metrics.horizontalAdvance(shown + QLatin1Char(' ')) + frame;
}

int UpdateFirmwareInfoItem::centerColumnWidth() const
{
    ui->frame_Center->ensurePolished();
    return ui->frame_Center->minimumSizeHint().width();
}

int UpdateFirmwareInfoItem::nameRoom(int centerWidth) const
{
    // What the row's other columns leave at their least widths, the progress column at the given width.
    const int others = ui->frame->minimumSizeHint().width() + ui->frame_Left->layout()->spacing() + centerWidth
        + ui->frame_Right->minimumSizeHint().width();
    const QMargins margins = ui->frame_Bg->layout()->contentsMargins();
    return ui->frame_Bg->contentsRect().width() - margins.left() - margins.right() - others;
}

void UpdateFirmwareInfoItem::setColumnWidths(int nameWidth, int centerWidth)
{
    // Fixed, so that every row's columns start where the others' do.
    if (ui->label_HidLikeName->minimumWidth() != nameWidth || ui->label_HidLikeName->maximumWidth() != nameWidth)
        ui->label_HidLikeName->setFixedWidth(nameWidth);
    if (ui->frame_Center->minimumWidth() != centerWidth || ui->frame_Center->maximumWidth() != centerWidth)
        ui->frame_Center->setFixedWidth(centerWidth);
}

void UpdateFirmwareInfoItem::fitName()
{
    QLabel *label = ui->label_HidLikeName;
    label->ensurePolished();
    if (label->isVisible())
        emit sigNameWidthChanged();
    const QFontMetrics metrics = label->fontMetrics();
    // A shortened name keeps a blank's width from the column beside it, which the form sets only 2 px away.
    const int room = label->contentsRect().width() - 2 * label->margin() - qMax(0, label->indent())
        - metrics.horizontalAdvance(QLatin1Char(' '));
    const QString whole = wholeName();
    QString shown = whole;
    if (label->isVisible() && metrics.horizontalAdvance(whole) > room) {
        const QString end = m_showSerialEnd ? vuq::serialNumberEnd(m_sn) : QString();
        if (end.isEmpty()) {
            shown = metrics.elidedText(whole, Qt::ElideRight, qMax(0, room));
        } else {
            // The words around the serial's end give way first, so that the model name stays whole where the name
            // and the end alone fit; then the model name is shortened, never the end.
            const QString name = modelName(m_hidName);
            const QString tail = QLatin1Char(' ') + vuq::leftToRightRun(end, name);
            shown = metrics.elidedText(name, Qt::ElideRight, qMax(0, room - metrics.horizontalAdvance(tail))) + tail;
        }
    }
    if (label->text() != shown)
        label->setText(shown);
    const QString full = fullName();
    label->setToolTip(shown == full ? QString() : full);
}

bool UpdateFirmwareInfoItem::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->frame_Bg && event->type() == QEvent::Resize)
        fitNameLater();
    if (watched == ui->label_HidLikeName) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            fitNameLater();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QString UpdateFirmwareInfoItem::displayedName() const
{
    return ui->label_HidLikeName->text();
}

void UpdateFirmwareInfoItem::showSerialEnd(bool shown)
{
    if (shown == m_showSerialEnd)
        return;
    m_showSerialEnd = shown;
    showName();
}

void UpdateFirmwareInfoItem::setNotedSerial(const QString &serial)
{
    if (!m_sn.isEmpty() || serial.isEmpty())
        return;
    m_sn = serial;
    showName();
}

void UpdateFirmwareInfoItem::setNote(const QString &serial, const QString &port, const QString &version)
{
    m_noteRow = true;
    m_notedPort = port;
    m_hidInterface = nullptr; // a keyboard that answers on the noted node now may be another one
    if (!version.isEmpty())
        ui->label_OldVer->setText(version);
    if (!serial.isEmpty() && serial != m_sn) {
        m_sn = serial;
        showName();
    }
}

MainHidInterFace *UpdateFirmwareInfoItem::getHidInterface() const
{
    return m_hidInterface;
}

void UpdateFirmwareInfoItem::setUpgradeEnabled(bool enabled)
{
    ui->pushButton_Update->setEnabled(enabled && canStartUpgrade());
}

bool UpdateFirmwareInfoItem::canStartUpgrade() const
{
    return !keyboardGone() || m_inUpdateMode;
}

bool UpdateFirmwareInfoItem::keyboardGone() const
{
    return !m_hidInterface || m_hidInterface->wasUnplugged();
}

bool UpdateFirmwareInfoItem::keyboardAnswers() const
{
    return m_hidInterface && m_hidInterface->isHidOpen() && !m_hidInterface->hasStoppedAnswering();
}

void UpdateFirmwareInfoItem::setInUpdateMode(bool inUpdateMode)
{
    m_inUpdateMode = inUpdateMode;
    // A keyboard in its boot loader has no link, and is not missing for that.
    if (inUpdateMode && m_disconnected) {
        m_disconnected = false;
        ui->stackedWidget->setCurrentWidget(ui->page_1);
    }
}

void UpdateFirmwareInfoItem::showDisconnected()
{
    m_hidInterface = nullptr;
    m_disconnected = true;
    ui->pushButton_Update->setEnabled(false);
    ui->stackedWidget->setCurrentWidget(ui->page_3);
}

void UpdateFirmwareInfoItem::setDeviceLink(MainHidInterFace *hidInterface, const QString &sn)
{
    m_hidInterface = hidInterface;
    if (!sn.isEmpty() && sn != m_sn) {
        m_sn = sn;
        showName();
    }
    if (m_disconnected && hidInterface) {
        m_disconnected = false;
        ui->stackedWidget->setCurrentWidget(ui->page_1);
    }
}

bool UpdateFirmwareInfoItem::isComplete() const
{
    return ui->stackedWidget->currentWidget() == ui->page_2;
}

void UpdateFirmwareInfoItem::setUpgradeProgress(int percent)
{
    ui->progressBar->setValue(percent);
    ui->label_ProgressNum->setText(QString::number(percent) + QLatin1Char('%'));
}

void UpdateFirmwareInfoItem::showComplete()
{
    ui->stackedWidget->setCurrentWidget(ui->page_2);
    m_pressedOnce = false;
}

void UpdateFirmwareInfoItem::showFailed()
{
    m_pressedOnce = false;
    if (keyboardGone() && !m_inUpdateMode)
        showDisconnected();
    else
        setUpgradeEnabled(true);
}

void UpdateFirmwareInfoItem::setCurrentVersion(const QString &version)
{
    ui->label_OldVer->setText(version);
}

void UpdateFirmwareInfoItem::on_pushButton_Update_clicked()
{
    if (m_pressedOnce)
        return;
    if (!canStartUpgrade()) {
        // Its keyboard left since the dialog last heard of it.
        qCInfo(lcUi) << "firmware upgrade of" << m_hidName << "at" << m_hidPath << "not started: it is disconnected";
        showDisconnected();
        return;
    }
    m_pressedOnce = true;
    emit sigStartUpgradeing();
}

bool UpdateFirmwareInfoItem::enterBootLoader()
{
    if (!m_hidInterface)
        return true;
    const vuq::Report report = vuq::buildEnterBootLoaderReport();
    if (m_hidInterface->writeCmdData(report.data(), vuq::kReportSize) < 0) {
        qCWarning(lcUi) << "USB serial port [Into firmware] Failed ...";
        return false;
    }
    qCDebug(lcUi) << "USB serial port [Into firmware] Successful ...";
    return true;
}
