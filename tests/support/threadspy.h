// A signal spy for signals of other threads.
#pragma once

#include <QList>
#include <QObject>
#include <QVariant>

#include <type_traits>

namespace vuqtest {

// Records a signal's arguments on the thread that made the spy: a signal of another thread arrives queued. A
// QSignalSpy records on the emitting thread, racing with the test that reads it. Read it as a QSignalSpy.
class ThreadSpy : public QObject, public QList<QVariantList>
{
public:
    template <typename Sender, typename... Args>
    ThreadSpy(const Sender *sender, void (Sender::*signal)(Args...))
    {
        connect(sender, signal, this,
            [this](Args... args) { append(QVariantList { QVariant::fromValue(std::decay_t<Args>(args))... }); });
    }
};

} // namespace vuqtest
