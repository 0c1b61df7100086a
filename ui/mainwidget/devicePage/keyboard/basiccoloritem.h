// One 12 x 12 colour swatch of the swatch area.
#pragma once

#include <QColor>
#include <QLabel>

// Left press picks the colour, right press asks for the swatch's delete bubble; presses stop here.
class BasicColorItem : public QLabel
{
    Q_OBJECT
public:
    explicit BasicColorItem(const QColor &color, QWidget *parent = nullptr);

    void setColor(const QColor &color);
    QColor color() const { return m_color; }
    // The user slot the swatch stands in; -1 for a fixed swatch.
    void setSlotIndex(int slot) { m_slot = slot; }
    int slotIndex() const { return m_slot; }
    // A highlighted swatch is framed in white.
    void setHighlighted(bool highlighted);

signals:
    void itemClickedSignal(const QColor &);
    void sigBasicColorItemMouseRightButtonPress();
    void sigBasicColorItemMouseEnter();
    void sigBasicColorItemMouseLeave();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_highlighted = false;
    QColor m_color;
    int m_slot = -1;
};
