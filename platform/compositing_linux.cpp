#include "platform/compositing.h"

#include <QByteArray>
#include <QGuiApplication>

#include <X11/Xlib.h>

namespace vuq {

namespace {

bool askX11()
{
    // A connection of our own for one question: does screen 0's compositing-manager selection have an owner?
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return true;
    const QByteArray selection = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    const Atom atom = XInternAtom(display, selection.constData(), False);
    const bool owned = XGetSelectionOwner(display, atom) != None;
    XCloseDisplay(display);
    return owned;
}

} // namespace

bool desktopComposites()
{
    static const bool composites = QGuiApplication::platformName() != QLatin1String("xcb") || askX11();
    return composites;
}

} // namespace vuq
