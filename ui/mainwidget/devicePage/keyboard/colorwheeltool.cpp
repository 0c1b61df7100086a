// The lighting editor panel: construction, the device page's calls, reports, saving, OK and Cancel, swatches, theme.
#include "ui/mainwidget/devicePage/keyboard/colorwheeltool.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "data/xmlinterface.h"
#include "ui/mainwidget/devicePage/keyboard/colorwheeleffects.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardviewrules.h"
#include "ui/mainwidget/devicePage/keyboard/slidertoolarea.h"
#include "ui/mainwidget/devicePage/keyboard/svcolorarea.h"
#include "ui/widgets/readableonground.h"
#include "ui/widgets/themetemplate.h"
#include "ui_colorwheeltool.h"

#include <QButtonGroup>
#include <QEvent>
#include <QRegularExpression>
#include <QVariant>

namespace {

constexpr int GradientEditorWidth = 185;
constexpr int GradientEditorHeight = 65;
constexpr int SliderWidth = 165;
constexpr int SliderHeight = 55;
constexpr int InitialLevelMaximum = 4;
constexpr int InitialLevel = 3;
constexpr int NewSwatchActionStatus = 1;
constexpr int NewSwatchTransparency = 128;

const QColor GradientHandleColour(204, 0, 0, 255);
constexpr int GradientStopAlpha = 180;
const QColor GradientStopColours[] = { QColor(255, 255, 0), QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255),
    QColor(255, 0, 255), QColor(0, 255, 255) };

// Rules and declarations one after the other on one line, separated by tabs.
const char PanelStyle[] = "QLabel{\tcolor: rgb(%1);\tfont: bold 11pt \"%4\";}"
                          "\tQLineEdit{\tcolor: rgb(%1);\tfont: bold 8pt \"%4\";\tbackground-color: rgb(%2);"
                          "\tborder: 1px solid rgb(%1);}"
                          "\tQLineEdit:hover{\tborder: 1px solid rgb(%3);}"
                          "\tQLineEdit:pressed{\tborder: 1px solid rgb(%3);}";
const char OkCancelStyle[] = "QPushButton{\tborder-radius:8px;\tborder: 1px solid rgb(%1);\tbackground-color: rgb(%2);"
                             "\tcolor: rgb(%4);\tfont: bold 10pt \"%6\";}"
                             "\tQPushButton:hover{\tbackground-color: rgb(%3, 130);\tborder: 1px solid rgb(%5);}"
                             "\tQPushButton:pressed{\tcolor: rgb(%5);\tbackground-color: rgb(%3);"
                             "\tborder: 1px solid rgb(%5);}";

// The dynamic property in which a direction button keeps the style sheet its form gave it; each theme starts from it.
constexpr char FormStyleProperty[] = "vuqFormStyle";

// A direction button's style sheet: its form's pictures for the panel, and the chosen direction on a tile of the
// accent that stands out from the panel, with the picture at rest in the strokes that read on the tile.
QString directionButtonStyle(const QString &formStyle, const QString &panel, const QString &tile)
{
    // Matches the form's checked-state rule, written with one or two colons, so that it can be
    // removed; the rule built below takes its place.
    static const QRegularExpression formChosen(QStringLiteral("QPushButton::?checked\\s*\\{[^}]*\\}"));
    // Captures the picture path before "Sel.png" in the form's url(:/images/…Sel.png); the chosen
    // rule built below shows the "Def.png" picture of that same stem on the tile.
    static const QRegularExpression chosenPicture(QStringLiteral("url\\((:/images/[^)]*)Sel\\.png\\)"));
    const QString stem = chosenPicture.match(formStyle).captured(1);
    QString rest = formStyle;
    rest.remove(formChosen);
    const QString chosen = QStringLiteral(
        "QPushButton:checked{background-color: rgb(%1); border-radius: 4px; border-image: url(%2Def.png);}")
                               .arg(tile, stem);
    // Each part is adjusted for its own ground: the form's pictures for the panel colour, and the
    // chosen-state rule for the tile it sits on.
    return vuq::withRgbaForAlpha(vuq::picturesOnGround(rest, panel) + vuq::picturesOnGround(chosen, tile));
}

} // namespace

