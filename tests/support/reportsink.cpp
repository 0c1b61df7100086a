/*
 * Copies each report array the transport hands over into a 64-byte QByteArray, records its length,
 * thread index or handle and name, then frees it, as the receiver owns it.
 */
#include "reportsink.h"

#include "hid/hidreport.h"
#include "hid/mainhidinterface.h"

namespace vuqtest {

ReportSink::ReportSink(MainHidInterFace *transport)
{
    connect(transport, &MainHidInterFace::sigHidDataArrived, this, &ReportSink::onHidDataArrived);
    connect(transport, &MainHidInterFace::sigHidSnGetOver, this, &ReportSink::onHidSnGetOver);
}

int ReportSink::countCommand(unsigned char command) const
{
    int count = 0;
    for (const QByteArray &report : reports)
        count += static_cast<unsigned char>(report.at(vuq::kOffsetCommand)) == command ? 1 : 0;
    return count;
}

void ReportSink::onHidDataArrived(unsigned char *data, int length, int threadIndex)
{
    // Always copies kReportSize bytes whatever length says; length is kept separately for tests to
    // check.
    reports.append(QByteArray(reinterpret_cast<const char *>(data), vuq::kReportSize));
    lengths.append(length);
    threadIndexes.append(threadIndex);
    // Only the address is kept, for comparing which arrays were handed over.
    copies.append(data);
    delete[] data;
}

void ReportSink::onHidSnGetOver(void *handle, unsigned char *data, QString strHidName)
{
    serialReplies.append(
        { handle, QByteArray(reinterpret_cast<const char *>(data), vuq::kReportSize), strHidName, data });
    delete[] data;
}

} // namespace vuqtest
