// The lighting editor panel: colours from the wheel, its ring, the swatches and the R/G/B fields.
#include "ui/mainwidget/devicePage/keyboard/colorwheeltool.h"

#include "base/logging.h"
#include "ui/mainwidget/devicePage/keyboard/svcolorarea.h"
#include "ui_colorwheeltool.h"

namespace {

constexpr int ChannelMaximum = 255;
constexpr int RingMaximum = 100;
constexpr double RingValueStep = 2.55;

// The colour button's look; %1..%3 its colour, %4 the accent colour.
const char ColourButtonStyle[] = "\t\tQPushButton\t\t{\t\t\tbackground-color: rgb(%1, %2, %3);"
                                 "\t\t\tborder: 0px solid rgb(65, 115, 130);\t\t}"
                                 "\t\tQPushButton:hover\t\t{\t\t\tborder: 2px solid rgb(%4);\t\t}"
                                 "\t\tQPushButton::unchecked\t\t{\t\t\tborder: 0px solid rgb(65, 115, 130);\t\t}"
                                 "\t\tQPushButton::checked\t\t{\t\t\tborder: 2px solid rgb(%4);\t\t}";

} // namespace

int ColorWheelTool::fieldNumber(const QLineEdit *field)
{
    return field->text().toInt();
}

void ColorWheelTool::styleColourButton(QPushButton *button, int r, int g, int b)
{
    button->setStyleSheet(QString::fromLatin1(ColourButtonStyle)
                              .arg(QString::number(r), QString::number(g), QString::number(b), m_checkedColor));
}

void ColorWheelTool::setFieldTexts(int r, int g, int b)
{
    ui->lineEdit_R->setText(QString::number(r));
    ui->lineEdit_G->setText(QString::number(g));
    ui->lineEdit_B->setText(QString::number(b));
}

void ColorWheelTool::setEditedColour(int r, int g, int b)
{
    if (m_beforeOrAfterColor == 0) {
        m_ledModeR = r;
        m_ledModeG = g;
        m_ledModeB = b;
        styleColourButton(ui->pushButton_beforeColor, r, g, b);
    } else {
        m_ledBgR = r;
        m_ledBgG = g;
        m_ledBgB = b;
        styleColourButton(ui->pushButton_afterColor, r, g, b);
    }
}

void ColorWheelTool::onSVColorAreaMouseIsPress(bool isMousePress)
{
    m_svMousePressed = isMousePress;
    onLightConfigChanged(vuq::ColourChanged);
}

void ColorWheelTool::onGetRGB(int r, int g, int b)
{
    const ColourAction action(*this);
    m_wheelColor[0] = r;
    m_wheelColor[1] = g;
    m_wheelColor[2] = b;
    qCDebug(lcUi) << "----------------onGetRGB --->>> r:" << r << "  g:" << g << "  b:" << b;
    setFieldTexts(r, g, b);
    setEditedColour(r, g, b);
}

void ColorWheelTool::onMoveingStatus(int valueRotate, int)
{
    if (valueRotate == 0)
        return;
    const ColourAction action(*this);
    // The ring darkens the colour picked last, never one it darkened itself.
    const int value = int((RingMaximum - valueRotate) * RingValueStep);
    const QColor picked(m_wheelColor[0], m_wheelColor[1], m_wheelColor[2]);
    const QColor darkened = QColor::fromHsv(picked.hsvHue(), picked.hsvSaturation(), value, 255);
    setFieldTexts(darkened.red(), darkened.green(), darkened.blue());
    setEditedColour(darkened.red(), darkened.green(), darkened.blue());
}

void ColorWheelTool::onColorItemSelcSignal(QColor color)
{
    // The fields' handlers report each step of the colour, and this call its end: stored once, when all is done.
    const ColourAction action(*this);
    const int r = color.red();
    const int g = color.green();
    const int b = color.blue();
    if (!m_svMousePressed) {
        m_wheelColor[0] = r;
        m_wheelColor[1] = g;
        m_wheelColor[2] = b;
    }
    // The fields pass the colour through once more, one channel at a time; each step reports, none stores.
    setFieldTexts(r, g, b);
    const bool differed = m_beforeOrAfterColor == 0 ? (m_ledModeR != r || m_ledModeG != g || m_ledModeB != b)
                                                    : (m_ledBgR != r || m_ledBgG != g || m_ledBgB != b);
    setEditedColour(r, g, b);
    if (!m_svMousePressed) {
        m_svColorArea->resetRingValue();
        // The wheel's pick marker goes to the swatch's or the fields' colour.
        m_svColorArea->showColourPosition(QColor(r, g, b));
    }
    // A swatch is always reported, a field value only when it changes the colour.
    if (differed || !m_colorFromRgbEdit)
        onLightConfigChanged(vuq::ColourChanged);
    m_colorFromRgbEdit = false;
}

