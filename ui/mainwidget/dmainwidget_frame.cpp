// The main window's own frame: dragging by the title area, resizing at the border, maximise and restore.
#include "ui/mainwidget/dmainwidget.h"

#include "ui_dmainwidget.h"

#include "data/ddatamanager.h"
#include "ui/mainwidget/windowframe.h"
#include "ui/widgets/themetemplate.h"

#include <QMouseEvent>

namespace {

QString windowButtonStyle(const QString &name)
{
    return vuq::titleBarButtonStyle(DDataManager::getInstance()->getThemeColors(), name);
}

} // namespace

// A left press starts a drag when it falls in the title area; otherwise the border region found by
// the last move without a button held decides whether the following moves resize. Right presses
// are swallowed; other buttons go to QWidget.
void DMainWidget::mousePressEvent(QMouseEvent *event)
{
    m_dragging = false;
    if (event->button() == Qt::LeftButton) {
        m_leftButtonHeld = true;
        // The title area is a grandchild: its rectangle is taken in the window's coordinates.
        const QRect titleArea(ui->frame_4->mapTo(this, QPoint(0, 0)), ui->frame_4->size());
        if (titleArea.contains(event->pos())) {
            // The offset keeps the grab point under the cursor: the cursor at (500,300) with the
            // frame at (400,250) gives (100,50), so a move to (600,320) puts the window at
            // (500,270).
            m_dragOffset = event->globalPos() - frameGeometry().topLeft();
            event->accept();
            m_dragging = true;
        }
        return;
    }
    if (event->button() == Qt::RightButton)
        return;
    QWidget::mousePressEvent(event);
}

void DMainWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint cursor = event->globalPos();
    const bool maximised = isMaximized() || isFullScreen();
    // With no button held, moves only track which border region the cursor is over and show that
    // region's cursor.
    if (!m_leftButtonHeld) {
        updateResizeRegion(cursor);
    } else if (m_dragging || maximised) {
        if (m_dragging && !maximised) {
            move(cursor - m_dragOffset);
            event->accept();
        }
    } else if (m_resizeRegion != vuq::RegionNone) {
        setGeometry(vuq::resizedGeometry(
            geometry().topLeft(), geometry().bottomRight(), m_resizeRegion, cursor, minimumSize()));
    }
    QWidget::mouseMoveEvent(event);
}

void DMainWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_leftButtonHeld = false;
    m_dragging = false;
    // After a resize the cursor and the region are reset; the next move without a button held
    // works the region out again.
    if (m_resizeRegion != vuq::RegionNone) {
        releaseMouse();
        setCursor(Qt::ArrowCursor);
        m_resizeRegion = vuq::RegionNone;
    }
}

void DMainWidget::updateResizeRegion(const QPoint &globalPos)
{
    m_resizeRegion = vuq::resizeRegionAt(globalPos, geometry().topLeft(), geometry().bottomRight());
    setCursor(vuq::resizeRegionCursor(m_resizeRegion));
}

void DMainWidget::on_pushButton_Max_clicked()
{
    // The button's look follows the state: the restore image while maximised, the maximise image
    // otherwise.
    if (isMaximized() || isFullScreen()) {
        ui->pushButton_Max->setStyleSheet(windowButtonStyle(QStringLiteral("maxWindow")));
        showNormal();
        setCursor(Qt::ArrowCursor);
        return;
    }
    ui->pushButton_Max->setStyleSheet(windowButtonStyle(QStringLiteral("intoMaxWindow")));
    showMaximized();
}
