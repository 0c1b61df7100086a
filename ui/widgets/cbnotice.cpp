// A toast: a line (or, where its owner allows, a few) in a rounded box, opaque for a while, then fading out by itself.
#include "ui/widgets/cbnotice.h"

#include "ui/widgets/interfacedirection.h"
#include "ui/widgets/toastplacement.h"

#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTextLayout>

#include <cmath>

namespace {
constexpr int kBoxHeight = 40;
constexpr int kShowTimeMs = 1300;
constexpr int kFadeTimeMs = 1000;
// The box is as wide as the text plus this padding.
constexpr int kTextPadding = 36;
constexpr int kCornerRadius = 22;
constexpr int kInitialPixelSize = 20;
// A press this close to the left border is taken by the toast itself.
constexpr int kConsumedPressWidth = 5;
// Reading time: a moment to see the toast plus the pace of subtitles, about 17 characters a second; the fade is not
// counted in it.
constexpr int kReadingStartMs = 1000;
constexpr int kReadingMsPerCharacter = 60;
// A text wider than its owner takes more lines: the box (the lines and their padding) leaves the owner this much
// room beside it, and the lines are never narrower than kShortestWrap, however narrow the owner.
constexpr int kOwnerRoom = 136;
constexpr int kShortestWrap = 200;
} // namespace

CbNotice::CbNotice(QWidget *parent)
    : QWidget(parent)
    , m_height(kBoxHeight)
    , m_showTime(kShowTimeMs)
    , m_fadeTime(kFadeTimeMs)
    , m_textColor(255, 49, 53, 255)
    // Opaque: whatever lies beneath never shows through the text.
    , m_boxColor(25, 25, 25, 255)
    , m_animation(nullptr)
    , m_effect(nullptr)
{
    if (!parent) {
        // A free-standing toast sits in the lower middle of the primary screen.
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QSize screenSize = screen ? screen->geometry().size() : QSize();
        const QPoint origin = screen ? screen->virtualGeometry().topLeft() : QPoint();
        m_anchor = origin + QPoint(screenSize.width() / 2, screenSize.height() * 2 / 3);
        setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
        setAttribute(Qt::WA_TranslucentBackground);
    }

    m_effect = new QGraphicsOpacityEffect(this);
    setFont(QFont(QStringLiteral("Microsoft YaHei")));
    setTextPixelSize(kInitialPixelSize);
    setGraphicsEffect(m_effect);
    m_effect->setOpacity(1.0);

    m_animation = new QPropertyAnimation(m_effect, "opacity", this);
    m_animation->setEasingCurve(QEasingCurve::Linear);
    connect(m_animation, &QPropertyAnimation::finished, this, &CbNotice::onHideAnimotionFinish);
    hide();
}

CbNotice::~CbNotice()
{
    // The animation drives the effect, so it goes first.
    delete m_animation;
    delete m_effect;
}

// A child toast is centred two thirds down its owner, measured when it is needed
// so that an owner laid out after building the toast still gets a sensible point.
QPoint CbNotice::anchorPoint() const
{
    const QWidget *owner = parentWidget();
    if (!owner)
        return m_anchor;
    return QPoint(owner->width() / 2, owner->height() * 2 / 3);
}

void CbNotice::showNotice()
{
    hide();
    fitToText();
    const QPoint centre = anchorPoint();
    move(centre.x() - width() / 2, centre.y() - height() / 2);
    startRun();
}

void CbNotice::showNotice(QString text)
{
    showNotice(text, QPoint());
}

void CbNotice::showNotice(QString text, QPoint pos)
{
    hide();
    m_text = text;
    fitToText();
    const QPoint centre = pos.isNull() ? anchorPoint() : pos;
    move(centre.x() - width() / 2, centre.y() - height() / 2);
    startRun();
}

void CbNotice::setBoxColor(const QColor &color)
{
    m_boxColor = color;
    update();
}

void CbNotice::setTextColor(QColor color)
{
    m_textColor = color;
    update();
}

void CbNotice::setTextFont(QFont font)
{
    setFont(font);
}

void CbNotice::setTextPixelSize(int pixelSize)
{
    QFont sized = font();
    sized.setPixelSize(pixelSize);
    setFont(sized);
    update();
}

void CbNotice::setShowTime(int ms)
{
    m_showTime = qMax(0, ms);
}

