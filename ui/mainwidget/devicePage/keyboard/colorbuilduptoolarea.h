// The gradient editor: a gradient bar with one draggable handle per stop above it.
#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QPair>
#include <QWidget>

class ColorBuildUpSlider;

namespace vuq {

// One gradient stop: the handle colour (the handle's pointer) and the stop colour (the gradient).
using StopPair = QPair<QColor, QColor>;

} // namespace vuq

// Stops are fixed by setStops; the user only slides them. Every accepted move reports the whole
// gradient as positions (0..1) and colours in stop order; positions are never re-sorted.
class ColorBuildUpToolArea : public QWidget
{
    Q_OBJECT
public:
    explicit ColorBuildUpToolArea(QWidget *parent = nullptr);

    // Builds one handle per stop, spread evenly over the bar. Only as many stops as there are
    // pairs are built; a second call replaces the stops of the first.
    void setStops(const QList<vuq::StopPair> &stops, int count);

signals:
    void sigUpdataColorBuildUp(QList<double>, QList<QColor>);

private slots:
    void onSelectSliderStatus(bool selStatus);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void reportGradient();

    QList<vuq::StopPair> m_stops;
    ColorBuildUpSlider *m_currentHandle = nullptr;
    bool m_handleHeld = false;
    QMap<int, ColorBuildUpSlider *> m_handles;
    QList<double> m_positions;
    QList<QColor> m_colours;
    int m_currentIndex = -1;
};
