// The lighting editor panel: loading a target's stored setting and showing the controls its effect offers.
#include "ui/mainwidget/devicePage/keyboard/colorwheeltool.h"

#include "base/logging.h"
#include "data/devicefacts.h"
#include "data/xmlinterface.h"
#include "ui/mainwidget/devicePage/keyboard/colorwheeleffects.h"
#include "ui/mainwidget/devicePage/keyboard/slidertoolarea.h"
#include "ui_colorwheeltool.h"

#include <QButtonGroup>

#include <cstring>
#include <iterator>

namespace {

// The effect reported as selected when a target has no stored setting.
constexpr int FallbackEffect = vuq::effect::Wave;

} // namespace

void ColorWheelTool::loadLightConfig(int target)
{
    colorInfoData loaded;
    const bool found = m_xmlInterface
        && m_xmlInterface->getLightItem(
            m_profilePath.constData(), profileText().constData(), target, m_ledType, loaded);
    if (!found) {
        loadDefaultLightConfig();
        if (emitSelectedEffect(target, FallbackEffect))
            ui->frame_Direction->hide();
        return;
    }

    // The controls report what they take (the effect's default direction first, then the stored one, and the
    // colour), so that the preview follows; what they took is stored only where it differs from the file.
    m_loadingStored = true;
    if (m_deviceType == vuq::kDeviceTypeKeyboard)
        showKeyboardEffectControls(loaded.ledType);
    else if (m_deviceType == vuq::kDeviceTypeMouse)
        showMouseEffectControls(loaded.ledType);

    takeStoredSetting(target, loaded);

    emitSelectedEffect(target, loaded.ledType);
    ui->checkBox_FullColorMode->setChecked(loaded.ledModeType == 1);
    // The caller's on/off value, not the stored one.
    emit sigLightOpenOrCloseType(m_lightOpenOrClose);

    m_brightnessSlider->setValue(loaded.ledBrightness);
    m_speedSlider->setValue(loaded.ledSpeed);
    // After the per-effect step, so a stored direction always replaces the effect's default.
    if (m_deviceType == vuq::kDeviceTypeKeyboard)
        onCurIndexChanged_LedDirection(loaded.ledDirection);

    // The colour fields take the colour one channel at a time.
    showStoredColours(target, loaded);
    m_loadingStored = false;
    storeCorrectedSetting(target, loaded);
}

void ColorWheelTool::storeCorrectedSetting(int target, const colorInfoData &loaded)
{
    // A level beyond the target's range comes back from its slider at the range's end: the profile takes the
    // setting shown, once.
    if (!m_xmlInterface || std::memcmp(&m_lightConfig, &loaded, sizeof loaded) == 0)
        return;
    if (!m_xmlInterface->setLightItem(
            m_profilePath.constData(), profileText().constData(), target, loaded.ledType, m_lightConfig))
        qCWarning(lcUi) << "could not store the corrected light setting" << target << loaded.ledType << "in"
                        << m_profilePath;
}

void ColorWheelTool::takeStoredSetting(int target, const colorInfoData &loaded)
{
    m_lightConfig = loaded;
    m_ledSelMode = target;
    m_ledType = loaded.ledType;
    m_ledBrightness = loaded.ledBrightness;
    m_ledSpeed = loaded.ledSpeed;
    m_ledModeR = loaded.ledModeR;
    m_ledModeG = loaded.ledModeG;
    m_ledModeB = loaded.ledModeB;
    m_ledBgR = loaded.ledBgR;
    m_ledBgG = loaded.ledBgG;
    m_ledBgB = loaded.ledBgB;
    m_ledDirection = loaded.ledDirection;
    m_ledModeType = loaded.ledModeType;
    m_ledOpenOrClose = loaded.ledOpenOrClose;
    m_ledUpdate = loaded.ledUpdate;
}

void ColorWheelTool::showStoredColours(int target, const colorInfoData &loaded)
{
    m_wheelColor[0] = loaded.ledModeR;
    m_wheelColor[1] = loaded.ledModeG;
    m_wheelColor[2] = loaded.ledModeB;
    styleColourButton(ui->pushButton_beforeColor, loaded.ledModeR, loaded.ledModeG, loaded.ledModeB);
    styleColourButton(ui->pushButton_afterColor, loaded.ledBgR, loaded.ledBgG, loaded.ledBgB);
    if (m_beforeOrAfterColor == 1)
        setFieldTexts(loaded.ledBgR, loaded.ledBgG, loaded.ledBgB);
    else
        setFieldTexts(loaded.ledModeR, loaded.ledModeG, loaded.ledModeB);

    if (m_deviceType == vuq::kDeviceTypeKeyboard) {
        showColourFrames(true);
    } else if (m_deviceType == vuq::kDeviceTypeMouse) {
        const vuq::EffectControls controls = vuq::mouseEffectControls(target, loaded.ledType);
        ui->frame_SliderSpeed->setVisible(controls.speedSlider);
        showColourFrames(controls.colourFrames);
    }
}

