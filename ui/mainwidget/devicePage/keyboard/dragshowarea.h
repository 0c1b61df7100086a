// The transparent overlay on which a rectangle is dragged to pick several keys at once.
#pragma once

#include <QPoint>
#include <QWidget>

class dragShowArea : public QWidget
{
    Q_OBJECT
public:
    explicit dragShowArea(QWidget *parent = nullptr);

    // The rubber band's colour, used from the next drag on.
    void setDragColor(int red, int green, int blue);

Q_SIGNALS:
    // The press point and the raw release point, in the overlay's coordinates, unsorted.
    void sigDragArea(int startX, int startY, int endX, int endY);
    // Declared for the view's connection; never emitted.
    void sigDragAreaMousePress();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_dragging = false;
    QPoint m_pressPoint;
    QPoint m_currentPoint;
    QPoint m_releasePoint;
    int m_red = 255;
    int m_green = 49;
    int m_blue = 53;
};
