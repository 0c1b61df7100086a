// The gradient editor.
#include "ui/mainwidget/devicePage/keyboard/colorbuilduptoolarea.h"

#include "base/logging.h"
#include "ui/mainwidget/devicePage/keyboard/colorbuildupslider.h"
#include "ui/mainwidget/devicePage/keyboard/colortoolgeometry.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Shows a horizontal gradient bar built from the stop colours at their current positions, with one
// ColorBuildUpSlider per stop placed above it. setStops creates the handles at even starting
// positions. A left press on a handle makes it current through onSelectSliderStatus. The following
// moves reach this widget, which shifts that handle and rewrites its stop's position. Each change
// is sent out by reportGradient, positions and colours in stop order, and repainted.
constexpr int BarLeft = 6;
constexpr int BarTop = 35;
constexpr int BarHeight = 35;
constexpr int GradientLineY = 10;
constexpr int FontPointSize = 8;

} // namespace

ColorBuildUpToolArea::ColorBuildUpToolArea(QWidget *parent)
    : QWidget(parent)
{
    setFont(QFont(QStringLiteral("Arial"), FontPointSize));
    qCDebug(lcUi).noquote() << "--------------------- ColorBuildUpToolArea init OVER -----------------------";
}

void ColorBuildUpToolArea::setStops(const QList<vuq::StopPair> &stops, int count)
{
    // The count and the pairs must agree; the pairs decide, so every stop has its colours.
    const int used = std::clamp(count, 0, stops.size());
    // Old handles are deleted and all drag state is reset before the new handles exist, so no
    // pointer to a deleted handle survives.
    qDeleteAll(m_handles);
    m_handles.clear();
    m_currentHandle = nullptr;
    m_handleHeld = false;
    m_currentIndex = -1;
    m_colours.clear();
    m_stops = stops.mid(0, used);
    // The positions depend only on the used count; for example, 3 stops give 0, 0.5 and 1.
    m_positions = vuq::gradientStopPositions(used);

    // Handle x values come from width() at this call only; nothing here moves them on a later
    // resize. For example, width 212 with 3 stops gives 0, 100 and 200.
    const QVector<int> xs = vuq::gradientHandlePositions(width(), used);
    for (int j = 0; j < used; ++j) {
        auto *handle = new ColorBuildUpSlider(j, this);
        handle->setColors(m_stops[j].first, m_stops[j].second);
        connect(handle, &ColorBuildUpSlider::sigSelectSliderStatus, this, &ColorBuildUpToolArea::onSelectSliderStatus);
        m_handles.insert(j, handle);
        handle->setGeometry(xs[j], vuq::GradientHandleTop, vuq::GradientHandleWidth, vuq::GradientHandleHeight);
        handle->show();
        m_colours.append(m_stops[j].second);
    }
    reportGradient();
}

void ColorBuildUpToolArea::onSelectSliderStatus(bool selStatus)
{
    if (selStatus) {
        // sender() identifies the handle that was pressed. A signal from anything that is not a
        // ColorBuildUpSlider casts to null and leaves no handle held.
        m_currentHandle = qobject_cast<ColorBuildUpSlider *>(sender());
        m_handleHeld = m_currentHandle != nullptr;
    } else {
        m_handleHeld = false;
        // The current handle pointer is kept after release; only m_handleHeld decides whether
        // moves are applied.
        m_currentIndex = -1;
    }
}

void ColorBuildUpToolArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        update();
    else if (event->button() == Qt::RightButton)
        qCDebug(lcUi).noquote() << "---------- RightButton ---------";
}

void ColorBuildUpToolArea::mouseReleaseEvent(QMouseEvent *)
{
    update();
}

void ColorBuildUpToolArea::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_handleHeld || !m_currentHandle)
        return;
    const int x = event->pos().x();
    // For example, at width 212 the bar is 200 wide, so x = 50 gives 0.25, while x = 0 or x >= 200
    // gives no ratio and the handle stays where it is.
    const std::optional<double> ratio = vuq::gradientDragRatio(x, width());
    if (!ratio)
        return;
    // The handle's left edge follows the mouse x directly; the handle is not centred on the
    // cursor.
    m_currentHandle->setGeometry(x, vuq::GradientHandleTop, vuq::GradientHandleWidth, vuq::GradientHandleHeight);
    m_currentIndex = m_currentHandle->index();
    // m_positions has one entry per handle, created in setStops, so the handle's index is always
    // in range.
    m_positions[m_currentIndex] = *ratio;
    reportGradient();
}

void ColorBuildUpToolArea::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    if (delta != 0)
        qCDebug(lcUi).noquote() << "--------------------wheelEvent degrees:" << delta;
}

void ColorBuildUpToolArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The gradient spans the full width, but the bar starts at x 6 and is width - 12 wide, so 6
    // pixels of the gradient are cut off at each end.
    QLinearGradient gradient(0, GradientLineY, width(), GradientLineY);
    // m_stops and m_positions have the same length, since setStops builds both from the same used
    // count.
    for (int i = 0; i < m_stops.size(); ++i)
        gradient.setColorAt(m_positions[i], m_stops[i].second);
    gradient.setSpread(QGradient::RepeatSpread);
    painter.setBrush(gradient);
    painter.drawRect(BarLeft, BarTop, width() - vuq::GradientBarInset, BarHeight);
}

void ColorBuildUpToolArea::reportGradient()
{
    // The colours are the stop colours captured by setStops; drags change only the positions.
    emit sigUpdataColorBuildUp(m_positions, m_colours);
    update();
}
