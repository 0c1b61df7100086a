// A read-only strip painting a gradient given as stop positions and colours.
#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

// Transparent until the first gradient arrives, then always shows the last one.
class buildUpColorShowArea : public QWidget
{
    Q_OBJECT
public:
    explicit buildUpColorShowArea(QWidget *parent = nullptr);

    // Positions (0..1) and colours pair up by index; a longer list's extra entries are not drawn.
    void setColorBuildUp(const QList<double> &positions, const QList<QColor> &colours);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<double> m_positions;
    QList<QColor> m_colours;
    bool m_hasGradient = false;
};