ColorWheelTool::ColorWheelTool(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_ColorWheelTool)
{
    // The form must be set up first, since the colour tools and button groups are placed in its
    // frames and layouts.
    ui->setupUi(this);
    createColourTools();
    createButtonGroups();
    // A row that an effect does not offer keeps its room, so that OK and Cancel stay in place from one effect to
    // the next.
    for (QFrame *row :
        { ui->frame_Color, ui->frame, ui->frame_4, ui->frame_2, ui->frame_SliderSpeed, ui->frame_Direction }) {
        QSizePolicy policy = row->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        row->setSizePolicy(policy);
    }

    ui->widget_BasicColor->setAreaType(1);
    connect(ui->widget_BasicColor, &BasicColorArea::colorItemSelcSignal, this, &ColorWheelTool::onColorItemSelcSignal);
    connect(ui->widget_BasicColor, &BasicColorArea::sigAddColor, this, &ColorWheelTool::onAddColor);
    connect(ui->widget_BasicColor, &BasicColorArea::sigDeleteColor, this, &ColorWheelTool::onDeleteColor);

    // Each field is watched so that a press records its value and gives it focus; see eventFilter.
    for (QLineEdit *field : { ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B }) {
        field->installEventFilter(this);
        field->clearFocus();
    }
    // The panel watches itself as well, so that a press anywhere else on it takes the focus off
    // the R/G/B fields.
    installEventFilter(this);

    emit sigInitColorOver();
    qCDebug(lcUi) << "------------------------------------------- [ ColorWheelTool Init OVER ] "
                     "-------------------------------------------------";
    // Kept for later styling; updateTheme refreshes it whenever the theme changes.
    m_checkedColor = DDataManager::getInstance()->getThemeColors().TextCheckedColor;
}

ColorWheelTool::~ColorWheelTool()
{
    // Only the form object is deleted here; the widgets it created are children of this panel, and
    // QWidget deletes them.
    delete ui;
}

void ColorWheelTool::createColourTools()
{
    m_svColorArea = new SVColorArea(ui->frame_Color);
    connect(m_svColorArea, &SVColorArea::svChangedSignal, this, &ColorWheelTool::onSvChangedSlot);
    connect(m_svColorArea, &SVColorArea::sigGetRGB, this, &ColorWheelTool::onGetRGB);
    connect(m_svColorArea, &SVColorArea::sigGetHexRGB, this, &ColorWheelTool::onGetHexRGB);
    connect(m_svColorArea, &SVColorArea::sigMoveingStatus, this, &ColorWheelTool::onMoveingStatus);
    connect(m_svColorArea, &SVColorArea::sigMouseIsPress, this, &ColorWheelTool::onSVColorAreaMouseIsPress);
    ui->horizontalLayout_9->addWidget(m_svColorArea);

    // Six stops, each pairing the one handle colour with a stop colour made partly transparent at
    // alpha 180.
    for (const QColor &stop : GradientStopColours) {
        QColor stopColour = stop;
        stopColour.setAlpha(GradientStopAlpha);
        m_colorBuildUpStops.append(vuq::StopPair(GradientHandleColour, stopColour));
    }
    // Its first gradient report, made by setStops, reaches nobody yet.
    m_colorBuildUpToolArea = new ColorBuildUpToolArea(ui->frame_colorBuildUp);
    m_colorBuildUpToolArea->setFixedSize(GradientEditorWidth, GradientEditorHeight);
    m_colorBuildUpToolArea->setStops(m_colorBuildUpStops, m_colorBuildUpStops.size());
    // A gradient report goes out as sigSendUpdataColorBuildUp and also reaches
    // onUpdataColorBuildUp, which does nothing with it.
    connect(m_colorBuildUpToolArea, &ColorBuildUpToolArea::sigUpdataColorBuildUp, this,
        &ColorWheelTool::sigSendUpdataColorBuildUp);
    connect(m_colorBuildUpToolArea, &ColorBuildUpToolArea::sigUpdataColorBuildUp, this,
        &ColorWheelTool::onUpdataColorBuildUp);
    ui->horizontalLayout->addWidget(m_colorBuildUpToolArea);
    // The gradient editor starts hidden.
    ui->frame_colorBuildUp->hide();

    m_brightnessSlider = addLevelSlider(ui->frame_SliderBrightness, ui->horizontalLayout_5);
    connect(
        m_brightnessSlider, &SliderToolArea::sigValueChanged, this, &ColorWheelTool::onBrightnessSliderValueChanged);
    m_speedSlider = addLevelSlider(ui->frame_SliderSpeed, ui->horizontalLayout_4);
    connect(m_speedSlider, &SliderToolArea::sigValueChanged, this, &ColorWheelTool::onSpeedSliderValueChanged);
    // Also called again by retranslateSliders, because these texts are not part of the form.
    setSliderTexts();
}

