// One key of the on-screen keyboard.
#include "ui/mainwidget/devicePage/keyboard/keyboardbutcustom.h"

#include "ui/mainwidget/devicePage/keyboard/keyboardviewrules.h"

#include <QPainter>
#include <QRegion>

namespace {

// Alpha given to every fill stored through the Bg setters, out of 255, so a marked key tints the
// picture beneath it instead of hiding it.
constexpr int kMarkFillAlpha = 50;
constexpr int kCornerRadius = 6;
constexpr int kOutlineWidth = 3;
constexpr int kEnterThinPen = 2;
constexpr int kEnterArcBox = 10;
constexpr int kEnterFillRoundness = 6;
// The only Enter shape that is painted and gets a mask. A special Enter key with any other shape
// value draws nothing.
constexpr int kEnterShapeL = 1;
// Dark-theme colours until the view applies its theme.
const QColor kInitialClickedColor(255, 128, 0);
const QColor kInitialCustomColor(255, 49, 53);

// Takes the colour by value, so the caller's colour keeps its own alpha, and returns the copy with
// its alpha replaced.
QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

// Alpha is ignored: both (0,0,0,0) from the constructor and (0,0,0,255) from
// keyboardPage::clearAllKeyLightColor count as black, which keyLooks treats as an unlit key.
bool isBlack(const QColor &color)
{
    return color.red() == 0 && color.green() == 0 && color.blue() == 0;
}

// Angles of QPainter::drawArc are in sixteenths of a degree.
constexpr int deg(int degrees)
{
    // For example, deg(90) gives 1440 and deg(-180) gives -2880.
    return degrees * 16;
}

} // namespace

namespace vuq {

// The first matching case wins: custom-light mode, then marks switched off, then the marks
// themselves. Example: with marks on, a key that is assigned, selected and hovered gets two looks,
// the assigned look and then the hover look. A key with none of the three gets an empty list, so
// paintEvent draws nothing and the picture shows through.
QList<KeyLook> keyLooks(const KeyPaintState &s)
{
    const QColor transparent(0, 0, 0, 0);
    // In custom-light mode there is exactly one look, and the assigned state plays no part.
    if (s.customLight) {
        // An unlit key keeps a transparent fill. Its outline appears only while it is selected or
        // hovered.
        if (isBlack(s.lightColor))
            return { { transparent, s.selected || s.hovered ? s.customLightOutline : transparent } };
        // A lit key gets the custom outline when it is picked by a drag, hovered or selected.
        // Otherwise the outline matches the fill, so the key shows as one solid block.
        const bool outlined = s.picked || s.hovered || s.selected;
        return { { s.lightColor, outlined ? s.customLightOutline : s.lightColor } };
    }
    // With marks off, the key shows only its light colour, whatever its assigned, selected or
    // hovered state.
    if (!s.drawStatus)
        return { { s.lightColor, s.lightColor } };

    // The order matters because paintEvent draws the list from first to last, so the selection or
    // hover look lands on top of the assigned look.
    QList<KeyLook> looks;
    if (s.assigned)
        looks.append({ s.assignedFill, s.assignedOutline });
    if (s.selected) {
        // A selected key under the pointer takes the hover look.
        looks.append(s.hovered ? KeyLook { s.hoverFill, s.hoverOutline } : KeyLook { s.selectFill, s.selectOutline });
    } else if (s.hovered) {
        looks.append({ s.hoverFill, s.hoverOutline });
    }
    return looks;
}

} // namespace vuq

// The light colour starts fully transparent, which isBlack reads as unlit. No repaint happens here
// because m_lightRefresh starts off.
keyboardButCustom::keyboardButCustom(QWidget *parent)
    : QToolButton(parent)
{
    setKeyColors(kInitialClickedColor, kInitialCustomColor);
    setLightColor(QColor(0, 0, 0, 0));
}

// Drawing uses the stored size, not the widget's geometry. The mask is rebuilt because the
// L-shaped notch is cut against this size.
void keyboardButCustom::setButtonSize(int width, int height)
{
    m_width = width;
    m_height = height;
    setFixedSize(width, height);
    updateEnterMask();
}

// The position is only stored. keyboardPage reads it back through getPosX and getPosY for its drag
// test.
void keyboardButCustom::setButtonPos(int x, int y)
{
    m_x = x;
    m_y = y;
}

void keyboardButCustom::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void keyboardButCustom::setRowColumn(int row, int column)
{
    m_row = row;
    m_column = column;
}

