// The one arrow bubble an opener shows at a time, and where a popup menu's bubble opens.
#include "ui/widgets/bubbleslot.h"

namespace vuq {

QPoint menuBubblePosition(const QWidget *button, const MenuBubblePlacement &placement)
{
    // For a 40 by 30 button and a lift of 6, the tip is (20, 24) in the button's pixels; the
    // offset is then taken off its global position to give the bubble's top-left corner.
    const QPoint tip(button->width() / 2, button->height() - placement.lift);
    return button->mapToGlobal(tip) - placement.offset;
}

BubbleSlot::~BubbleSlot()
{
    // The QPointer reads null if the bubble was already destroyed, and deleting null does nothing.
    delete m_bubble.data();
}

ArrowWidget *BubbleSlot::open(int direction, QWidget *parent)
{
    release();
    m_bubble = new ArrowWidget(direction, parent);
    return m_bubble;
}

ArrowWidget *BubbleSlot::openMenu(
    QWidget *parent, QWidget *menu, const QWidget *button, const MenuBubblePlacement &placement)
{
    ArrowWidget *bubble = open(ArrowUp, parent);
    menu->setWindowOpacity(1);
    bubble->setWidgetSize(placement.size.width(), placement.size.height());
    bubble->setArrowPos(placement.arrowPos);
    bubble->setCenterWidget(menu);
    bubble->move(menuBubblePosition(button, placement));
    bubble->show();
    bubble->activateWindow();
    return bubble;
}

ArrowWidget *BubbleSlot::bubble() const
{
    return m_bubble;
}

void BubbleSlot::hide()
{
    if (m_bubble)
        m_bubble->hide();
}

void BubbleSlot::release()
{
    if (!m_bubble)
        return;
    m_bubble->hide();
    m_bubble->deleteLater();
    // Cleared at once, so bubble() gives null even while the deferred deletion is still pending.
    m_bubble = nullptr;
}

} // namespace vuq