SliderToolArea *ColorWheelTool::addLevelSlider(QFrame *frame, QLayout *layout)
{
    auto *slider = new SliderToolArea(frame);
    slider->setFixedSize(SliderWidth, SliderHeight);
    // The slider runs from 0 to 4 at level 3 until setLedSelMode gives it the current target's
    // range.
    slider->setMaximum(InitialLevelMaximum);
    slider->setValue(InitialLevel);
    layout->addWidget(slider);
    return slider;
}

void ColorWheelTool::setSliderTexts()
{
    m_brightnessSlider->setTexts(tr("Brightness"), tr("Dark"), tr("Bright"));
    m_speedSlider->setTexts(tr("Speed"), tr("Slow"), tr("Fast"));
}

void ColorWheelTool::createButtonGroups()
{
    // Button ids equal the vuq::LedDirection values. idClicked therefore passes the direction
    // straight to onCurIndexChanged_LedDirection, and button(id) finds the button for a stored
    // direction.
    m_directionGroup = new QButtonGroup(this);
    const std::pair<QPushButton *, int> directions[] = {
        { ui->pushButton_Right, vuq::DirectionRight },
        { ui->pushButton_Left, vuq::DirectionLeft },
        { ui->pushButton_Up, vuq::DirectionUp },
        { ui->pushButton_Down, vuq::DirectionDown },
        { ui->pushButton_Dispersion, vuq::DirectionDispersion },
        { ui->pushButton_Gather, vuq::DirectionGather },
        { ui->pushButton_CW, vuq::DirectionClockwise },
        { ui->pushButton_UnCW, vuq::DirectionAnticlockwise },
    };
    for (const auto &[button, id] : directions) {
        m_directionGroup->addButton(button, id);
        // The form's own style sheet is kept so that each updateTheme rebuilds from it, rather
        // than from a sheet an earlier theme has already changed.
        button->setProperty(FormStyleProperty, button->styleSheet());
    }
    connect(m_directionGroup, &QButtonGroup::idClicked, this, &ColorWheelTool::onCurIndexChanged_LedDirection);
    // Only the look: the edited direction stays 0 until a setting is loaded.
    ui->pushButton_Left->setChecked(true);

    // Id 0 is the before-colour button and id 1 the after-colour button;
    // onCurIndexChanged_LedBeforeOrAfterColor receives that id.
    m_colourGroup = new QButtonGroup(this);
    m_colourGroup->addButton(ui->pushButton_beforeColor, 0);
    m_colourGroup->addButton(ui->pushButton_afterColor, 1);
    connect(m_colourGroup, &QButtonGroup::idClicked, this, &ColorWheelTool::onCurIndexChanged_LedBeforeOrAfterColor);
    // Matches the initial m_beforeOrAfterColor of 0.
    ui->pushButton_beforeColor->setChecked(true);
}

// ---- the device page's calls ------------------------------------------------------------------

void ColorWheelTool::setDeviceType(int deviceType)
{
    // targetMaxima uses this to choose between the keyboard ranges and the mouse zone ranges.
    m_deviceType = deviceType;
}

