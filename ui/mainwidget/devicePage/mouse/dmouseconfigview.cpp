// The mouse DPI view of the device page.
#include "ui/mainwidget/devicePage/mouse/dmouseconfigview.h"
#include "ui_dmouseconfigview.h"

#include "base/logging.h"
#include "data/customcolorinfo.h"
#include "data/ddatamanager.h"
#include "data/dpiinfo.h"
#include "data/xmlinterface.h"
#include "hid/mousesettingsreports.h"
#include "ui/mainwidget/devicePage/keyboard/basiccolorarea.h"
#include "ui/mainwidget/devicePage/keyboard/svcolorarea.h"
#include "ui/mainwidget/devicePage/mouse/ddpiconfiglistitem.h"
#include "ui/widgets/readableonground.h"
#include "ui/widgets/themetemplate.h"

#include <QLayout>
#include <QSignalBlocker>
#include <QSpacerItem>

namespace {

// The view keeps this fixed size.
constexpr int kViewWidth = 700;
constexpr int kViewHeight = 205;
// A slider value v stands for v × kDpiStep DPI, and the range limits are the DPI limits divided by
// the step. Integer division drops any remainder: with a step of 100, a stored 1650 shows as
// slider value 16.
constexpr int kDpiStep = vuq::kMouseDpiStep;
constexpr int kSliderMin = vuq::kMouseDpiMin / kDpiStep;
constexpr int kSliderMax = vuq::kMouseDpiMax / kDpiStep;
constexpr int kStageSpacing = 3;
constexpr int kSwatchAreaType = 0;
// Only swatch slots 0 to 4 belong to this view; loadCustomColors skips the others.
constexpr int kUserSwatchSlots = 5;
constexpr int kSwatchActionStatus = 1;
// Stored with every swatch that onAddColor writes to the profile.
constexpr int kSwatchTransparency = 128;
// The ring darkens by its value: 0 leaves the colour, 100 is black.
constexpr double kRingToValue = 2.55;

const char kFrameStyle[] = "QFrame#frame{background-color: rgb(%1); border-radius: 8px; border: none;"
                           " border-top: 0px solid rgb(50,50,50);}";
const char kScrollAreaStyle[] = "QScrollArea#scrollArea_2{background-color: rgb(%1);}";
const char kScrollContentsStyle[] = "QWidget#scrollAreaWidgetContents_2{background-color: rgb(%1);}";
const char kColourFrameStyle[] = "QFrame#frame_DpiColor{border: none; border-left: 1px solid rgb(%1);}";
const char kBottomStyle[] = "QFrame#frame_BottomXY{border: none; border-top: 1px solid rgb(%1);}"
                            "QLabel{color: rgb(%2); font: bold 8pt \"%3\";}";
const char kEntryStyle[]
    = "QLabel{color: rgb(%1); font: bold 11pt \"%3\";}"
      "QLineEdit{color: rgb(%1); font: bold 8pt \"%3\"; background-color: rgb(%4); border: 1px solid rgb(%1);}"
      "QLineEdit:hover{border: 1px solid rgb(%2);}QLineEdit:pressed{border: 1px solid rgb(%2);}";
const char kSliderStyle[]
    = "QSlider::add-page:horizontal{background: rgb(%1); border-radius: 2px;}"
      "QSlider::sub-page:horizontal{background: rgb(%2); border-radius: 2px;}"
      "QSlider::groove:horizontal{height: 4px; border-radius: 2px;}"
      "QSlider::handle:horizontal{background: qradialgradient(spread:pad, cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5,"
      " stop:0.6 rgb(%2), stop:0.778409 rgb(255, 255, 255)); width: 8px; border-radius: 4px;"
      " margin: -3px 0px -3px 0px;}";
const char kAccentLabelStyle[] = "QLabel{color: rgb(%1); font: bold 8pt \"%2\";}";
const char kRangeStyle[] = "QLabel{color: rgb(%1); font: bold 8pt \"%2\";}";
const char kSelectColourStyle[] = "QFrame#frame_SelectColor{border-radius: 3px; border: 1px solid rgba(230, 230, 230, "
                                  "128); background-color: rgb(%1, %2, %3);}";

} // namespace