void ColorWheelTool::onCurIndexChanged_LedBeforeOrAfterColor(int selIndex)
{
    qCDebug(lcUi) << "------------------onCurIndexChanged_LedBeforeOrAfterColor->selIndex:" << selIndex;
    m_beforeOrAfterColor = selIndex;
    if (selIndex == 0) {
        m_wheelColor[0] = m_ledModeR;
        m_wheelColor[1] = m_ledModeG;
        m_wheelColor[2] = m_ledModeB;
    } else {
        m_wheelColor[0] = m_ledBgR;
        m_wheelColor[1] = m_ledBgG;
        m_wheelColor[2] = m_ledBgB;
    }
    styleColourButton(selIndex == 0 ? ui->pushButton_beforeColor : ui->pushButton_afterColor, m_wheelColor[0],
        m_wheelColor[1], m_wheelColor[2]);
    m_svColorArea->showColourPosition(QColor(m_wheelColor[0], m_wheelColor[1], m_wheelColor[2]));
    for (QLineEdit *field : { ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B })
        field->blockSignals(true);
    setFieldTexts(m_wheelColor[0], m_wheelColor[1], m_wheelColor[2]);
    for (QLineEdit *field : { ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B })
        field->blockSignals(false);
}

// ---- the R/G/B fields ------------------------------------------------------------------------------

void ColorWheelTool::on_lineEdit_R_textChanged(QString arg1)
{
    applyRgbField(ui->lineEdit_R, arg1);
}

void ColorWheelTool::on_lineEdit_G_textChanged(QString arg1)
{
    applyRgbField(ui->lineEdit_G, arg1);
}

void ColorWheelTool::on_lineEdit_B_textChanged(QString arg1)
{
    applyRgbField(ui->lineEdit_B, arg1);
}

void ColorWheelTool::applyRgbField(QLineEdit *field, const QString &text)
{
    const int number = text.toInt();
    if (number > ChannelMaximum) {
        // Putting the last accepted value back runs this handler again with it.
        field->setText(QString::number(m_lastRgbEditValue));
        return;
    }
    m_lastRgbEditValue = number;
    if (field == ui->lineEdit_R)
        onRedValueChangedSlot(number);
    else if (field == ui->lineEdit_G)
        onGreenValueChangedSlot(number);
    else
        onBlueValueChangedSlot(number);
}

void ColorWheelTool::onRedValueChangedSlot(int redNum)
{
    qCDebug(lcUi) << "------------------- *** redNum:" << redNum;
    applyFieldColour(redNum, fieldNumber(ui->lineEdit_G), fieldNumber(ui->lineEdit_B));
}

void ColorWheelTool::onGreenValueChangedSlot(int greenNum)
{
    qCDebug(lcUi) << "------------------- *** greenNum:" << greenNum;
    applyFieldColour(fieldNumber(ui->lineEdit_R), greenNum, fieldNumber(ui->lineEdit_B));
}

void ColorWheelTool::onBlueValueChangedSlot(int blueNum)
{
    qCDebug(lcUi) << "------------------- *** blueNum:" << blueNum;
    applyFieldColour(fieldNumber(ui->lineEdit_R), fieldNumber(ui->lineEdit_G), blueNum);
}

void ColorWheelTool::applyFieldColour(int r, int g, int b)
{
    // A negative number in a field stands for black as a whole, never for an out-of-range colour.
    const QColor colour = (r < 0 || g < 0 || b < 0) ? QColor(0, 0, 0) : QColor(r, g, b, 255);
    m_colorFromRgbEdit = true;
    onColorItemSelcSignal(colour);
}
