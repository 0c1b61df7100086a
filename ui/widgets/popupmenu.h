// What the popup menus share: the theme template of their labels and the click on a label.
#pragma once

#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QString>

struct ThemeColors;

namespace vuq {

// The theme texts a popup menu's labels are drawn with.
struct PopupMenuColors
{
    QString text;
    QString background;
    QString hover;
    QString pressed;
    QString fontFamily;
};

// The device page's menus (profiles, onboard) and the macro list's menu.
PopupMenuColors deviceMenuColors(const ThemeColors &theme);
PopupMenuColors macroMenuColors(const ThemeColors &theme);

// The menu's own style sheet for its labels in those colours.
QString popupMenuStyleSheet(const PopupMenuColors &colors);

template <class Menu> using MenuItems = QHash<QObject *, void (Menu::*)()>;

// Every label, hidden ones included, reports its events to the menu.
template <class Menu> void watchMenuItems(Menu *menu, const MenuItems<Menu> &items)
{
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        it.key()->installEventFilter(menu);
}

// A mouse release of any button on an item closes the menu first and then
// names the operation, so the opener's bubble is gone when the operation runs.
// The event is never consumed: the label still receives it.
template <class Menu> void triggerMenuItem(Menu *menu, const MenuItems<Menu> &items, QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return;
    const auto item = items.constFind(watched);
    if (item == items.cend())
        return;
    const auto itemSignal = item.value();
    const QPointer<Menu> alive(menu);
    emit menu->sigCloseMenuWidow();
    if (alive)
        emit(menu->*itemSignal)();
}

} // namespace vuq
