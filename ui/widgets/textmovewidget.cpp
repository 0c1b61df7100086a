// One line of text that a timer moves across the widget: back and forth or round the edge.
#include "ui/widgets/textmovewidget.h"

#include <QExposeEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>
#include <QWindow>

namespace {
// Distance a text wider than the widget keeps from the border where it turns.
constexpr int kBounceInset = 10;
const char kInitialText[] = "0123456789";
constexpr int kInitialStep = 2;
constexpr int kInitialIntervalMs = 20;
} // namespace

namespace vuq {

TextMovePos nextTextMovePos(int moveStyle, TextMovePos pos, int textWidth, int widgetWidth, int step)
{
    switch (moveStyle) {
    case TextMoveWidget::MoveBounce:
        if (textWidth > widgetWidth) {
            if (pos.x >= kBounceInset)
                pos.movingRight = false;
            else if (pos.x <= widgetWidth - textWidth - kBounceInset)
                pos.movingRight = true;
        } else {
            if (pos.x + textWidth > widgetWidth)
                pos.movingRight = false;
            else if (pos.x <= 0)
                pos.movingRight = true;
        }
        pos.x += pos.movingRight ? step : -step;
        break;
    case TextMoveWidget::MoveLeftToRight:
        if (pos.x > widgetWidth)
            pos.x = -textWidth;
        pos.x += step;
        break;
    case TextMoveWidget::MoveRightToLeft:
        if (pos.x < -textWidth)
            pos.x = widgetWidth;
        pos.x -= step;
        break;
    default:
        break;
    }
    return pos;
}

} // namespace vuq

TextMoveWidget::TextMoveWidget(QWidget *parent)
    : QWidget(parent)
    , m_text(QLatin1String(kInitialText))
    , m_textWidth(-1)
    , m_step(kInitialStep)
    , m_interval(kInitialIntervalMs)
    , m_mouseHoverStop(false)
    , m_foreground(200, 80, 0, 255)
    , m_background(30, 30, 30, 0)
    , m_moveStyle(MoveBounce)
    , m_hovering(false)
    , m_y(0)
    , m_label(new QLabel(this))
    , m_timer(new QTimer(this))
{
    setAutoFillBackground(true);
    m_label->setAlignment(Qt::AlignVCenter);
    // It scrolls names of the user's and the device's: never read as markup.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setForeground(m_foreground);
    setBackground(m_background);

    m_timer->setInterval(m_interval);
    connect(m_timer, &QTimer::timeout, this, &TextMoveWidget::updatePos);
}

TextMoveWidget::~TextMoveWidget()
{
    if (m_timer->isActive())
        m_timer->stop();
}

void TextMoveWidget::setText(QString text)
{
    m_text = text;
    m_textWidth = -1;
    m_label->setText(text);
    // The label keeps the size of its first showing otherwise; follow the text
    // so that a longer message is never cut off.
    m_label->adjustSize();
    switch (m_moveStyle) {
    case MoveBounce:
        m_pos.x = 0;
        break;
    case MoveLeftToRight:
        m_pos.x = -m_label->width();
        break;
    case MoveRightToLeft:
        m_pos.x = width();
        break;
    }
}

void TextMoveWidget::setTextFont(QString textFont, int textFontSize)
{
    setFont(QFont(textFont, textFontSize, QFont::Normal, false));
    m_label->setStyleSheet(QStringLiteral("font: bold %2pt \"%1\"").arg(textFont).arg(textFontSize));
    m_label->adjustSize();
}

void TextMoveWidget::setStep(int step)
{
    m_step = step;
}

void TextMoveWidget::setInterval(int interval)
{
    m_interval = interval;
    m_timer->setInterval(interval);
}

void TextMoveWidget::setMouseHoverStop(bool mouseHoverStop)
{
    m_mouseHoverStop = mouseHoverStop;
}

void TextMoveWidget::setForeground(QColor foreground)
{
    m_foreground = foreground;
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, foreground);
    m_label->setPalette(palette);
}

void TextMoveWidget::setBackground(QColor background)
{
    m_background = background;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
}

void TextMoveWidget::setMoveStyle(MoveStyle moveStyle)
{
    m_moveStyle = moveStyle;
}

void TextMoveWidget::enterEvent(QEvent *event)
{
    m_hovering = true;
    if (m_mouseHoverStop)
        showHoverLook(true);
    QWidget::enterEvent(event);
}

void TextMoveWidget::leaveEvent(QEvent *event)
{
    m_hovering = false;
    if (m_mouseHoverStop)
        showHoverLook(false);
    QWidget::leaveEvent(event);
}

// While paused under the mouse the text looks like a link.
void TextMoveWidget::showHoverLook(bool on)
{
    QFont font = m_label->font();
    font.setUnderline(on);
    m_label->setFont(font);
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TextMoveWidget::resizeEvent(QResizeEvent *event)
{
    m_y = (height() - fontMetrics().height()) / 2;
    QWidget::resizeEvent(event);
}

void TextMoveWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_textWidth = -1;
    QWidget::changeEvent(event);
}

void TextMoveWidget::showEvent(QShowEvent *event)
{
    watchWindow();
    followExposure(m_window && m_window->isExposed());
    QWidget::showEvent(event);
}

// A window that is mapped again, or first mapped after the show, reports it by an expose event; one that is
// unmapped or minimised by an expose event of nothing. Qt sends the widgets a hide event only for some of these.
void TextMoveWidget::watchWindow()
{
    QWindow *handle = window()->windowHandle();
    if (handle == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = handle;
    if (m_window)
        m_window->installEventFilter(this);
}

bool TextMoveWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Expose)
        followExposure(m_window->isExposed() && !static_cast<QExposeEvent *>(event)->region().isEmpty());
    return QWidget::eventFilter(watched, event);
}

void TextMoveWidget::followExposure(bool exposed)
{
    if (exposed && isVisible()) {
        if (!m_timer->isActive())
            m_timer->start();
    } else {
        m_timer->stop();
    }
}

void TextMoveWidget::hideEvent(QHideEvent *event)
{
    m_timer->stop();
    QWidget::hideEvent(event);
}

void TextMoveWidget::updatePos()
{
    if (m_mouseHoverStop && m_hovering)
        return;
    if (m_moveStyle != MoveBounce && m_moveStyle != MoveLeftToRight && m_moveStyle != MoveRightToLeft)
        return;
    // Shaping the text anew on each tick would cost more than the whole rest of the step.
    if (m_textWidth < 0)
        m_textWidth = fontMetrics().horizontalAdvance(m_text);
    m_pos = vuq::nextTextMovePos(m_moveStyle, m_pos, m_textWidth, width(), m_step);
    m_label->move(m_pos.x, m_y);
}
