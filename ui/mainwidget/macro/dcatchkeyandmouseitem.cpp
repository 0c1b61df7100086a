/*
 * Shows one recorded macro event as a row and keeps its fields as text for the getters and the
 * click signal. setItemInfo stores the delay, type, key code, code name and press/release
 * explanation, picks the icons and fills both labels. The constructor reads the theme colours
 * once, and paintState reuses those copies whenever setHighlighted or setSelected repaints the
 * frames and labels. The delete button shows only while the pointer is over the row. A press
 * anywhere on the row emits the stored fields.
 */
#include "ui/mainwidget/macro/dcatchkeyandmouseitem.h"
#include "ui_dcatchkeyandmouseitem.h"

#include "data/ddatamanager.h"
#include "ui/widgets/stylesheeturl.h"
#include "ui/widgets/themetemplate.h"

namespace {

// In the frame styles %1 is the border colour and %2 the background colour; in the label style %1
// is the text colour and %2 the font family.
const char kFrameStyle[] = "QFrame#frame{border: none; border-bottom: 1px solid rgb(%1); background-color: rgb(%2);}";
const char kFrame2Style[] = "QFrame#frame_2{border: none; border-right: 1px solid rgb(%1); background-color: rgb(%2);}";
const char kLabelStyle[] = "QLabel{color: rgb(%1); font: bold 10pt \"%2\";}";

QString pictureStyle(const char *picture)
{
    return QStringLiteral("QPushButton{ border-image:%1;}").arg(vuq::styleSheetUrl(QString::fromLatin1(picture)));
}

// Only an exact match counts, so "Mouse" or "mouse_x" is neither.
bool isKeyOrMouse(const QString &type)
{
    return type == QLatin1String("key") || type == QLatin1String("mouse");
}

} // namespace

DCatchKeyAndMouseItem::DCatchKeyAndMouseItem(const QString &mark, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DCatchKeyAndMouseItem)
    , m_mark(mark)
{
    ui->setupUi(this);
    ui->pushButton_Delete->hide();
    // The mark label stays hidden but still holds the mark text.
    ui->label_2->hide();
    ui->label_MarkNum->hide();
    ui->label_MarkNum->setText(mark);

    // Copied once here; paintState reuses these strings instead of asking the data manager again.
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    m_borderColor = colors.MacroBorderColor;
    m_selectedColor = colors.MacroListItemSelectedColor;
    m_centerBgColor = colors.MacroCenterBgColor;
    m_textColor = colors.MacroListItemTextColor;
    m_checkedTextColor = colors.TextCheckedColor;
    m_fontFamily = colors.TextFont;

    ui->frame->setStyleSheet(
        vuq::withRgbaForAlpha(QString::fromLatin1(kFrameStyle).arg(m_borderColor, m_centerBgColor)));
    // Transparent until the row is first painted as selected or not.
    ui->frame_2->setStyleSheet(
        vuq::withRgbaForAlpha(QString::fromLatin1(kFrame2Style).arg(m_borderColor, QLatin1String(vuq::kNearlyClear))));
    const QString labelStyle = QString::fromLatin1(kLabelStyle).arg(m_textColor, m_fontFamily);
    ui->label_DelayTime->setStyleSheet(labelStyle);
    ui->label_CatchEventExplain->setStyleSheet(labelStyle);
    vuq::usePicturesForGround(this, m_centerBgColor);
}

DCatchKeyAndMouseItem::~DCatchKeyAndMouseItem()
{
    delete ui;
}

