// One LED of the side light strip: a bar glowing in its light colour and fading towards both ends.
#pragma once

#include <QColor>
#include <QToolButton>

class sideLightButtonCustom : public QToolButton
{
    Q_OBJECT
public:
    explicit sideLightButtonCustom(QWidget *parent = nullptr);

    void setButtonSize(int width, int height);
    // Stores the position; the caller moves the widget.
    void setButtonPos(int x, int y);
    int getPosX() const { return m_x; }
    int getPosY() const { return m_y; }
    void setLedInfo(int index, int validStatus);
    int getIndex() const { return m_index; }
    // 1 marks a real LED; others are never shown.
    int getValidStatus() const { return m_validStatus; }
    // Only horizontal bars get rounded ends.
    void setDrawRounded(bool rounded);
    bool getDrawRounded() const { return m_rounded; }
    void setLightColor(const QColor &color);
    QColor getLightColor() const { return m_lightColor; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_width = 10;
    int m_height = 10;
    int m_x = 0;
    int m_y = 0;
    int m_index = 0;
    int m_validStatus = 0;
    QColor m_lightColor;
    bool m_rounded = false;
};