DmouseConfigView::DmouseConfigView(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DmouseConfigView)
{
    ui->setupUi(this);
    setFixedSize(kViewWidth, kViewHeight);

    // The wheel and swatches must exist before changAppTheme, which styles them. Its
    // loadCustomColors finds no profile at this point, so no rows are built yet.
    m_wheel = new SVColorArea(ui->frame_Color);
    ui->frame_Color->layout()->addWidget(m_wheel);
    connect(m_wheel, &SVColorArea::sigGetRGB, this, &DmouseConfigView::onGetRGB);
    connect(m_wheel, &SVColorArea::sigMoveingStatus, this, &DmouseConfigView::onMoveingStatus);
    connect(m_wheel, &SVColorArea::sigMouseIsPress, this, &DmouseConfigView::onSVColorAreaMouseIsPress);

    m_swatches = new BasicColorArea(ui->widget_BasicColor);
    m_swatches->setAreaType(kSwatchAreaType);
    connect(m_swatches, &BasicColorArea::colorItemSelcSignal, this, &DmouseConfigView::onColorItemSelcSignal);
    connect(m_swatches, &BasicColorArea::sigAddColor, this, &DmouseConfigView::onAddColor);
    connect(m_swatches, &BasicColorArea::sigDeleteColor, this, &DmouseConfigView::onDeleteColor);
    ui->widget_BasicColor->layout()->addWidget(m_swatches);

    ui->frame_Y->hide();
    showRangeLabels();

    // With both steps 0 a handle moves only when it is dragged: keys, the wheel and the groove leave it.
    for (QSlider *slider : { ui->horizontalSlider_X, ui->horizontalSlider_Y }) {
        slider->installEventFilter(this);
        slider->setRange(kSliderMin, kSliderMax);
        slider->setSingleStep(0);
        slider->setPageStep(0);
        // Releasing either slider stores the edited row's stage once. Drags only change the row in
        // memory.
        connect(slider, &QSlider::sliderReleased, this, &DmouseConfigView::onSliderReleased);
    }
    ui->horizontalSlider_X->setOrientation(Qt::Horizontal);
    // valueChanged also fires on programmatic setValue calls, such as when a row is clicked, so a
    // click can rewrite the row's values to the slider grid.
    connect(ui->horizontalSlider_X, &QSlider::valueChanged, this, &DmouseConfigView::onSetValueX);
    connect(ui->horizontalSlider_Y, &QSlider::valueChanged, this, &DmouseConfigView::onSetValueY);

    changAppTheme();
}

DmouseConfigView::~DmouseConfigView()
{
    delete ui;
}

bool DmouseConfigView::eventFilter(QObject *watched, QEvent *event)
{
    // Every event passes on to the base class, so the sliders receive all their events unchanged.
    return QWidget::eventFilter(watched, event);
}

void DmouseConfigView::setProfileXml(const char *profilePath, xmlInterface *xml)
{
    // The path bytes are copied. The store is only pointed to, and hasProfile needs both a store
    // and a non-empty path.
    m_profilePath = QByteArray(profilePath);
    m_xml = xml;
}

void DmouseConfigView::setProfileIndex(int index)
{
    m_profileIndex = index;
}

void DmouseConfigView::setEnableXYVisible(bool visible)
{
    ui->frame_6->setVisible(visible);
    ui->label->setVisible(visible);
}

void DmouseConfigView::showRangeLabels()
{
    // The range labels are derived from the slider limits times the step, so they match what the
    // sliders can reach.
    ui->label_XYminNUM->setText(QString::number(ui->horizontalSlider_X->minimum() * kDpiStep));
    ui->label_XYmaxNUM->setText(QString::number(ui->horizontalSlider_X->maximum() * kDpiStep));
}

void DmouseConfigView::updataAllUI()
{
    // retranslateUi resets the texts, so the range labels are refilled afterwards. The stages and
    // swatches are then reloaded from the profile.
    ui->retranslateUi(this);
    showRangeLabels();
    loadCustomColors();
}