// This setter always repaints, unlike the light setters below.
void keyboardButCustom::setCustomKeyStatus(bool assigned)
{
    m_assigned = assigned;
    update();
}

// With repaint false the state changes silently; keyboardPage does this for a new key before it is
// shown.
void keyboardButCustom::setSelectStatus(bool selected, bool repaint)
{
    m_selected = selected;
    if (repaint)
        update();
}

void keyboardButCustom::setSelectStatus(bool selected, bool repaint, int)
{
    setSelectStatus(selected, repaint);
}

// This setter and the three after it only store the flag and never repaint. The change shows at
// the next paint, which another setter, a hover or Qt triggers.
void keyboardButCustom::setDrawStatus(bool on)
{
    m_drawStatus = on;
}

void keyboardButCustom::setCustomLightStatus(bool on)
{
    m_customLight = on;
}

void keyboardButCustom::setLightSelectStatus(bool picked)
{
    m_picked = picked;
}

void keyboardButCustom::setLightRefreshStatus(bool on)
{
    m_lightRefresh = on;
}

// The colour is kept with its alpha as given; keyboardPage passes alpha 180 for picked keys.
void keyboardButCustom::setLightColor(const QColor &color)
{
    m_lightColor = color;
    if (m_lightRefresh)
        update();
}

// Each of the three Enter setters rebuilds the mask, so the mask always follows the latest special
// flag, shape and notch.
void keyboardButCustom::setSpecialEnterKey(bool special)
{
    m_specialEnter = special;
    updateEnterMask();
}

void keyboardButCustom::setEnterKeyShape(int shape)
{
    m_enterShape = shape;
    updateEnterMask();
}

void keyboardButCustom::setEnterNotch(int notchX, int notchY)
{
    m_notchX = notchX;
    m_notchY = notchY;
    updateEnterMask();
}

// The Bg setters store the colour at alpha 50, while the outlines and the custom-light outline
// keep its alpha. One update at the end repaints once for all seven colours.
void keyboardButCustom::setKeyColors(const QColor &clickedColor, const QColor &customColor)
{
    setHoverBgColor(customColor);
    setHoverBorderColor(customColor);
    setCustomKeyBgColor(customColor);
    setCustomKeyBorderColor(customColor);
    m_customLightOutline = customColor;
    setSelectBgColor(clickedColor);
    setSelectBorderColor(clickedColor);
    update();
}

void keyboardButCustom::setHoverBgColor(const QColor &color)
{
    m_hoverFill = withAlpha(color, kMarkFillAlpha);
}

void keyboardButCustom::setHoverBorderColor(const QColor &color)
{
    m_hoverOutline = color;
}

void keyboardButCustom::setSelectBgColor(const QColor &color)
{
    m_selectFill = withAlpha(color, kMarkFillAlpha);
}

void keyboardButCustom::setSelectBorderColor(const QColor &color)
{
    m_selectOutline = color;
}

void keyboardButCustom::setCustomKeyBgColor(const QColor &color)
{
    m_assignedFill = withAlpha(color, kMarkFillAlpha);
}

void keyboardButCustom::setCustomKeyBorderColor(const QColor &color)
{
    m_assignedOutline = color;
}

// The hover flag is set before update, so the repaint shows the hover look. The signal is emitted
// afterwards, and keyboardPage opens the tip bubble in response.
void keyboardButCustom::enterEvent(QEvent *event)
{
    m_hovered = true;
    update();
    Q_EMIT sigCustomButMouseEnter();
    QToolButton::enterEvent(event);
}

void keyboardButCustom::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    Q_EMIT sigCustomButMouseLeave();
    QToolButton::leaveEvent(event);
}

// Copies every field keyLooks reads, so the look rules sit in a function that needs no widget.
vuq::KeyPaintState keyboardButCustom::paintState() const
{
    vuq::KeyPaintState s;
    s.customLight = m_customLight;
    s.drawStatus = m_drawStatus;
    s.assigned = m_assigned;
    s.selected = m_selected;
    s.hovered = m_hovered;
    s.picked = m_picked;
    s.lightColor = m_lightColor;
    s.hoverFill = m_hoverFill;
    s.hoverOutline = m_hoverOutline;
    s.selectFill = m_selectFill;
    s.selectOutline = m_selectOutline;
    s.assignedFill = m_assignedFill;
    s.assignedOutline = m_assignedOutline;
    s.customLightOutline = m_customLightOutline;
    return s;
}

