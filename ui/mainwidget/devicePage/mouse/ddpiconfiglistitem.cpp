// One line of the mouse DPI view's stage list.
#include "ui/mainwidget/devicePage/mouse/ddpiconfiglistitem.h"
#include "ui_ddpiconfiglistitem.h"

#include "data/ddatamanager.h"
#include "hid/mousesettingsreports.h"
#include "ui/widgets/readableonground.h"
#include "ui/widgets/themetemplate.h"
#include "ui/widgets/toastplacement.h"

#include <QMouseEvent>

namespace {

// Sniper caption sheet: %1 is the accent colour and %2 the font family; the selector reaches only
// the label named label_Sniper.
const char kSniperStyle[] = "QLabel#label_Sniper{color: rgb(%1); font: bold 8pt \"%2\";}";
const char kLabelStyle[] = "QLabel{color: rgb(%1); font: bold 8pt \"%2\";}";
// At rest and hover backgrounds of the row's main frame. It is set once in the constructor;
// afterwards setSelectStyle replaces it.
const char kMainStyle[] = "QFrame#frame_DpiMain{background-color: rgb(%1); border-radius: 5px;}"
                          "QFrame#frame_DpiMain:hover{background-color: rgb(%2); border-radius: 5px;}";
// Chosen row: text in the accent on the selected background, with no hover rule, so hovering the
// chosen row leaves it unchanged.
const char kSelectStyle[] = "QLabel{color: rgb(%1); font: bold 8pt \"%2\";}"
                            "QFrame#frame_DpiMain{background-color: rgb(%3); border-radius: 5px;}";
// Unchosen row: default text colour, and the hover rule comes back with the resting background.
const char kUnselectStyle[] = "QLabel{color: rgb(%1); font: bold 8pt \"%2\";}"
                              "QFrame#frame_DpiMain{background-color: rgb(%3); border-radius: 5px;}"
                              "QFrame#frame_DpiMain:hover{background-color: rgb(%4); border-radius: 5px;}";
// The three placeholders take the stage's red, green and blue components, filled by arg() in
// showColourSwatch.
const char kSwatchStyle[] = "QFrame#frame_DpiColor{border-radius: 3px; background-color: rgb(%1, %2, %3);}";

} // namespace

// stage is kept as m_stageNumber, which mouse presses report. m_stage stays default until
// setDpiInfo copies a stored stage in.
DDpiConfigListItem::DDpiConfigListItem(int stage, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DDpiConfigListItem)
    , m_stageNumber(stage)
{
    ui->setupUi(this);
    // A click on the row chooses its stage: a notice keeps clear of it as of a button.
    setProperty(vuq::kToastKeepsClearProperty, true);
    ui->frame_3->hide();
    ui->checkBox_Select->setEnabled(true);
    // The radio button stays disabled until the stage takes part in the cycle: setDpiInfo with
    // selectStatus 1, or a click that checks the select box, enables it.
    ui->radioButton_hasSet->setEnabled(false);
    // The view decides which row's radio button is checked: each row's button must also uncheck.
    ui->radioButton_hasSet->setAutoExclusive(false);
    // The sniper stage shows its caption page in place of the select box page.
    ui->stackedWidget_2->setCurrentWidget(stage == vuq::kMouseSniperStage ? ui->page_Sniper : ui->page_Select);

    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    // Next to clear, so that the list's own background shows through.
    m_normalBackground = QString::fromLatin1(vuq::kNearlyClear);
    m_hoverBackground = theme.DeviceMouseDpiConfigItemHoverColor;
    m_selectedBackground = theme.DeviceMouseDpiConfigItemSelectedColor;
    m_textColour = theme.TextDefaultColor;
    // The row stands on the DPI view's panel, at rest, under the pointer or chosen: the accent ("Sniper", the chosen
    // row's values) and the check box and radio button read on each of those.
    const QStringList grounds { theme.DeviceBottomBgColor, m_hoverBackground, m_selectedBackground };
    // One accent is chosen for all three grounds, so the accent text stays readable whether the
    // row is at rest, hovered or chosen.
    m_accentColour = vuq::readableTextOnGrounds(grounds, theme.MainWidgetBgColor, theme.TextCheckedColor);
    m_fontFamily = theme.TextFont;
    for (QWidget *indicator :
        { static_cast<QWidget *>(ui->checkBox_Select), static_cast<QWidget *>(ui->radioButton_hasSet) })
        indicator->setStyleSheet(vuq::indicatorsOnGrounds(indicator->styleSheet(), grounds));

    // Every row measures the sniper caption, so that the first column is as wide in all of them.
    ui->label_Sniper->setStyleSheet(
        vuq::fillThemeTemplate(QString::fromLatin1(kSniperStyle), { m_accentColour, m_fontFamily }));
    // Polishing applies the bold 8pt sheet before minimumSizeHint measures the caption; without it
    // the width would come from the unstyled font.
    ui->label_Sniper->ensurePolished();
    // qMax only ever raises the limit: a larger maximum width from the form is kept.
    ui->stackedWidget_2->setMaximumWidth(
        qMax(ui->stackedWidget_2->maximumWidth(), ui->page_Sniper->minimumSizeHint().width()));
    const QString labelStyle = vuq::fillThemeTemplate(QString::fromLatin1(kLabelStyle), { m_textColour, m_fontFamily });
    for (QWidget *label : { ui->label, ui->label_X, ui->label_3, ui->label_Y, ui->label_8, ui->label_XandY })
        label->setStyleSheet(labelStyle);
    ui->frame_DpiMain->setStyleSheet(
        vuq::fillThemeTemplate(QString::fromLatin1(kMainStyle), { m_normalBackground, m_hoverBackground }));
}