void DmouseConfigView::changAppTheme()
{
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    m_wheel->setAccentColor(vuq::themeColor(theme.TextCheckedColor, 255));
    auto fill = [](const char *style, const QStringList &values) {
        return vuq::fillThemeTemplate(QString::fromLatin1(style), values);
    };
    ui->frame->setStyleSheet(fill(kFrameStyle, { theme.DeviceBottomBgColor }));
    ui->scrollArea_2->setStyleSheet(fill(kScrollAreaStyle, { QString::fromLatin1(vuq::kNearlyClear) }));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        fill(kScrollContentsStyle, { QString::fromLatin1(vuq::kNearlyClear) }));
    ui->frame_DpiColor->setStyleSheet(fill(kColourFrameStyle, { theme.DeviceControlDefaultColor }));
    // The swatches' add buttons are pictures: the strokes that read on their frame, also when the page around
    // takes the set for its own ground.
    vuq::usePicturesForOwnGround(m_swatches, theme.DeviceControlDefaultColor);
    // "Enable X/Y" and the sliders' captions are in the accent, made to read on the panel; so is the check box.
    const QStringList panel { theme.DeviceBottomBgColor };
    const QString accent = vuq::readableTextOnGrounds(panel, theme.MainWidgetBgColor, theme.TextCheckedColor);
    ui->frame_BottomXY->setStyleSheet(fill(kBottomStyle, { theme.DeviceControlDefaultColor, accent, theme.TextFont }));
    // "Enable X/Y" lies in a frame with a sheet of its own, through which a later sheet above does not reach it.
    ui->label->setStyleSheet(fill(kAccentLabelStyle, { accent, theme.TextFont }));
    ui->checkBox_EnableXY->setStyleSheet(vuq::indicatorsOnGrounds(ui->checkBox_EnableXY->styleSheet(), panel));
    ui->frame_9->setStyleSheet(fill(
        kEntryStyle, { theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont, theme.DeviceRightBgColor }));
    // The sliders' track and filled part stand out from the panel too.
    ui->frame_BottomRight->setStyleSheet(fill(kSliderStyle,
        { vuq::readableTextEntry(theme.DeviceBottomBgColor, theme.MainWidgetBgColor,
              theme.DeviceColorToolSliderBottomColor, vuq::kControlContrast),
            accent }));
    ui->frame_XYnum->setStyleSheet(fill(kRangeStyle, { theme.TextDefaultColor, theme.TextFont }));
    showRangeLabels();
    // A theme change also reloads every row, which drops the edited row and makes the stage in use
    // current again.
    loadCustomColors();
}

// ---- loading --------------------------------------------------------------------------------------------------

void DmouseConfigView::loadCustomColors()
{
    // The stages come first. clearDpiStages also clears the edited row, so no editor writes to a
    // deleted row.
    loadDpiStages();
    m_swatches->clearCustomColors();
    if (!hasProfile())
        return;
    QList<CustomColorInfo> swatches;
    // The profile is named by its index as decimal text.
    m_xml->getCustomColorList(m_profilePath.constData(), profileText().constData(), swatches);
    // Slots beyond the five of this view belong to the lighting editor; they stay in the file.
    for (const CustomColorInfo &swatch : qAsConst(swatches))
        if (swatch.index >= 0 && swatch.index < kUserSwatchSlots)
            m_swatches->addCustomColor(swatch.index, swatch.colorR, swatch.colorG, swatch.colorB);
}

void DmouseConfigView::clearDpiStages()
{
    QLayout *stages = ui->verticalLayout_17;
    // The last layout item is kept: rows are inserted in front of it, so it stays at the end of
    // the list.
    while (stages->count() > 1) {
        QLayoutItem *item = stages->takeAt(0);
        if (QWidget *row = item->widget()) {
            // Disconnecting before deleteLater stops a departing row from reaching this view.
            // setParent(nullptr) removes it from the contents at once.
            row->disconnect(this);
            row->hide();
            row->setParent(nullptr);
            row->deleteLater();
        }
        // Deletes only the layout item; the row itself is destroyed by deleteLater.
        delete item;
    }
    m_rows.clear();
    m_rowsByStage.clear();
    m_editedRow = nullptr;
}