void keyboardButCustom::paintEvent(QPaintEvent *)
{
    // A special Enter key of another shape draws nothing at all.
    if (m_specialEnter && m_enterShape != kEnterShapeL)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Each look is painted over the previous one. An empty list leaves the key fully transparent.
    for (const vuq::KeyLook &look : vuq::keyLooks(paintState())) {
        if (m_specialEnter)
            drawEnterKey(painter, look);
        else
            drawPlainKey(painter, look);
    }
}

void keyboardButCustom::drawPlainKey(QPainter &painter, const vuq::KeyLook &look)
{
    // The fill is inset by one pixel on each side of the contents rectangle.
    painter.fillRect(contentsRect().adjusted(1, 1, -1, -1), look.fill);
    painter.setPen(QPen(look.outline, kOutlineWidth, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    // The rectangle spans the full stored size, so part of the 3-pixel stroke on each edge falls
    // outside the widget and is clipped.
    painter.drawRoundedRect(QRect(0, 0, m_width, m_height), kCornerRadius, kCornerRadius);
}

// The upper part spans the whole width down to notchY; the lower part starts at notchX.
void keyboardButCustom::drawEnterKey(QPainter &painter, const vuq::KeyLook &look)
{
    // Every straight edge stops 5 pixels short of its corner, where a 10-pixel arc joins it.
    // Example: with w=60, h=80, nx=15 and ny=40, the step's horizontal edge runs from x=5 to x=10
    // at y=40, and the bottom edge runs from x=20 to x=55 at y=80.
    const int w = m_width, h = m_height, nx = m_notchX, ny = m_notchY;
    const int box = kEnterArcBox;
    painter.setBrush(Qt::NoBrush);

    // The two inner edges of the step use the 2-pixel pen; the four outer edges below use the
    // 3-pixel pen.
    painter.setPen(QPen(look.outline, kEnterThinPen, Qt::SolidLine));
    painter.drawLine(5, ny, nx - 5, ny);
    painter.drawLine(nx, ny + 5, nx, h - 5);

    painter.setPen(QPen(look.outline, kOutlineWidth, Qt::SolidLine));
    painter.drawLine(nx + 5, h, w - 5, h);
    painter.drawLine(w, h - 5, w, 5);
    painter.drawLine(w - 5, 0, 5, 0);
    painter.drawLine(0, ny - 5, 0, 5);

    painter.setPen(QPen(look.outline, kEnterThinPen, Qt::SolidLine));
    // Each arc is a quarter circle in a 10x10 box at one corner. It starts at its first angle and
    // turns 90 degrees counter-clockwise, since positive spans run counter-clockwise in Qt.
    painter.drawArc(0, ny - box, box, box, deg(-180), deg(90));
    painter.drawArc(nx, h - box, box, box, deg(-180), deg(90));
    painter.drawArc(nx - box, ny, box, box, deg(360), deg(90));
    painter.drawArc(w - box, 0, box, box, deg(360), deg(90));
    painter.drawArc(0, 0, box, box, deg(90), deg(90));
    painter.drawArc(w - box, h - box, box, box, deg(-90), deg(90));

    painter.setPen(QPen(look.fill, kEnterThinPen, Qt::SolidLine));
    painter.drawArc(nx - 8, ny - 1, box, box, deg(360), deg(90));

    painter.setPen(Qt::NoPen);
    painter.setBrush(look.fill);
    // Qt::RelativeSize makes the 6 a percentage of half the rectangle's width and height, not
    // pixels. With w=60 and ny=40, the upper fill is QRect(2,2,56,37).
    painter.drawRoundedRect(QRect(2, 2, w - 4, ny - 3), kEnterFillRoundness, kEnterFillRoundness, Qt::RelativeSize);
    painter.drawRoundedRect(
        QRect(nx + 1, ny - 1, w - nx - 3, h - ny - 1), kEnterFillRoundness, kEnterFillRoundness, Qt::RelativeSize);
}

// This is the one case that both paints and carries a mask.
bool keyboardButCustom::isLShaped() const
{
    return m_specialEnter && m_enterShape == kEnterShapeL;
}

// Kept in step with size and notch so that painting never resets the mask.
void keyboardButCustom::updateEnterMask()
{
    // The mask limits where the key is shown and takes mouse events. clearMask gives a key that is
    // no longer L-shaped its whole rectangle back.
    if (isLShaped())
        setMask(QRegion(vuq::enterKeyMask(m_width, m_height, { m_notchX, m_notchY }), Qt::OddEvenFill));
    else
        clearMask();
}
