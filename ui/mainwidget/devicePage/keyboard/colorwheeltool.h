// The lighting editor panel: edits one lighting setting of one light target and stores it in the profile.
#pragma once

#include "data/colorinfodata.h"
#include "ui/mainwidget/devicePage/keyboard/colorbuilduptoolarea.h"
#include "ui/mainwidget/devicePage/keyboard/colorwheeleffects.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class QButtonGroup;
class QFrame;
class QLayout;
class QLineEdit;
class QPushButton;
class SVColorArea;
class SliderToolArea;
class Ui_ColorWheelTool;
class xmlInterface;

namespace vuq {
struct EffectControls;
}

// The panel keeps the values being edited and mirrors them into m_lightConfig at every report.
// A report tells the device page what changed (sigLightConfigHaveChanged) and rewrites the
// target's stored item when there is one; OK stores the setting, creating the item when needed,
// and makes the effect the target's selected one. Everything runs on the GUI thread.
//
// The device page calls, in this order: setDeviceType; the level maxima; setDeviceInfo; then
// setSideLightSelected and setLedSelMode for each target it loads, selectLightType for each
// effect the user picks, and getColorInfoData after each of them.
class ColorWheelTool : public QWidget
{
    Q_OBJECT
public:
    explicit ColorWheelTool(QWidget *parent = nullptr);
    ~ColorWheelTool() override;

    void setDeviceType(int deviceType);
    void setSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setSideLightSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setMouseAroundSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setMouseScrollSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setMouseLogoSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);

    // Takes the profile and fills the swatch area with the profile's own colours. The store is
    // kept, not owned; until this is called nothing is read or written.
    void setDeviceInfo(const char *profilePath, xmlInterface *xml, int profileIndex);
    void setSideLightSelected(bool selected);

    // Chooses the target with its level range and loads the target's stored setting of ledType.
    // A target the device type does not have only sets the three values.
    void setLedSelMode(int target, int ledType, int ledOpenOrClose);
    // Chooses an effect of the current target, storing its default setting when it has none.
    void selectLightType(int ledType, int ledOpenOrClose);

    colorInfoData getColorInfoData() const;
    // Replaces the record the device page reads; no control changes and nothing is reported.
    void setColorInfoData(const colorInfoData &record);

    // Stores the edited setting: the target's item is rewritten, or added when missing. False
    // when there is no store yet or the file could not be written.
    [[nodiscard]] bool saveLightConfig();
    void triggerOk();
    void clearCustomColors();
    void retranslateSliders();
    void updateTheme();

signals:
    void sigSendUpdataColorBuildUp(QList<double>, QList<QColor>);
    void sigInitColorOver();
    void sigSendSetKeyboardColorData();
    void sigSendSetSideColorData();
    // Report kind (0 colour, 1 full-colour box, 2 brightness, 3 speed, 4 direction) and target.
    // What changed (a vuq::LightConfigChange) and the light target.
    void sigLightConfigHaveChanged(int, int);
    void sigSelectKeyboardLightType(int);
    void sigSelectSideLightType(int);
    void sigLightOpenOrCloseType(int);
    void sigSetLightEffectSuccessful();
    // OK sent the setting but could not store it in the profile file.
    void sigSetLightEffectFailed();
    void sigLightCancelSettings(int);
    void sigSendKeyboardAndSideLightSpeedAndBrightness(
        int keyboardSpeedMax, int keyboardBrightnessMax, int sideSpeedMax, int sideBrightnessMax);
    void sigSelectightTypeMouseAround(int);
    void sigSelectightTypeMouseScroll(int);
    void sigSelectightTypeMouseLogo(int);
    void sigSendSetMouseColorData(int);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onSvChangedSlot(int, int, int);
    void onGetRGB(int r, int g, int b);
    void onGetHexRGB(QString strHexRGB);
    void onMoveingStatus(int valueRotate, int degRotate);
    void onSVColorAreaMouseIsPress(bool isMousePress);
    void onCurIndexChanged_LedDirection(int selIndex);
    void onUpdataColorBuildUp(QList<double> listColorScale, QList<QColor> listColor);
    void onBrightnessSliderValueChanged(int valueBrightness);
    void onSpeedSliderValueChanged(int valueSpeed);
    void onCurIndexChanged_LedBeforeOrAfterColor(int selIndex);
    void onColorItemSelcSignal(QColor color);
    void onAddColor(int addIndex);
    void onDeleteColor(int delIndex);
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();
    void on_checkBox_FullColorMode_clicked();
    void on_lineEdit_R_textChanged(QString arg1);
    void on_lineEdit_G_textChanged(QString arg1);
    void on_lineEdit_B_textChanged(QString arg1);
    void onRedValueChangedSlot(int redNum);
    void onGreenValueChangedSlot(int greenNum);
    void onBlueValueChangedSlot(int blueNum);