void DmouseConfigView::loadDpiStages()
{
    clearDpiStages();
    ui->verticalLayout_17->setSpacing(kStageSpacing);

    QList<DpiInfo> stages;
    // Without a profile, stage 1 counts as the one in use and no rows are built.
    m_currentStage = 1;
    if (hasProfile()) {
        m_xml->getDpiList(m_profilePath.constData(), profileText().constData(), stages);
        m_currentStage = m_xml->getDpiUsingIndex(m_profilePath.constData(), profileText().constData());
    }

    DDpiConfigListItem *current = nullptr;
    for (const DpiInfo &stage : qAsConst(stages)) {
        auto *row = new DDpiConfigListItem(stage.index, ui->scrollAreaWidgetContents_2);
        row->setDpiInfo(stage, m_currentStage);
        if (stage.index == m_currentStage)
            current = row;
        connect(row, &DDpiConfigListItem::sigDpiConfigItemMouseClicked, this,
            &DmouseConfigView::onDpiConfigItemMouseClicked);
        connect(row, &DDpiConfigListItem::sigDpiConfigSetToMouse, this, &DmouseConfigView::onDpiConfigSetToMouse);
        connect(row, &DDpiConfigListItem::sigDpiConfigHaveChanged, this, &DmouseConfigView::onDpiConfigHaveChanged);
        // Inserting at count() - 1 places each row in profile order ahead of the trailing item.
        ui->verticalLayout_17->insertWidget(ui->verticalLayout_17->count() - 1, row);
        m_rows.append(row);
        m_rowsByStage.insert(stage.index, row);
    }
    // The stage in use is edited and made current once more, which sends the stages to the mouse.
    if (current) {
        // emitClicked makes this the edited row and fills the editors. emitSetToMouse stores the
        // stage in use and emits sigDpiConfigChanged. If no stage index matches m_currentStage,
        // neither happens and no row is edited.
        current->emitClicked();
        current->emitSetToMouse();
    }
}

// ---- rows -----------------------------------------------------------------------------------------------------

void DmouseConfigView::onDpiConfigItemMouseClicked(int)
{
    // The row is found from sender(); the index argument is ignored, so only a row's signal
    // selects a row.
    auto *clicked = qobject_cast<DDpiConfigListItem *>(sender());
    if (!clicked)
        return;
    // The ring is reset so that darkening starts from the clicked row's own colour.
    m_wheel->resetRingValue();
    m_lastRingValue = 0;
    for (DDpiConfigListItem *row : qAsConst(m_rows))
        row->setSelectStyle(row == clicked);
    m_editedRow = clicked;

    const bool separate = clicked->isXY() == 1;
    // setChecked does not emit clicked, so switching rows does not store anything.
    ui->checkBox_EnableXY->setChecked(separate);
    ui->frame_Y->setVisible(separate);
    // A slider that moves here rewrites the row's value to its grid; the file keeps the old one until a save.
    ui->horizontalSlider_X->setValue(clicked->dpiX() / kDpiStep);
    ui->horizontalSlider_Y->setValue(clicked->dpiY() / kDpiStep);
    showSelectColor(clicked->color());
    // The colour boxes were filled with signals blocked, so showing the row's colour does not run
    // applyRgbEdits.
    m_picked = clicked->color();
}

void DmouseConfigView::onDpiConfigSetToMouse()
{
    auto *chosen = qobject_cast<DDpiConfigListItem *>(sender());
    if (!chosen)
        return;
    // A failed store is only logged; the view still switches the stage in use and announces the
    // change.
    if (hasProfile()
        && !m_xml->updateDpiUsingIndex(m_profilePath.constData(), profileText().constData(), chosen->stageNumber()))
        qCWarning(lcUi) << "could not store the DPI stage in use in" << m_profilePath;
    m_currentStage = chosen->stageNumber();
    for (DDpiConfigListItem *row : qAsConst(m_rows))
        row->setUsingStage(row == chosen);
    emit sigDpiConfigChanged();
}

void DmouseConfigView::onDpiConfigHaveChanged()
{
    if (auto *row = qobject_cast<DDpiConfigListItem *>(sender()))
        saveDpiStage(row);
}

void DmouseConfigView::saveDpiStage(DDpiConfigListItem *row)
{
    if (hasProfile()
        && !m_xml->setDpiItem(m_profilePath.constData(), profileText().constData(), row->stageNumber(), row->dpiInfo()))
        qCWarning(lcUi) << "could not store DPI stage" << row->stageNumber() << "in" << m_profilePath;
    // The change is announced even without a profile, so the device page still sends the stages
    // held by the rows.
    emit sigDpiConfigChanged();
}