void ColorWheelTool::setSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    qCDebug(lcUi) << "-------------------- *** setSpeedAndBrightnessMaxNum [Keyboard] *** -------------------";
    // Key-area range, read by targetMaxima when the target is KeyAreaTarget.
    keyboardSpeedMax = speedMax;
    keyboardBrightnessMax = brightnessMax;
}

void ColorWheelTool::setSideLightSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    qCDebug(lcUi) << "-------------------- *** setSideLightSpeedAndBrightnessMaxNum [Side] *** -------------------";
    sideSpeedMax = speedMax;
    sideBrightnessMax = brightnessMax;
    // Sends the key-area values as they stand. They are 0 unless setSpeedAndBrightnessMaxNum ran
    // first, which is why the header gives that call order.
    emit sigSendKeyboardAndSideLightSpeedAndBrightness(
        keyboardSpeedMax, keyboardBrightnessMax, sideSpeedMax, sideBrightnessMax);
}

void ColorWheelTool::setMouseAroundSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    // Range of mouse zone 0 in targetMaxima; the scroll and logo setters below fill zones 1 and 2.
    mouseAroundSpeedMax = speedMax;
    mouseAroundBrightnessMax = brightnessMax;
}

void ColorWheelTool::setMouseScrollSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    mouseScrollSpeedMax = speedMax;
    mouseScrollBrightnessMax = brightnessMax;
}

void ColorWheelTool::setMouseLogoSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    mouseLogoSpeedMax = speedMax;
    mouseLogoBrightnessMax = brightnessMax;
}

void ColorWheelTool::setDeviceInfo(const char *profilePath, xmlInterface *xml, int profileIndex)
{
    // A null path is kept as an empty path.
    m_profilePath = QByteArray(profilePath ? profilePath : "");
    m_xmlInterface = xml;
    m_profileIndex = profileIndex;
    // Every new profile starts on target 0: the key area, or the first mouse zone.
    m_ledSelMode = 0;
    for (QLineEdit *field : { ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B })
        field->clearFocus();
    // Focus moves to the before-colour button so that no R/G/B field keeps it from the previous
    // profile.
    ui->pushButton_beforeColor->setFocus();

    // The previous profile's swatches are cleared even when there is no store, so they never carry
    // over.
    ui->widget_BasicColor->clearCustomColors();
    if (!m_xmlInterface)
        return;
    QList<CustomColorInfo> swatches;
    // The store takes the profile as its index written in decimal text; see profileText.
    m_xmlInterface->getCustomColorList(m_profilePath.constData(), profileText().constData(), swatches);
    for (const CustomColorInfo &swatch : swatches)
        ui->widget_BasicColor->addCustomColor(swatch.index, swatch.colorR, swatch.colorG, swatch.colorB);
}

void ColorWheelTool::setSideLightSelected(bool selected)
{
    // Read by onLightConfigChanged: while this is false on a keyboard, reports about the side
    // strip are dropped.
    m_sideLightSelected = selected;
}

void ColorWheelTool::setLedSelMode(int target, int ledType, int ledOpenOrClose)
{
    m_ledSelMode = target;
    m_ledType = ledType;
    m_lightOpenOrClose = ledOpenOrClose;
    // A target the device type lacks returns here, with only the three values set; the sliders
    // keep their old range and nothing is loaded.
    const std::optional<Maxima> maxima = targetMaxima();
    if (!maxima)
        return;

    // The sliders take the target's range without reporting; their slots still follow.
    m_reportChanges = false;
    m_speedSlider->setMaximum(maxima->speed);
    // Both sliders start one below the top, brought into range. For example, a maximum of 4 gives
    // 3; a maximum of 0 gives clampLevel(-1, 0), which is 0.
    m_speedSlider->setValue(vuq::clampLevel(maxima->speed - 1, maxima->speed));
    m_brightnessSlider->setMaximum(maxima->brightness);
    m_brightnessSlider->setValue(vuq::clampLevel(maxima->brightness - 1, maxima->brightness));
    // m_reportChanges starts out false, so no report goes anywhere until the first setLedSelMode
    // for a real target.
    m_reportChanges = true;

    // Loading runs after the ranges are set, so the stored levels are shown within the new range.
    loadLightConfig(target);
}