DDpiConfigListItem::~DDpiConfigListItem()
{
    delete ui;
}

void DDpiConfigListItem::setDpiInfo(DpiInfo stage, int currentStage)
{
    m_stage = stage;
    setXYMode(stage.isXY);
    ui->label_XandY->setText(QString::number(stage.dpiX));
    ui->label_X->setText(QString::number(stage.dpiX));
    ui->label_Y->setText(QString::number(stage.dpiY));

    // Any non-zero selectStatus checks the box, but only the value 1 enables the radio button.
    ui->checkBox_Select->setChecked(stage.selectStatus != 0);
    if (stage.selectStatus == 1)
        ui->radioButton_hasSet->setEnabled(true);
    // The radio button is unchecked first, so only the row whose index equals currentStage ends up
    // checked. For example, with currentStage 3 only row 3 checks it and hides its select box, as
    // setUsingStage(true) would.
    ui->radioButton_hasSet->setChecked(false);
    if (stage.index == currentStage) {
        ui->checkBox_Select->hide();
        ui->radioButton_hasSet->setChecked(true);
    }
    // m_colour and m_stage hold the same components here, and the swatch reads them from m_stage.
    m_colour = QColor(stage.dpiColorR, stage.dpiColorG, stage.dpiColorB);
    showColourSwatch();
}

void DDpiConfigListItem::setSelectStyle(bool selected)
{
    const QString style = selected ? vuq::fillThemeTemplate(
                              QString::fromLatin1(kSelectStyle), { m_accentColour, m_fontFamily, m_selectedBackground })
                                   : vuq::fillThemeTemplate(QString::fromLatin1(kUnselectStyle),
                                       { m_textColour, m_fontFamily, m_normalBackground, m_hoverBackground });
    ui->frame_DpiMain->setStyleSheet(style);
}

void DDpiConfigListItem::setUsingStage(bool using_)
{
    ui->radioButton_hasSet->setChecked(using_);
    ui->checkBox_Select->setVisible(!using_);
}

// Only 1 shows the two-value page; any other value shows the single-value page.
void DDpiConfigListItem::setXYMode(int isXY)
{
    m_stage.isXY = isXY;
    ui->stackedWidget->setCurrentWidget(isXY == 1 ? ui->page_ConfigType2 : ui->page_ConfigType1);
}

// In single-value mode Y follows X: setDpiValue(1600) sets both to 1600. In X/Y mode only dpiX and
// the single-value label change.
void DDpiConfigListItem::setDpiValue(int dpi)
{
    m_stage.dpiX = dpi;
    if (m_stage.isXY == 0)
        m_stage.dpiY = dpi;
    ui->label_XandY->setText(QString::number(dpi));
}

void DDpiConfigListItem::setDpiX(int dpi)
{
    m_stage.dpiX = dpi;
    ui->label_X->setText(QString::number(dpi));
}

void DDpiConfigListItem::setDpiY(int dpi)
{
    m_stage.dpiY = dpi;
    ui->label_Y->setText(QString::number(dpi));
}

void DDpiConfigListItem::setColor(QColor colour)
{
    m_stage.dpiColorR = colour.red();
    m_stage.dpiColorG = colour.green();
    m_stage.dpiColorB = colour.blue();
    m_colour = colour;
    showColourSwatch();
    // While the wheel is held no change is reported; the view stores the colour when the wheel is
    // released.
    if (!m_colourPressing)
        emit sigDpiConfigHaveChanged();
}

void DDpiConfigListItem::setColorPressing(bool pressing)
{
    m_colourPressing = pressing;
}

// This reports m_stage.index, while a mouse press reports m_stageNumber. The view builds each row
// with the same stage.index for both.
void DDpiConfigListItem::emitClicked()
{
    emit sigDpiConfigItemMouseClicked(m_stage.index);
}

void DDpiConfigListItem::emitSetToMouse()
{
    emit sigDpiConfigSetToMouse();
}

void DDpiConfigListItem::showColourSwatch()
{
    ui->frame_DpiColor->setStyleSheet(
        QString::fromLatin1(kSwatchStyle).arg(m_stage.dpiColorR).arg(m_stage.dpiColorG).arg(m_stage.dpiColorB));
}

// Checking the box puts the stage into the cycle and enables the radio button. Unchecking takes it
// out and also disables and unchecks the radio button. Either way the view stores the stage
// through sigDpiConfigHaveChanged.
void DDpiConfigListItem::on_checkBox_Select_clicked()
{
    if (ui->checkBox_Select->isChecked()) {
        m_stage.selectStatus = 1;
        ui->radioButton_hasSet->setEnabled(true);
    } else {
        m_stage.selectStatus = 0;
        ui->radioButton_hasSet->setEnabled(false);
        ui->radioButton_hasSet->setChecked(false);
    }
    emit sigDpiConfigHaveChanged();
}

void DDpiConfigListItem::on_radioButton_hasSet_clicked()
{
    // Asks the view to make this row's stage the one in use; the view stores it and updates every
    // row.
    emit sigDpiConfigSetToMouse();
}

void DDpiConfigListItem::mousePressEvent(QMouseEvent *event)
{
    // A press on any part of the row that no child consumes chooses the row. Accepting the event
    // keeps it from reaching the parent.
    emit sigDpiConfigItemMouseClicked(m_stageNumber);
    event->accept();
}

// The press before a double click has already chosen the row.
void DDpiConfigListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Accepted without action, so the double click is not passed to the list behind the row.
    event->accept();
}