void DmouseConfigView::selectNextDpiStage()
{
    int stage = m_currentStage;
    // Each of the five stages of the cycle is tried once; with none of them taking part nothing changes.
    for (int tries = 0; tries < vuq::kMouseDpiCycleStages; ++tries) {
        // Wraps after the last cycle stage. For example, from stage 4, with stage 5 out of the
        // cycle and stage 1 in it, stage 1 is chosen. A current stage beyond the cycle steps
        // straight to 1. If the current stage is the only one in the cycle, it is reached on the
        // last try and made current again.
        stage = stage + 1 > vuq::kMouseDpiCycleStages ? 1 : stage + 1;
        DDpiConfigListItem *row = m_rowsByStage.value(stage);
        if (row && row->dpiInfo().selectStatus == 1) {
            row->emitClicked();
            row->emitSetToMouse();
            return;
        }
    }
}

// ---- sliders and "Enable X/Y" ---------------------------------------------------------------------------------

void DmouseConfigView::onSetValueX(int ValueX)
{
    if (!m_editedRow)
        return;
    // Both calls set dpiX. setDpiValue also copies it to Y in single-value mode and updates the
    // single-value label; setDpiX updates the X label. Nothing is stored until the slider is
    // released.
    m_editedRow->setDpiValue(ValueX * kDpiStep);
    m_editedRow->setDpiX(ValueX * kDpiStep);
}

void DmouseConfigView::onSetValueY(int ValueY)
{
    if (m_editedRow)
        m_editedRow->setDpiY(ValueY * kDpiStep);
}

void DmouseConfigView::onSliderReleased()
{
    if (m_editedRow)
        saveDpiStage(m_editedRow);
}

void DmouseConfigView::on_checkBox_EnableXY_clicked()
{
    // Mode 1 shows separate X and Y values, and mode 0 shows one value.
    const int mode = ui->checkBox_EnableXY->isChecked() ? 1 : 0;
    ui->frame_Y->setVisible(mode == 1);
    if (!m_editedRow)
        return;
    m_editedRow->setXYMode(mode);
    // In both directions Y starts from X's value.
    m_editedRow->setDpiY(m_editedRow->dpiX());
    // Moving the Y slider calls onSetValueY with the same grid value before the stage is stored.
    ui->horizontalSlider_Y->setValue(m_editedRow->dpiX() / kDpiStep);
    saveDpiStage(m_editedRow);
}

// ---- colour ---------------------------------------------------------------------------------------------------

void DmouseConfigView::showSelectColor(const QColor &colour)
{
    for (QLineEdit *box : { ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B }) {
        // Blocking stops textChanged from reaching takeRgbEntry, which would otherwise feed the
        // shown colour back into the edited row.
        const QSignalBlocker blocker(box);
        box->setText(QString::number(box == ui->lineEdit_R ? colour.red()
                : box == ui->lineEdit_G                    ? colour.green()
                                                           : colour.blue()));
    }
    ui->frame_SelectColor->setStyleSheet(
        QString::fromLatin1(kSelectColourStyle).arg(colour.red()).arg(colour.green()).arg(colour.blue()));
}

void DmouseConfigView::onGetRGB(int r, int g, int b)
{
    m_picked = QColor(r, g, b);
    showSelectColor(m_picked);
    if (!m_editedRow)
        return;
    // setColor reports a change only while the wheel is not held. The explicit store below covers
    // the held case.
    m_editedRow->setColor(m_picked);
    // Stored once more, whether the wheel is held or not: the colour the wheel reports at its release counts.
    saveDpiStage(m_editedRow);
}

void DmouseConfigView::onMoveingStatus(int valueRotate, int)
{
    // The wheel reports its ring on every repaint: only a ring that moved darkens (and so stores) anew.
    if (valueRotate == 0) {
        m_lastRingValue = 0;
        return;
    }
    if (valueRotate == m_lastRingValue)
        return;
    m_lastRingValue = valueRotate;
    const int value = static_cast<int>((100 - valueRotate) * kRingToValue);
    // Hue and saturation are taken from m_picked rather than the last darkened colour, so every
    // ring position darkens the same base colour.
    const QColor darker = QColor::fromHsv(m_picked.hsvHue(), m_picked.hsvSaturation(), value);
    showSelectColor(darker);
    if (m_editedRow)
        m_editedRow->setColor(darker);
}