void ColorWheelTool::selectLightType(int ledType, int ledOpenOrClose)
{
    m_ledType = ledType;
    m_lightOpenOrClose = ledOpenOrClose;
    // Only the value is reset to the before colour; the colour button group is not touched here.
    m_beforeOrAfterColor = 0;

    // With no store, the effect is simply loaded. With a store, a missing item is first created
    // from the defaults.
    if (m_xmlInterface
        && !m_xmlInterface->isLightItemExist(
            m_profilePath.constData(), profileText().constData(), m_ledSelMode, ledType)) {
        colorInfoData record = vuq::defaultLightRecord(m_deviceType, m_ledSelMode, ledType);
        if (const std::optional<Maxima> maxima = targetMaxima()) {
            // The defaults start at DefaultLevel and are pulled into range here. For example, a
            // brightness maximum of 2 turns level 3 into 2; a target without maxima keeps 3.
            record.ledBrightness = vuq::clampLevel(record.ledBrightness, maxima->brightness);
            record.ledSpeed = vuq::clampLevel(record.ledSpeed, maxima->speed);
        }
        if (!m_xmlInterface->addLightItem(m_profilePath.constData(), profileText().constData(), record))
            qCWarning(lcUi) << "could not store the new light setting" << m_ledSelMode << ledType << "in"
                            << m_profilePath;
    }
    loadLightConfig(m_ledSelMode);
}

colorInfoData ColorWheelTool::getColorInfoData() const
{
    // The mirror set by the last report, save or setColorInfoData. It can differ from the controls
    // if they changed while reports were dropped.
    return m_lightConfig;
}

void ColorWheelTool::setColorInfoData(const colorInfoData &record)
{
    m_lightConfig = record;
    // The on/off value is copied as well, so the next editedRecord carries it; every other edited
    // value stays as it was.
    m_ledOpenOrClose = record.ledOpenOrClose;
}

void ColorWheelTool::clearCustomColors()
{
    // Only the swatch widget is cleared; the swatches stored in the profile stay.
    ui->widget_BasicColor->clearCustomColors();
}

void ColorWheelTool::retranslateSliders()
{
    // retranslateUi resets the form's own texts only, so the slider texts are set again after it.
    ui->retranslateUi(this);
    setSliderTexts();
}

void ColorWheelTool::updateTheme()
{
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    m_checkedColor = theme.TextCheckedColor;
    m_svColorArea->setAccentColor(vuq::opaqueThemeColor(theme.TextCheckedColor));
    // The colour buttons are restyled with the colours currently being edited, so their look
    // follows the new theme.
    styleColourButton(ui->pushButton_beforeColor, m_ledModeR, m_ledModeG, m_ledModeB);
    styleColourButton(ui->pushButton_afterColor, m_ledBgR, m_ledBgG, m_ledBgB);

    // PanelStyle arguments in order: %1 text, %2 panel background, %3 accent, %4 font.
    setStyleSheet(vuq::withRgbaForAlpha(
        QString::fromLatin1(PanelStyle)
            .arg(theme.TextDefaultColor, theme.DeviceRightBgColor, theme.TextCheckedColor, theme.TextFont)));
    // OkCancelStyle arguments in order: %1 border drawn on the panel, %2 control, %3 hover, %4
    // text, %5 accent, %6 font.
    ui->frame_5->setStyleSheet(vuq::withRgbaForAlpha(
        QString::fromLatin1(OkCancelStyle)
            .arg(vuq::frameOnGround(theme.DeviceBorderColor, theme.DeviceRightBgColor),
                theme.DeviceControlDefaultColor, theme.DeviceControlHoverColor, theme.TextDefaultColor,
                theme.TextCheckedColor, theme.TextFont)));
    // The direction and add-colour buttons are pictures: dark strokes where the panel is light.
    const QString chosenTile = vuq::readableTextEntry(
        theme.DeviceRightBgColor, theme.MainWidgetBgColor, theme.TextCheckedColor, vuq::kControlContrast);
    for (QAbstractButton *button : m_directionGroup->buttons()) {
        button->setStyleSheet(
            directionButtonStyle(button->property(FormStyleProperty).toString(), theme.DeviceRightBgColor, chosenTile));
        // The chosen arrow keeps the strokes that read on its tile when the page takes the set for the panel.
        vuq::keepPicturesPerState(button);
    }
    // Unlike the direction buttons, this restyle starts from the swatch area's current sheet.
    ui->widget_BasicColor->setStyleSheet(
        vuq::picturesOnGround(ui->widget_BasicColor->styleSheet(), theme.DeviceRightBgColor));
    const QColor sliderText = vuq::opaqueThemeColor(theme.DeviceColorToolSliderTextColor);
    for (SliderToolArea *slider : { m_brightnessSlider, m_speedSlider })
        slider->setThemeColors(sliderText.red(), sliderText.green(), sliderText.blue(),
            theme.DeviceColorToolSliderTopColor, SliderToolArea::filledColorOnPanel(theme), theme.TextFont);
}

