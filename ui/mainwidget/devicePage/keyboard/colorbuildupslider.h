// One stop handle of the gradient editor: a coloured square over a pointer.
#pragma once

#include <QColor>
#include <QWidget>

// Moves are left unhandled so that a drag started on the handle reaches the editor.
class ColorBuildUpSlider : public QWidget
{
    Q_OBJECT
public:
    ColorBuildUpSlider(int index, QWidget *parent);

    void setColors(const QColor &handleColor, const QColor &stopColor);
    int index() const { return m_index; }

signals:
    // True on a left-button press, false on the release of any button.
    void sigSelectSliderStatus(bool);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_handleColor;
    QColor m_stopColor;
    bool m_pressed = false;
    int m_index;
};
