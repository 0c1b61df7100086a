// The circular colour picker: a hue disc fading to white, with a white-to-black ring and its marker.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

class QPainter;

// A press inside the disc picks the colour shown there; a press on or beyond the ring, and a drag
// from there, sets the ring value 0..100. Every repaint reports the ring value through
// sigMoveingStatus.
class SVColorArea : public QWidget
{
    Q_OBJECT
public:
    explicit SVColorArea(QWidget *parent);

    void setHue(int h);
    void setSaturation(int s);
    void setValue(int v);
    // Sets all three and repaints; emits nothing.
    void setHsv(int h, int s, int v);
    // Takes Qt's HSV of the colour and reports it with svChangedSignal.
    void setColor(const QColor &color);
    void resetRingValue();
    // Moves the pick marker to where the disc shows the colour's hue and saturation (greys: the centre);
    // emits nothing. A press inside the disc moves it to the press.
    void showColourPosition(const QColor &colour);
    // The pick marker's centre; outside the widget before the first pick.
    QPoint pickPoint() const { return m_pickPoint; }
    void setAccentColor(const QColor &color);

public slots:
    void hueChangedSlot(int hue);
    // Reports the colour shown at the last press inside the disc (white when none can be read).
    void print2();

signals:
    void svChangedSignal(int, int, int);
    void sigGetRGB(int R, int G, int B);
    void sigGetHexRGB(QString strHexRGB);
    void sigMoveingStatus(int valueRotate, int degRotate);
    void sigMouseIsPress(bool);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void renderWheelPicture();
    void paintScene(QPainter &painter) const;
    // The colour this widget shows at a point of its own, invalid outside it. It stands in for
    // reading the screen pixel under the cursor, which not every display system allows.
    QColor sampleRendering(QPoint point) const;
    void setRingValueFrom(QPoint point);

    int m_hue = 0;
    int m_saturation = 0;
    int m_value = 0;
    QPixmap m_wheelPicture;
    QColor m_accentColor;
    QColor m_lightColor;
    double m_ringValue = 0.0;
    bool m_pressedInside = false;
    // Where the colour is read; outside the widget until the first press inside the disc.
    QPoint m_pickPoint { -1, -1 };
};