void DmouseConfigView::onSVColorAreaMouseIsPress(bool isMousePress)
{
    // The flag makes applyRgbEdits ignore the boxes while the wheel is held. The row is told so
    // that it withholds its change signal.
    m_wheelPressed = isMousePress;
    if (m_editedRow)
        m_editedRow->setColorPressing(isMousePress);
    if (isMousePress)
        return;
    // The colour the row shows at the release, darkened by the ring or not, is stored before it is announced.
    if (m_editedRow)
        saveDpiStage(m_editedRow);
    else
        emit sigDpiConfigChanged();
}

void DmouseConfigView::onColorItemSelcSignal(QColor colour)
{
    m_picked = colour;
    showSelectColor(colour);
    // setColor's change signal stores the colour unless the wheel is held.
    if (m_editedRow)
        m_editedRow->setColor(colour);
    // The ring is reset so that the next ring move darkens the swatch colour.
    m_wheel->resetRingValue();
    m_lastRingValue = 0;
}

void DmouseConfigView::takeRgbEntry(QLineEdit *box, const QString &text)
{
    bool number = false;
    int value = text.toInt(&number);
    // Text that is not a number, including empty text, counts as 0 and is accepted.
    if (!number)
        value = 0;
    if (value >= 0 && value < 256) {
        m_lastAcceptedEntry = value;
        applyRgbEdits();
    } else {
        // An out-of-range entry such as 300 is replaced by the last accepted value, which may come
        // from another box. The setText is not blocked, so it comes back through textChanged with
        // a value in range.
        box->setText(QString::number(m_lastAcceptedEntry));
    }
}

void DmouseConfigView::on_lineEdit_R_textChanged(QString text)
{
    takeRgbEntry(ui->lineEdit_R, text);
}

void DmouseConfigView::on_lineEdit_G_textChanged(QString text)
{
    takeRgbEntry(ui->lineEdit_G, text);
}

void DmouseConfigView::on_lineEdit_B_textChanged(QString text)
{
    takeRgbEntry(ui->lineEdit_B, text);
}

void DmouseConfigView::applyRgbEdits()
{
    // While the wheel is held, edits in the boxes are ignored.
    if (m_wheelPressed)
        return;
    onColorItemSelcSignal(
        QColor(ui->lineEdit_R->text().toInt(), ui->lineEdit_G->text().toInt(), ui->lineEdit_B->text().toInt()));
}

// ---- user swatches --------------------------------------------------------------------------------------------

void DmouseConfigView::onAddColor(int addIndex)
{
    // The new swatch takes its colour from the R/G/B boxes, which showSelectColor keeps in step
    // with the shown colour.
    const int r = ui->lineEdit_R->text().toInt();
    const int g = ui->lineEdit_G->text().toInt();
    const int b = ui->lineEdit_B->text().toInt();
    // The swatch is shown even without a profile; it is written to the file only when a profile is
    // set.
    m_swatches->addCustomColor(addIndex, r, g, b);
    if (!hasProfile())
        return;
    CustomColorInfo swatch;
    swatch.index = addIndex;
    swatch.actionStatus = kSwatchActionStatus;
    swatch.colorR = r;
    swatch.colorG = g;
    swatch.colorB = b;
    swatch.transparentNum = kSwatchTransparency;
    if (!m_xml->addCustomColor(m_profilePath.constData(), profileText().constData(), swatch))
        qCWarning(lcUi) << "could not store the user colour of slot" << addIndex << "in" << m_profilePath;
}

void DmouseConfigView::onDeleteColor(int delIndex)
{
    // The slot is named by its index as decimal text. Without a profile nothing is removed from
    // the file.
    if (hasProfile()
        && !m_xml->deleteCustomColor(
            m_profilePath.constData(), profileText().constData(), QByteArray::number(delIndex).constData()))
        qCWarning(lcUi) << "could not remove the user colour of slot" << delIndex << "from" << m_profilePath;
}