void CbNotice::showIn(const QWidget &owner, const QString &text, QPoint preferred)
{
    setWrapWidth(qMax(kShortestWrap, owner.width() - kOwnerRoom));
    showNotice(text, vuq::toastCentreClearOfControls(owner, sizeFor(text), preferred));
}

void CbNotice::setWrapWidth(int pixels)
{
    m_wrapWidth = qMax(0, pixels);
}

QSize CbNotice::sizeFor(const QString &text) const
{
    const int oneLine = fontMetrics().horizontalAdvance(text);
    if (m_wrapWidth == 0 || oneLine <= m_wrapWidth)
        return QSize(oneLine + kTextPadding, m_height);
    QTextLayout layout(text, font());
    const qreal textHeight = layOut(layout);
    qreal widest = 0;
    for (int line = 0; line < layout.lineCount(); ++line)
        widest = qMax(widest, layout.lineAt(line).naturalTextWidth());
    // The lines keep the margin a single line has above and below it.
    const int margin = m_height - fontMetrics().height();
    return QSize(int(std::ceil(widest)) + kTextPadding, qMax(m_height, int(std::ceil(textHeight)) + margin));
}

qreal CbNotice::layOut(QTextLayout &layout) const
{
    QTextOption option(Qt::AlignHCenter);
    // A word wider than a whole line (a long file name) is broken where it must be, never cut off.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(vuq::interfaceTextDirection());
    layout.setTextOption(option);
    layout.setFont(font());
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(m_wrapWidth);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

int CbNotice::readingTime(const QString &text)
{
    return kReadingStartMs + kReadingMsPerCharacter * int(text.size());
}

void CbNotice::withdraw()
{
    m_animation->stop();
    hide();
}

void CbNotice::onHideAnimotionFinish()
{
    emit sigFinished();
    hide();
}

void CbNotice::onActiveHideAnimation()
{
    m_animation->start();
}

// The box is measured in the current font at every showing, so a new font
// shows from the next message on.
void CbNotice::fitToText()
{
    setFixedSize(sizeFor(m_text));
}

// The animation runs linearly over show time and fade time together, from the
// value it reaches 1 at after the show time (2.3 for the usual 1300 ms and
// 1000 ms) down to 0; the effect clamps everything above 1, so the toast stays
// opaque for the show time and then fades linearly over the fade time.
void CbNotice::startRun()
{
    const int opaqueMs = m_text.size() > kLongToastCharacters ? qMax(m_showTime, readingTime(m_text)) : m_showTime;
    // A stopped run does not count as finished: only the last message signals.
    if (m_animation->state() == QAbstractAnimation::Running)
        m_animation->stop();
    show();
    raise();
    activateWindow();
    m_effect->setOpacity(1.0);
    m_animation->setStartValue(qreal(m_fadeTime + opaqueMs) / qMax(1, m_fadeTime));
    m_animation->setDuration(opaqueMs + m_fadeTime);
    m_animation->setEndValue(0.0);
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
    update();
}

void CbNotice::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_boxColor);
    painter.drawRoundedRect(QRect(0, 0, width(), height()), kCornerRadius, kCornerRadius, Qt::AbsoluteSize);
    painter.setPen(m_textColor);
    painter.setFont(font());
    // The text runs in the interface's direction: a sentence of a language written from right to left keeps the
    // order of its words, also around names in Latin letters.
    painter.setLayoutDirection(vuq::interfaceTextDirection());
    if (m_wrapWidth == 0 || fontMetrics().horizontalAdvance(m_text) <= m_wrapWidth) {
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_text);
        return;
    }
    QTextLayout layout(m_text, font());
    const qreal textHeight = layOut(layout);
    // Each line is centred in the wrap width, which is centred in the box.
    layout.draw(&painter, QPointF((width() - m_wrapWidth) / 2.0, (height() - textHeight) / 2.0));
}

// A press outside the left strip still reaches the owner; either way the toast
// goes at once, while its run ends unseen and still signals. The owner hears of
// the press, so that it may bring what comes next at once.
void CbNotice::mousePressEvent(QMouseEvent *event)
{
    if (event->x() > kConsumedPressWidth)
        QWidget::mousePressEvent(event);
    else
        event->accept();
    hide();
    emit dismissed();
}
