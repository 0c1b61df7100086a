// The mouse's performance panel: report rate, profile reset and the desktop's mouse settings.
#include "ui/mainwidget/devicePage/mouse/dmouseperformanceview.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "data/themecolors.h"
#include "ui/mainwidget/devicePage/desktopsettings.h"
#include "ui/widgets/readableonground.h"
#include "ui/widgets/stylesheeturl.h"
#include "ui/widgets/themetemplate.h"

#include "ui_dmouseperformanceview.h"

namespace {

// The view's frames only group: no outline of the page around it reaches them.
constexpr char kViewStyle[] = "QFrame{border: none;}QLabel{color: rgb(%1); font: bold 10pt \"%2\";}";
// Fills %1 with the theme's border colour and %2 with the panel background; the #frame selector
// keeps these rounded corners off every other frame of the view.
constexpr char kFrameStyle[]
    = "QFrame#frame{border-radius: 8px; border: 0px solid rgb(%1); background-color: rgb(%2);}";
// The only border here is a one-pixel line on the right in %1, which splits this column from the
// next; the id selector leaves every other frame borderless, as kViewStyle sets them.
constexpr char kColumnStyle[] = "QFrame#frame_4{border: none; border-right: 1px solid rgb(%1);}";
// The part right of the handle is outlined in the filled part's colour (%2), which stands out from the panel.
constexpr char kSliderStyle[]
    = "QSlider::add-page:Horizontal{background-color: rgb(%1); height: 8px; border-radius: 4px;"
      " border: 1px solid rgb(%2);}"
      "QSlider::sub-page:Horizontal{background-color: rgb(%2); height: 8px; border-radius: 4px;}"
      "QSlider::groove:Horizontal{background: transparent; height: 8px; border-radius: 4px;}"
      "QSlider::handle:Horizontal{width: 20px; height: 16px; margin: -8px 0px; border-image: %3;}";

} // namespace

// setupUi must run before anything reaches through ui, because it creates every widget the later
// lines address.
DMousePerformanceView::DMousePerformanceView(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMousePerformanceView)
{
    ui->setupUi(this);
    setFixedSize(kViewWidth, kViewHeight);
    // frame_3 is built by the form but hidden here, and nothing in this file shows it again.
    ui->frame_3->hide();
    ui->horizontalSlider_RateReturn->setOrientation(Qt::Horizontal);
    ui->horizontalSlider_RateReturn->setMinimum(0);
    // A page step of 1 makes a click on the groove move one rate index, not jump several.
    ui->horizontalSlider_RateReturn->setPageStep(1);
    // valueChanged fires on a user's drag and also on setRateReturnIndex, so a move made in code
    // is reported exactly like a user's.
    connect(ui->horizontalSlider_RateReturn, &QSlider::valueChanged, this, &DMousePerformanceView::onValueChanged);
    connect(ui->horizontalSlider_RateReturn, &QSlider::sliderPressed, this, &DMousePerformanceView::onSliderPressed);
    connect(ui->horizontalSlider_RateReturn, &QSlider::sliderReleased, this, &DMousePerformanceView::onSliderReleased);
    // The theme is applied last, once the frames it styles by name exist.
    changAppTheme();
}

DMousePerformanceView::~DMousePerformanceView()
{
    // ui was allocated in the constructor and is owned here alone; the widgets it points to belong
    // to this widget and are freed through Qt's parent chain.
    delete ui;
}

void DMousePerformanceView::setRateReturnIndex(int index)
{
    // The slider keeps its range: an index outside it lands on the nearer end.
    ui->horizontalSlider_RateReturn->setValue(index);
}

int DMousePerformanceView::rateReturnIndex() const
{
    return ui->horizontalSlider_RateReturn->value();
}

// Only stored for profileIndex(); nothing in this view reads it, and it starts at 1.
void DMousePerformanceView::setProfileIndex(int index)
{
    m_profileIndex = index;
}