void DCatchKeyAndMouseItem::setItemInfo(
    int delay, const QString &type, int keyCode, const QString &codeName, const QString &operateExplain)
{
    // Any type other than "key" or "mouse" gets the time icon, for example a pure delay event.
    if (type == QLatin1String("key"))
        ui->pushButton_EventSelect->setStyleSheet(pictureStyle(":/images/macro/keyboardSel.png"));
    else if (type == QLatin1String("mouse"))
        ui->pushButton_EventSelect->setStyleSheet(pictureStyle(":/images/macro/mouseSel.png"));
    else
        ui->pushButton_EventSelect->setStyleSheet(pictureStyle(":/images/macro/timeSel.png"));

    // Only key or mouse events with "down" or "up" restyle the status button; every other case
    // leaves whatever style the button had before.
    if (isKeyOrMouse(type) && operateExplain == QLatin1String("down"))
        ui->pushButton_EventStatus->setStyleSheet(pictureStyle(":/images/macro/keyDownSel.png"));
    else if (isKeyOrMouse(type) && operateExplain == QLatin1String("up"))
        ui->pushButton_EventStatus->setStyleSheet(pictureStyle(":/images/macro/keyUpDef.png"));
    vuq::usePicturesForGround(this, m_centerBgColor);

    // Kept as text because the getters and sigKeyOrMouseEventClick hand back strings; a delay of
    // 50 shows as "50 MS".
    m_delay = QString::number(delay);
    m_type = type;
    m_keyCode = QString::number(keyCode);
    m_codeName = codeName;
    m_operateExplain = operateExplain;
    ui->label_DelayTime->setText(m_delay + QStringLiteral(" MS"));
    ui->label_CatchEventExplain->setText(shownCaption());
}

QString DCatchKeyAndMouseItem::shownCaption() const
{
    // The test is contains rather than equality, so any type that includes "mouse" gets a click
    // caption.
    if (!m_type.contains(QLatin1String("mouse")))
        return m_codeName;
    // The order decides: a code name such as "LeftButton" gives "Left Click", and a name that
    // contains both "Left" and "Right" also gets "Left Click".
    if (m_codeName.contains(QLatin1String("Left")))
        return tr("Left Click");
    if (m_codeName.contains(QLatin1String("Center")))
        return tr("Center Click");
    if (m_codeName.contains(QLatin1String("Right")))
        return tr("Right Click");
    // Wheel and side-button events of imported files: their own name says the most.
    return m_codeName;
}

// Only the delay changes; the type, code and caption stay as they were.
void DCatchKeyAndMouseItem::setDelay(int delay)
{
    m_delay = QString::number(delay);
    ui->label_DelayTime->setText(m_delay + QStringLiteral(" MS"));
}

void DCatchKeyAndMouseItem::paintState(bool filled, const QString &textColor)
{
    // Both frames take the same background, either the selected colour or the centre background,
    // while the caller chooses the text colour.
    const QString background = filled ? m_selectedColor : m_centerBgColor;
    ui->frame->setStyleSheet(vuq::withRgbaForAlpha(QString::fromLatin1(kFrameStyle).arg(m_borderColor, background)));
    ui->frame_2->setStyleSheet(vuq::withRgbaForAlpha(QString::fromLatin1(kFrame2Style).arg(m_borderColor, background)));
    const QString labelStyle = QString::fromLatin1(kLabelStyle).arg(textColor, m_fontFamily);
    ui->label_DelayTime->setStyleSheet(labelStyle);
    ui->label_CatchEventExplain->setStyleSheet(labelStyle);
}

void DCatchKeyAndMouseItem::setHighlighted(bool highlighted)
{
    // A highlighted row keeps the normal text colour; only setSelected switches to the checked
    // colour.
    paintState(highlighted, m_textColor);
}

void DCatchKeyAndMouseItem::setSelected(bool selected)
{
    paintState(selected, selected ? m_checkedTextColor : m_textColor);
}

void DCatchKeyAndMouseItem::on_pushButton_Delete_clicked()
{
    emit sigDeleteKeyAndMouseEvent();
}

void DCatchKeyAndMouseItem::mousePressEvent(QMouseEvent *)
{
    // The base class is not called, so the press goes no further than this signal.
    emit sigKeyOrMouseEventClick(m_delay, m_type, m_keyCode, m_codeName, m_operateExplain);
}

void DCatchKeyAndMouseItem::enterEvent(QEvent *event)
{
    ui->pushButton_Delete->show();
    // The base handler runs after the button is shown so that the default event handling still
    // happens.
    QWidget::enterEvent(event);
}

void DCatchKeyAndMouseItem::leaveEvent(QEvent *event)
{
    ui->pushButton_Delete->hide();
    QWidget::leaveEvent(event);
}
