// A floating bubble that frames pop-up content, with an optional arrow pointing at its opener.
#pragma once

#include <QColor>
#include <QDialog>
#include <QPainterPath>
#include <QPolygon>
#include <QRect>
#include <QString>

struct ThemeColors;

namespace vuq {

// The arrow sits on the upper side for direction 0, on the lower side for 1;
// any other direction draws the body alone.
enum ArrowDirection { ArrowUp = 0, ArrowDown = 1 };

// The rounded body of a bubble of that size, inside its shadow margins.
QRect arrowBubbleBody(int direction, const QSize &size);
// The arrow triangle (left corner, tip, right corner); empty without an arrow.
QPolygon arrowBubbleArrow(int direction, const QSize &size, int arrowPos);
// Body and arrow as the one outline the bubble fills.
QPainterPath arrowBubblePath(int direction, const QSize &size, int arrowPos);

// The light text of the key tips, a theme entry.
inline constexpr char kBubbleLightText[] = "245,245,245";
// A text on the bubble's fill (the theme's AllBgColor), a theme entry: the entry where it reads there as ordinary
// text, else the same hue made lighter or darker until it does.
QString bubbleTextEntry(const ThemeColors &theme, const QString &text);

} // namespace vuq

class ArrowWidget : public QDialog
{
    Q_OBJECT
public:
    // The colour comes from the theme active now; the bubble starts hidden.
    explicit ArrowWidget(int direction, QWidget *parent = nullptr);

    // The whole bubble, shadow margins included.
    void setWidgetSize(int width, int height);
    // x of the arrow's left corner in the bubble's own pixels.
    void setArrowPos(int x);
    // The content goes into the body; the bubble owns it from then on.
    void setCenterWidget(QWidget *content);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void clipToBubbleIfOpaque();
    int m_arrowPos;
    int m_arrowDirection;
    QColor m_bubbleColor;
};
