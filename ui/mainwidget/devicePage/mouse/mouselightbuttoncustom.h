// One LED marker on the mouse lighting picture: a disc glowing in its light colour and fading out to its rim.
#pragma once

#include <QColor>
#include <QPoint>
#include <QToolButton>

class mouseLightButtonCustom : public QToolButton
{
    Q_OBJECT
public:
    explicit mouseLightButtonCustom(QWidget *parent = nullptr);

    // Stores the size and fixes the widget to it.
    void setLedSize(int width, int height);
    // Stores the position and the centre; the caller places the widget.
    void setLedPos(int x, int y);
    void setLedIndex(int index, int validStatus);
    int getLedIndex() const { return m_index; }
    // 1 for an LED the mouse has, 0 for an empty slot.
    int getValidStatus() const { return m_validStatus; }
    QPoint getCenter() const { return m_center; }
    void setLightColor(const QColor &color);
    QColor getLightColor() const { return m_lightColor; }
    // While the mouse's lights are switched off the marker shows no glow, whatever colour it holds.
    void setLit(bool lit);
    bool isLit() const { return m_lit; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_width = 10;
    int m_height = 10;
    int m_x = 0;
    int m_y = 0;
    int m_index = 0;
    int m_validStatus = 0;
    QPoint m_center;
    QColor m_lightColor { 0, 255, 0, 200 };
    bool m_lit = true;
};
