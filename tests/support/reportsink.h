// Receives the device thread's report copies the way the device controller does: keeps them and frees them.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

class MainHidInterFace;

namespace vuqtest {

class ReportSink : public QObject
{
    Q_OBJECT
public:
    // Connects to the transport's two report signals (queued, as on the GUI thread).
    explicit ReportSink(MainHidInterFace *transport);

    struct SerialReply
    {
        void *handle;
        QByteArray data;
        QString hidName;
        const unsigned char *copy; // the array as handed over
    };

    QList<QByteArray> reports; // every sigHidDataArrived, in order
    QList<int> lengths;
    QList<int> threadIndexes;
    QList<SerialReply> serialReplies; // every sigHidSnGetOver
    QList<const unsigned char *> copies; // the arrays of sigHidDataArrived as handed over

    bool hasReport(const QByteArray &report) const { return reports.contains(report); }
    int countCommand(unsigned char command) const;

public Q_SLOTS:
    void onHidDataArrived(unsigned char *data, int length, int threadIndex);
    void onHidSnGetOver(void *handle, unsigned char *data, QString strHidName);
};

} // namespace vuqtest