// ---- reports, saving, OK and Cancel -------------------------------------------------------------

std::optional<ColorWheelTool::Maxima> ColorWheelTool::targetMaxima() const
{
    // Keyboard: target 0 is the key area and 1 the side strip. Mouse: zones 0, 1 and 2 are around,
    // scroll and logo. Anything else, including the initial target of -1 or another device type,
    // gives no range.
    if (m_deviceType == vuq::kDeviceTypeKeyboard) {
        if (m_ledSelMode == vuq::KeyAreaTarget)
            return Maxima { keyboardSpeedMax, keyboardBrightnessMax };
        if (m_ledSelMode == vuq::SideStripTarget)
            return Maxima { sideSpeedMax, sideBrightnessMax };
    } else if (m_deviceType == vuq::kDeviceTypeMouse) {
        switch (m_ledSelMode) {
        case 0:
            return Maxima { mouseAroundSpeedMax, mouseAroundBrightnessMax };
        case 1:
            return Maxima { mouseScrollSpeedMax, mouseScrollBrightnessMax };
        case 2:
            return Maxima { mouseLogoSpeedMax, mouseLogoBrightnessMax };
        default:
            break;
        }
    }
    return std::nullopt;
}

QByteArray ColorWheelTool::profileText() const
{
    // For example, profile index 1 gives "1", the form that every store call here takes.
    return QByteArray::number(m_profileIndex);
}

colorInfoData ColorWheelTool::editedRecord() const
{
    // Built from the edited values, not from the controls, so readFullColorBox must run first; the
    // order follows colorInfoData's member order.
    return colorInfoData { m_ledSelMode, m_ledType, m_ledBrightness, m_ledSpeed, m_ledModeR, m_ledModeG, m_ledModeB,
        m_ledBgR, m_ledBgG, m_ledBgB, m_ledDirection, m_ledModeType, m_ledOpenOrClose, m_ledUpdate };
}

void ColorWheelTool::readFullColorBox()
{
    // Checked gives 1 and unchecked 0, the value stored as ledModeType.
    m_ledModeType = ui->checkBox_FullColorMode->isChecked() ? 1 : 0;
}

void ColorWheelTool::onLightConfigChanged(vuq::LightConfigChange change)
{
    if (!m_reportChanges)
        return;
    // The side strip is loaded in the background while the key area is the chosen target.
    if (m_deviceType == vuq::kDeviceTypeKeyboard && !m_sideLightSelected && m_ledSelMode == vuq::SideStripTarget)
        return;
    // A gesture on the wheel is reported once, at its release.
    if (m_svMousePressed)
        return;

    // The record is mirrored and the page told before the store checks. While a stored setting
    // loads, the page still hears each change.
    readFullColorBox();
    m_lightConfig = editedRecord();
    emit sigLightConfigHaveChanged(change, m_ledSelMode);

    // With no store, or while a stored setting is loading, nothing is written back.
    if (!m_xmlInterface || m_loadingStored)
        return;
    // Inside a colour action the write waits; the outermost ColourAction writes it once at its
    // end.
    if (m_colourActionDepth > 0) {
        m_writePending = true;
        return;
    }
    writeThrough();
}