private:
    // The highest speed and brightness levels of a target.
    struct Maxima
    {
        int speed;
        int brightness;
    };

    // ---- construction (colorwheeltool.cpp) ----
    void createColourTools();
    void createButtonGroups();
    // A level slider from 0 to 4 at 3, placed in the frame's layout.
    SliderToolArea *addLevelSlider(QFrame *frame, QLayout *layout);
    void setSliderTexts();

    // ---- reports and the store (colorwheeltool.cpp) ----
    // One user action on the colour (a swatch, a field, the wheel). While one lives, reports write nothing; the
    // outermost one, when it ends, writes the setting of the last report once.
    class ColourAction
    {
    public:
        explicit ColourAction(ColorWheelTool &tool);
        ~ColourAction();
        ColourAction(const ColourAction &) = delete;
        ColourAction &operator=(const ColourAction &) = delete;

    private:
        ColorWheelTool &m_tool;
    };
    void onLightConfigChanged(vuq::LightConfigChange change);
    // Overwrites the target's stored item with the record, when the item exists.
    void writeThrough();
    colorInfoData editedRecord() const;
    void readFullColorBox();
    QByteArray profileText() const;
    // The level range of the current target; empty when the device type has no such target.
    std::optional<Maxima> targetMaxima() const;

    // ---- loading and per-effect controls (colorwheeltool_effects.cpp) ----
    void loadLightConfig(int target);
    void loadDefaultLightConfig();
    void takeStoredSetting(int target, const colorInfoData &loaded);
    void showStoredColours(int target, const colorInfoData &loaded);
    void storeCorrectedSetting(int target, const colorInfoData &loaded);
    void showKeyboardEffectControls(int ledType);
    void showMouseEffectControls(int ledType);
    void showFullColorGroup(bool shown);
    void showColourFrames(bool shown);
    // Emits the target's selection signal; false for a target the device type does not have.
    bool emitSelectedEffect(int target, int ledType);
    void editTopColour();

    // ---- colours (colorwheeltool_colors.cpp) ----
    void applyRgbField(QLineEdit *field, const QString &text);
    void applyFieldColour(int r, int g, int b);
    void setFieldTexts(int r, int g, int b);
    void setEditedColour(int r, int g, int b);
    void styleColourButton(QPushButton *button, int r, int g, int b);
    static int fieldNumber(const QLineEdit *field);

    Ui_ColorWheelTool *ui;
    int m_deviceType = 0;
    QList<vuq::StopPair> m_colorBuildUpStops;
    SVColorArea *m_svColorArea = nullptr;
    ColorBuildUpToolArea *m_colorBuildUpToolArea = nullptr;
    SliderToolArea *m_brightnessSlider = nullptr;
    SliderToolArea *m_speedSlider = nullptr;
    QButtonGroup *m_directionGroup = nullptr;
    QButtonGroup *m_colourGroup = nullptr;
    int m_wheelColor[3] = { 0, 0, 0 };
    bool m_svMousePressed = false;
    QByteArray m_profilePath;
    xmlInterface *m_xmlInterface = nullptr;
    int m_profileIndex = 1;
    int m_lastRgbEditValue = 0;
    int keyboardSpeedMax = 0;
    int keyboardBrightnessMax = 0;
    int sideSpeedMax = 0;
    int sideBrightnessMax = 0;
    int mouseAroundSpeedMax = 0;
    int mouseAroundBrightnessMax = 0;
    int mouseScrollSpeedMax = 0;
    int mouseScrollBrightnessMax = 0;
    int mouseLogoSpeedMax = 0;
    int mouseLogoBrightnessMax = 0;
    colorInfoData m_lightConfig;
    int m_ledType = 0;
    int m_ledBrightness = 0;
    int m_ledSpeed = 0;
    int m_ledModeR = 255;
    int m_ledModeG = 0;
    int m_ledModeB = 0;
    int m_ledBgR = 0;
    int m_ledBgG = 0;
    int m_ledBgB = 0;
    int m_ledDirection = 0;
    int m_ledModeType = 1;
    int m_ledOpenOrClose = 0;
    int m_ledUpdate = 0;
    int m_beforeOrAfterColor = 0;
    int m_ledSelMode = -1;
    int m_lightOpenOrClose = 0;
    bool m_colorFromRgbEdit = false;
    bool m_sideLightSelected = false;
    bool m_reportChanges = false;
    // While the controls take a stored setting their reports reach the page but are not stored back.
    bool m_loadingStored = false;
    // A colour passes through the three fields and reports at each step: one user action is one save.
    int m_colourActionDepth = 0;
    bool m_writePending = false;
    QString m_checkedColor;
};
