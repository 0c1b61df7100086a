// Queues the device controller's reports on its device's transport thread.
#pragma once

#include <QObject>
#include <QString>

class MainHidInterFace;

// Each builder fills a zeroed 64-byte report and queues it on the transport's command queue. A report that
// cannot be queued (the device is not open) is logged with one line naming the operation; success is silent.
class DDeviceHidCmdSend : public QObject
{
    Q_OBJECT
public:
    explicit DDeviceHidCmdSend(QObject *parent = nullptr);

    // Not owned.
    void setHidInterface(MainHidInterFace *hidInterface);

    // Writes the serial number (command 0x16); an empty text gets a new one. Returns the text the report
    // carries (its first 32 characters), whether or not it was queued.
    QString writeSn(QString sn);
    // The 8-byte boot-keyboard report (command 0x04).
    void writeSixKey(const unsigned char *keys);
    // Answers an inbound 0x05 report with its bytes 6 to 18.
    void writeFullKey(const unsigned char *report);
    // Media, web and tools bitmaps (command 0x06).
    void sendMultimediaWebToolData(const unsigned char *bits);
    // Button bits and wheel step (command 0x13).
    void writeMouseKey(const unsigned char *state);
    // Effect-list inquiries: key area (0x0A), side strip (0x02), the mouse's three zones (0x43).
    void inquireLightMode();
    void inquireSideLightMode();
    void checkMouseLightModeList();

private:
    bool queue(const unsigned char *report);

    MainHidInterFace *m_hidInterface = nullptr;
};