ColorWheelTool::ColourAction::ColourAction(ColorWheelTool &tool)
    : m_tool(tool)
{
    // Actions may nest; the depth counts how many are alive.
    ++m_tool.m_colourActionDepth;
}

ColorWheelTool::ColourAction::~ColourAction()
{
    // The depth is lowered first. Only the outermost action, and only after at least one deferred
    // report, goes on to write.
    if (--m_tool.m_colourActionDepth > 0 || !m_tool.m_writePending)
        return;
    m_tool.m_writePending = false;
    // This writes m_lightConfig, which holds the last report's record. m_writePending is only set
    // after the store check, so a store is present here.
    m_tool.writeThrough();
}

void ColorWheelTool::writeThrough()
{
    const QByteArray profile = profileText();
    // An existing item is rewritten; a missing one is only logged. OK creates it through
    // saveLightConfig.
    if (m_xmlInterface->isLightItemExist(m_profilePath.constData(), profile.constData(), m_ledSelMode, m_ledType)) {
        qCDebug(lcUi) << "------------------- isHave == true ------------------ m_ledSelMode" << m_ledSelMode
                      << " m_ledType:" << m_ledType;
        if (!m_xmlInterface->setLightItem(
                m_profilePath.constData(), profile.constData(), m_ledSelMode, m_ledType, m_lightConfig))
            qCWarning(lcUi) << "could not write the light setting" << m_ledSelMode << m_ledType << "to"
                            << m_profilePath;
    } else {
        qCDebug(lcUi) << "------------------- isHave == false ------------------ m_ledType:" << m_ledType;
    }
}

bool ColorWheelTool::saveLightConfig()
{
    readFullColorBox();
    // The mirror is refreshed even when nothing can be stored, so getColorInfoData matches what OK
    // sends.
    m_lightConfig = editedRecord();
    if (!m_xmlInterface) {
        qCWarning(lcUi) << "light setting not saved: no profile yet";
        return false;
    }
    const QByteArray profile = profileText();
    const bool saved
        = m_xmlInterface->isLightItemExist(m_profilePath.constData(), profile.constData(), m_ledSelMode, m_ledType)
        ? m_xmlInterface->setLightItem(
            m_profilePath.constData(), profile.constData(), m_ledSelMode, m_ledType, m_lightConfig)
        : m_xmlInterface->addLightItem(m_profilePath.constData(), profile.constData(), m_lightConfig);
    if (!saved) {
        qCWarning(lcUi) << "could not save the light setting" << m_ledSelMode << m_ledType << "to" << m_profilePath;
        return false;
    }
    qCDebug(lcUi) << "------------------- Light Config Save OK ------------------";
    return true;
}

void ColorWheelTool::triggerOk()
{
    // Runs exactly as a click on OK would.
    on_pushButton_OK_clicked();
}

void ColorWheelTool::on_pushButton_OK_clicked()
{
    // The setting goes to the device whatever the save's outcome; only the final signal reflects
    // that outcome.
    const bool saved = saveLightConfig();
    // A mouse sends its zone. On a keyboard, target 0 is the key area and any other target counts
    // as the side strip.
    if (m_deviceType == vuq::kDeviceTypeMouse) {
        emit sigSendSetMouseColorData(m_ledSelMode);
    } else if (m_ledSelMode == vuq::KeyAreaTarget) {
        emit sigSendSetKeyboardColorData();
    } else {
        emit sigSendSetSideColorData();
    }
    // Makes the saved effect the target's selected one. Without a store this is false, so the
    // failure signal follows.
    const bool selected = m_xmlInterface
        && m_xmlInterface->setLightUsingIndex(
            m_profilePath.constData(), profileText().constData(), m_ledSelMode, m_lightConfig.ledType);
    if (!selected)
        qCWarning(lcUi) << "could not select effect" << m_lightConfig.ledType << "of light target" << m_ledSelMode;
    // The success toast follows only a stored setting; the device has it either way.
    if (saved && selected)
        emit sigSetLightEffectSuccessful();
    else
        emit sigSetLightEffectFailed();
}

