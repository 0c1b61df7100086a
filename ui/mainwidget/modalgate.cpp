// The holds that keep modal windows from starting inside scan handlers and device waits.
#include "ui/mainwidget/modalgate.h"

#include <QTimer>

namespace vuq {

int ModalGate::s_holds = 0;
QList<ModalGate::Waiting> ModalGate::s_waiting;

ModalGate::Hold::Hold()
{
    ++s_holds;
}

ModalGate::Hold::~Hold()
{
    if (--s_holds == 0)
        opened();
}

bool ModalGate::isOpen()
{
    return s_holds == 0;
}

void ModalGate::whenOpen(QObject *context, std::function<void()> run)
{
    s_waiting.append({ context, std::move(run) });
    if (isOpen())
        opened();
}

void ModalGate::opened()
{
    // Not from here: the hold that just ended is still on the stack of the handler or wait it kept.
    const QList<Waiting> waiting = s_waiting;
    s_waiting.clear();
    for (const Waiting &entry : waiting) {
        if (entry.context)
            QTimer::singleShot(0, entry.context.data(), entry.run);
    }
}

} // namespace vuq
