// An entry of a vertical side menu: icon, bold caption and a normal, hover and selected look.
#include "ui/widgets/custombutton.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

namespace {
const char kDefaultIcon[] = ":/images/device/defaultDef.png";
const QLatin1String kSelectedMark("Sel");
// The entry is drawn in its own pixels; the form gives it its size.
const QRect kSelectedIconRect(15, 11, 16, 16);
const QRect kNormalIconRect(15, 11, 15, 15);
// The caption starts right of the icon; the form's 200-pixel entries leave it 130 pixels, wider ones more.
const QRect kCaptionRect(48, 10, 130, 50);
constexpr int kCaptionRightMargin = 22;
constexpr int kCaptionPointSize = 9;
} // namespace

namespace vuq {

QString selectedIconPath(const QString &iconPath)
{
    const int nameStart = iconPath.lastIndexOf(QLatin1Char('/')) + 1;
    const int dot = iconPath.indexOf(QLatin1Char('.'), nameStart);
    if (dot < 0 || dot - nameStart < kSelectedMark.size())
        return iconPath;
    QString selected = iconPath;
    selected.replace(dot - kSelectedMark.size(), kSelectedMark.size(), kSelectedMark);
    return selected;
}

} // namespace vuq

CustomButton::CustomButton(QWidget *parent)
    : QToolButton(parent)
    , m_iconPath(QLatin1String(kDefaultIcon))
    , m_selected(false)
    , m_hovered(false)
    , m_selectedBgColor(25, 25, 25, 255)
    , m_hoverBgColor(40, 40, 40, 255)
    , m_normalBgColor(35, 35, 35, 255)
    , m_normalTextColor(185, 185, 185, 255)
    , m_selectedTextColor(255, 49, 53, 255)
    , m_fontFamily(QStringLiteral("Microsoft YaHei"))
{
    setFocusPolicy(Qt::NoFocus);
}

void CustomButton::setIconAndText(QString iconPath, QString text)
{
    m_iconPath = iconPath;
    m_caption = text;
    updateCaptionTip();
    update();
}

QString CustomButton::shownCaption() const
{
    return QFontMetrics(captionFont()).elidedText(m_caption, Qt::ElideRight, captionRect().width());
}

QFont CustomButton::captionFont() const
{
    return QFont(m_fontFamily, kCaptionPointSize, QFont::Bold, false);
}

QRect CustomButton::captionRect() const
{
    QRect area = kCaptionRect;
    area.setWidth(qMax(kCaptionRect.width(), width() - kCaptionRect.left() - kCaptionRightMargin));
    return area;
}

void CustomButton::updateCaptionTip()
{
    setToolTip(shownCaption() == m_caption ? QString() : m_caption);
}

void CustomButton::resizeEvent(QResizeEvent *event)
{
    QToolButton::resizeEvent(event);
    updateCaptionTip();
}

void CustomButton::setSelectStatus(bool selected)
{
    m_selected = selected;
    m_hovered = false;
    update();
}

void CustomButton::setThemeColors(CustomButtonColors colors)
{
    m_selectedBgColor = colors.selectedBgColor;
    m_hoverBgColor = colors.hoverBgColor;
    m_normalBgColor = colors.normalBgColor;
    m_normalTextColor = colors.normalTextColor;
    m_selectedTextColor = colors.selectedTextColor;
    m_fontFamily = colors.fontFamily;
    updateCaptionTip();
    update();
}

CustomButtonColors CustomButton::themeColors() const
{
    return { m_selectedBgColor, m_hoverBgColor, m_normalBgColor, m_normalTextColor, m_selectedTextColor,
        m_fontFamily };
}

void CustomButton::enterEvent(QEvent *event)
{
    if (!m_selected) {
        m_hovered = true;
        update();
    }
    QToolButton::enterEvent(event);
}

void CustomButton::leaveEvent(QEvent *event)
{
    if (!m_selected) {
        m_hovered = false;
        update();
    }
    QToolButton::leaveEvent(event);
}

void CustomButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRect area = contentsRect();

    // A missing picture loads as a null pixmap and draws nothing.
    if (m_selected) {
        painter.fillRect(area, m_selectedBgColor);
        painter.drawPixmap(kSelectedIconRect, QPixmap(vuq::selectedIconPath(m_iconPath)));
    } else {
        painter.fillRect(area, m_hovered ? m_hoverBgColor : m_normalBgColor);
        painter.drawPixmap(kNormalIconRect, QPixmap(m_iconPath));
    }

    QPen pen = painter.pen();
    pen.setColor(m_selected ? m_selectedTextColor : m_normalTextColor);
    pen.setWidth(1);
    painter.setPen(pen);
    // The chosen caption is underlined too: a theme whose accent has the lightness of the other captions would
    // tell it by its hue alone.
    QFont font = captionFont();
    font.setUnderline(m_selected);
    painter.setFont(font);
    painter.drawText(captionRect(), Qt::AlignLeft, shownCaption());
}
