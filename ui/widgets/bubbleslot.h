// The one arrow bubble an opener shows at a time, and where a popup menu's bubble opens.
#pragma once

#include "ui/widgets/arrowwidget.h"

#include <QPointer>
#include <QSize>

namespace vuq {

// A menu bubble hangs below its button: its arrow tip points at the button's
// point (width / 2, height - lift), and its top-left corner is that point minus offset.
struct MenuBubblePlacement
{
    QSize size;
    int arrowPos;
    int lift;
    QPoint offset;
};

// The onboard profile menu (type 1) of the device page.
inline const MenuBubblePlacement OnboardProfileMenuBubble { { 200, 210 }, 93, 6, { 100, 13 } };
// The onboard layout menu: type 0 with every layout, type 2 with QWERTY and Clean layer.
inline const MenuBubblePlacement OnboardLayoutMenuBubble { { 200, 180 }, 93, 6, { 100, 13 } };
inline const MenuBubblePlacement OnboardShortLayoutMenuBubble { { 200, 110 }, 93, 6, { 100, 13 } };
// The operate button of a macro list row.
inline const MenuBubblePlacement MacroRowMenuBubble { { 200, 150 }, 93, 6, { 100, 20 } };
// The operate button of a profile list row.
inline const MenuBubblePlacement ProfileRowMenuBubble { { 200, 120 }, 93, 15, { 100, 10 } };
// The device page's profile more-operations button.
inline const MenuBubblePlacement ProfileMoreMenuBubble { { 240, 220 }, 113, 10, { 120, 10 } };

// The global position of a menu bubble below that button.
QPoint menuBubblePosition(const QWidget *button, const MenuBubblePlacement &placement);

// Holds the latest bubble of one opener. Opening another frees the previous
// bubble with its content (later, so a bubble may open the next one from its
// own signal), so repeated showings never pile up hidden bubbles; the last
// one goes with the slot.
class BubbleSlot
{
public:
    BubbleSlot() = default;
    BubbleSlot(const BubbleSlot &) = delete;
    BubbleSlot &operator=(const BubbleSlot &) = delete;
    ~BubbleSlot();

    // A new, still hidden bubble in place of the previous one.
    ArrowWidget *open(int direction, QWidget *parent);
    // A new bubble with the arrow on top framing the menu below the button,
    // shown and activated. The bubble takes the menu.
    ArrowWidget *openMenu(QWidget *parent, QWidget *menu, const QWidget *button, const MenuBubblePlacement &placement);
    // Null once freed.
    ArrowWidget *bubble() const;
    void hide();

private:
    void release();

    QPointer<ArrowWidget> m_bubble;
};

} // namespace vuq
