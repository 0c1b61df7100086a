// When a modal window may start its run: never on the stack of a scan's handler or of a wait for a device.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

namespace vuq {

// A modal window runs an event loop of its own until it is closed. Started from inside the handler of a device scan
// or from a wait that runs an event loop (the wait for a device's effect lists), it would hold that handler or wait,
// and with it every later scan, until the window was closed. Such code holds the gate shut while it runs; a window
// that is due meanwhile starts from the event loop once the last hold has ended. GUI thread only.
class ModalGate
{
public:
    // Shuts the gate for its lifetime.
    class Hold
    {
    public:
        Hold();
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;
    };

    static bool isOpen();
    // Calls `run` from the event loop once the gate is open (at the next pass when it is open now), unless `context`
    // is gone by then. `run` checks the gate again: another hold may have begun meanwhile.
    static void whenOpen(QObject *context, std::function<void()> run);

private:
    struct Waiting
    {
        QPointer<QObject> context;
        std::function<void()> run;
    };
    static void opened();

    static int s_holds;
    static QList<Waiting> s_waiting;
};

} // namespace vuq