void ColorWheelTool::on_pushButton_Cancel_clicked()
{
    qCDebug(lcUi) << "------------------- Cancel ------------------";
    // Only the target is reported; the panel's edited values stay as they are.
    emit sigLightCancelSettings(m_ledSelMode);
}

// ---- swatches -------------------------------------------------------------------------------------

void ColorWheelTool::onAddColor(int addIndex)
{
    // A new swatch takes its colour from the R/G/B fields.
    const int r = fieldNumber(ui->lineEdit_R);
    const int g = fieldNumber(ui->lineEdit_G);
    const int b = fieldNumber(ui->lineEdit_B);
    // The widget gets the swatch first. Without a store it exists only there until the next
    // setDeviceInfo clears it.
    ui->widget_BasicColor->addCustomColor(addIndex, r, g, b);
    if (!m_xmlInterface)
        return;
    const CustomColorInfo swatch { addIndex, NewSwatchActionStatus, r, g, b, NewSwatchTransparency };
    if (!m_xmlInterface->addCustomColor(m_profilePath.constData(), profileText().constData(), swatch))
        qCWarning(lcUi) << "could not store the colour swatch of slot" << addIndex << "in" << m_profilePath;
}

void ColorWheelTool::onDeleteColor(int delIndex)
{
    // The store identifies the swatch by its slot number written as decimal text.
    if (m_xmlInterface
        && !m_xmlInterface->deleteCustomColor(
            m_profilePath.constData(), profileText().constData(), QByteArray::number(delIndex).constData()))
        qCWarning(lcUi) << "could not delete the colour swatch of slot" << delIndex << "from" << m_profilePath;
}

// ---- small slots -----------------------------------------------------------------------------------

void ColorWheelTool::onSvChangedSlot(int, int, int) { }

void ColorWheelTool::onGetHexRGB(QString) { }

void ColorWheelTool::onUpdataColorBuildUp(QList<double>, QList<QColor>) { }

void ColorWheelTool::onBrightnessSliderValueChanged(int valueBrightness)
{
    qCDebug(lcUi) << "------------------------------------valueBrightness:" << valueBrightness;
    // Stored before the report, because editedRecord reads it.
    m_ledBrightness = valueBrightness;
    onLightConfigChanged(vuq::BrightnessChanged);
}

void ColorWheelTool::onSpeedSliderValueChanged(int valueSpeed)
{
    qCDebug(lcUi) << "------------------------------------valueSpeed:" << valueSpeed;
    m_ledSpeed = valueSpeed;
    onLightConfigChanged(vuq::SpeedChanged);
}

void ColorWheelTool::on_checkBox_FullColorMode_clicked()
{
    // m_ledModeType follows the box even when onLightConfigChanged then drops the report.
    readFullColorBox();
    onLightConfigChanged(vuq::FullColourChanged);
}

void ColorWheelTool::onCurIndexChanged_LedDirection(int selIndex)
{
    qCDebug(lcUi) << "----------------selIndex:" << selIndex;
    // Set before the report, since editedRecord reads it.
    m_ledDirection = selIndex;
    for (QAbstractButton *button : m_directionGroup->buttons())
        button->setChecked(false);
    // An id with no button, such as NoDirection, makes button() return null, and then this call
    // checks no button.
    if (QAbstractButton *chosen = m_directionGroup->button(selIndex))
        chosen->setChecked(true);
    onLightConfigChanged(vuq::DirectionChanged);
}

bool ColorWheelTool::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == this) {
            for (QLineEdit *field : { ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B })
                field->clearFocus();
        } else if (auto *field = qobject_cast<QLineEdit *>(watched)) {
            // The field's value before editing is kept in m_lastRgbEditValue.
            m_lastRgbEditValue = fieldNumber(field);
            field->setFocus();
        }
    }
    // The press is always passed on, so the fields and the panel still receive it.
    return QWidget::eventFilter(watched, event);
}