void DMousePerformanceView::updataAllUI()
{
    // retranslateUi re-sets only the form's texts; the notice texts are translated when they are
    // emitted.
    ui->retranslateUi(this);
}

void DMousePerformanceView::changAppTheme()
{
    // One theme snapshot feeds all five style sheets, so they cannot mix colours from two themes.
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    // This sheet sets the bold label font and colour and drops frame borders; the id-selector
    // sheets set below on child frames override it for their own frame.
    setStyleSheet(vuq::fillThemeTemplate(QLatin1String(kViewStyle), { theme.TextDefaultColor, theme.TextFont }));
    ui->frame->setStyleSheet(
        vuq::fillThemeTemplate(QLatin1String(kFrameStyle), { theme.DeviceBorderColor, theme.DeviceBottomBgColor }));
    ui->frame_4->setStyleSheet(
        vuq::fillThemeTemplate(QLatin1String(kColumnStyle), { theme.DeviceControlDefaultColor }));
    // %2, the filled part's colour, is chosen by vuq::readableTextEntry from the panel background,
    // the main background and the slider's bottom colour against vuq::kControlContrast; %3 is the
    // handle image as a style-sheet url.
    ui->frame_RateReturn->setStyleSheet(vuq::fillThemeTemplate(QLatin1String(kSliderStyle),
        { theme.DeviceColorToolSliderTopColor,
            vuq::readableTextEntry(theme.DeviceBottomBgColor, theme.MainWidgetBgColor,
                theme.DeviceColorToolSliderBottomColor, vuq::kControlContrast),
            vuq::styleSheetUrl(QStringLiteral(":/images/deviceLed/sliderDef.png")) }));
    // The shared rounded-button template takes its six values in this order: border, normal,
    // hover, text, checked text and font.
    ui->frame_5->setStyleSheet(vuq::fillThemeTemplate(QLatin1String(vuq::kRoundedButtonStyle),
        { theme.DeviceBorderColor, theme.DeviceControlDefaultColor, theme.DeviceControlHoverColor,
            theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont }));
}

void DMousePerformanceView::onValueChanged(int valueNum)
{
    // Emitted for every step while dragging and for moves made in code; the view keeps no copy of
    // the rate.
    emit sigCurIndexChanged_MouseRateNumIndex(valueNum);
    qCDebug(lcUi) << "-----------------------ui->horizontalSlider_RateReturn->value[Change]:" << valueNum;
}

void DMousePerformanceView::onSliderPressed()
{
    // Press and release only log; the rate itself is reported through valueChanged.
    qCDebug(lcUi) << "-----------------------ui->horizontalSlider_RateReturn->value[Press]:"
                  << ui->horizontalSlider_RateReturn->value();
}

void DMousePerformanceView::onSliderReleased()
{
    qCDebug(lcUi) << "-----------------------ui->horizontalSlider_RateReturn->value[Release]:"
                  << ui->horizontalSlider_RateReturn->value();
}

void DMousePerformanceView::on_pushButton_MouseProfileRestore_clicked()
{
    // The view resets nothing itself; whoever listens must do the reset.
    emit sigResetoreMouseCurrentProfile();
}

void DMousePerformanceView::on_pushButton_MouseProperties_clicked()
{
    // The command line comes from kMouseSettingsKey in the user INI, or kDefaultMouseSettings
    // while that key is unset.
    const vuq::DesktopSettingsStart start = vuq::startDesktopSettings(kMouseSettingsKey, kDefaultMouseSettings);
    // Only these two outcomes raise a notice; any other outcome stays silent.
    if (start.outcome == vuq::DesktopSettingsStart::NoCommand)
        emit sigShowNotice(tr("No mouse settings command is set"));
    else if (start.outcome == vuq::DesktopSettingsStart::NotStarted)
        emit sigShowNotice(tr("Mouse settings could not start: %1").arg(start.program));
}