void ColorWheelTool::loadDefaultLightConfig()
{
    m_wheelColor[0] = 255;
    m_wheelColor[1] = 0;
    m_wheelColor[2] = 0;
    setFieldTexts(255, 0, 0);

    // The sliders stand one below the top of the range while the edited levels are the default.
    const std::optional<Maxima> maxima = targetMaxima();
    if (maxima) {
        m_brightnessSlider->setValue(vuq::clampLevel(maxima->brightness - 1, maxima->brightness));
        m_speedSlider->setValue(vuq::clampLevel(maxima->speed - 1, maxima->speed));
    }
    ui->checkBox_FullColorMode->setChecked(true);
    styleColourButton(ui->pushButton_beforeColor, 255, 0, 0);
    styleColourButton(ui->pushButton_afterColor, 0, 0, 0);

    m_ledBrightness = maxima ? vuq::clampLevel(vuq::DefaultLevel, maxima->brightness) : vuq::DefaultLevel;
    m_ledSpeed = maxima ? vuq::clampLevel(vuq::DefaultLevel, maxima->speed) : vuq::DefaultLevel;
    m_ledModeR = 255;
    m_ledModeG = 0;
    m_ledModeB = 0;
    m_ledBgR = 0;
    m_ledBgG = 0;
    m_ledBgB = 0;
    m_ledModeType = 1;
    m_ledOpenOrClose = 0;
    m_ledUpdate = 0;
    m_lightConfig = editedRecord();

    if (m_beforeOrAfterColor == 1)
        setFieldTexts(0, 0, 0);
    else
        setFieldTexts(255, 0, 0);
}

void ColorWheelTool::editTopColour()
{
    m_beforeOrAfterColor = 0;
    ui->pushButton_beforeColor->setChecked(true);
}

void ColorWheelTool::showKeyboardEffectControls(int ledType)
{
    const vuq::EffectControls controls = vuq::keyboardEffectControls(m_ledSelMode, ledType);
    editTopColour();
    showFullColorGroup(controls.fullColorGroup);

    ui->frame_Direction->setVisible(controls.directionFrame);
    if (controls.directionFrame) {
        for (QAbstractButton *button : m_directionGroup->buttons())
            button->setVisible(controls.directionButtons & (1u << m_directionGroup->id(button)));
        if (controls.defaultDirection != vuq::NoDirection) {
            m_ledDirection = controls.defaultDirection;
            onCurIndexChanged_LedDirection(controls.defaultDirection);
        }
    }
    ui->frame_SliderSpeed->setVisible(controls.speedSlider);
}

void ColorWheelTool::showMouseEffectControls(int ledType)
{
    const vuq::EffectControls controls = vuq::mouseEffectControls(m_ledSelMode, ledType);
    ui->frame_Direction->hide();
    editTopColour();
    showFullColorGroup(controls.fullColorGroup);
}

void ColorWheelTool::showFullColorGroup(bool shown)
{
    ui->pushButton_afterColor->setVisible(shown);
    ui->pushButton->setVisible(shown);
    ui->checkBox_FullColorMode->setVisible(shown);
    // Loading sets the final state from the stored setting.
    ui->checkBox_FullColorMode->setChecked(shown);
}

void ColorWheelTool::showColourFrames(bool shown)
{
    for (QFrame *frame : { ui->frame_Color, ui->frame, ui->frame_4, ui->frame_2 })
        frame->setVisible(shown);
}

bool ColorWheelTool::emitSelectedEffect(int target, int ledType)
{
    using Signal = void (ColorWheelTool::*)(int);
    Signal signal = nullptr;
    if (m_deviceType == vuq::kDeviceTypeKeyboard) {
        if (target == vuq::KeyAreaTarget)
            signal = &ColorWheelTool::sigSelectKeyboardLightType;
        else if (target == vuq::SideStripTarget)
            signal = &ColorWheelTool::sigSelectSideLightType;
    } else if (m_deviceType == vuq::kDeviceTypeMouse) {
        const Signal zones[] = { &ColorWheelTool::sigSelectightTypeMouseAround,
            &ColorWheelTool::sigSelectightTypeMouseScroll, &ColorWheelTool::sigSelectightTypeMouseLogo };
        if (target >= 0 && target < int(std::size(zones)))
            signal = zones[target];
    }
    if (!signal)
        return false;
    emit(this->*signal)(ledType);
    return true;
}
