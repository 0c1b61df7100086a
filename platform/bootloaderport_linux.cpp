// The boot-loader port on hidapi (hidraw).
#include "platform/bootloaderport.h"

#include "base/deviceids.h"
#include "platform/hidlibrary.h"

#include <hidapi.h>

#include <cstring>

namespace vuq {

namespace {

// Every report read or written is this many bytes, byte 0 included, so the caller's buffers must
// hold at least that many.
constexpr int kReportSize = 64;

// The table holds the IDs as hexadecimal text, so each entry is parsed for the comparison; "0416"
// and "3F00" match vid 0x416 and pid 0x3F00.
bool isBootLoaderId(int vid, int pid)
{
    for (const BootLoaderId &id : kBootLoaderIds) {
        if (QString::fromLatin1(id.vid).toInt(nullptr, 16) == vid
            && QString::fromLatin1(id.pid).toInt(nullptr, 16) == pid)
            return true;
    }
    return false;
}

// Both ID texts only have to appear somewhere in the path, in any letter case; this is a substring
// test, not a comparison of path fields.
bool pathNamesBootLoader(const QString &path)
{
    for (const BootLoaderId &id : kBootLoaderIds) {
        if (path.contains(QLatin1String(id.vid), Qt::CaseInsensitive)
            && path.contains(QLatin1String(id.pid), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString errorText(hid_device *device)
{
    const wchar_t *text = hid_error(device);
    return text ? QString::fromWCharArray(text) : QString();
}

class HidapiBootLoaderPort final : public BootLoaderPort
{
public:
    // Whether the library was acquired is kept, so the destructor releases it only when it was
    // taken.
    HidapiBootLoaderPort()
        : m_library(acquireHidLibrary())
    {
    }

    ~HidapiBootLoaderPort() override
    {
        close();
        if (m_library)
            releaseHidLibrary();
    }

    QStringList findBootLoaders() override
    {
        QStringList byId, byPath;
        if (!m_library)
            return byId;
        hid_device_info *list = hid_enumerate(0, 0);
        for (hid_device_info *d = list; d; d = d->next) {
            if (!d->path)
                continue;
            const QString path = QString::fromLocal8Bit(d->path);
            // A path is tested only for devices that report a zero ID, and those matches are
            // appended after the ID matches, so ID matches come first.
            if (isBootLoaderId(d->vendor_id, d->product_id))
                byId.append(path);
            else if ((d->vendor_id == 0 || d->product_id == 0) && pathNamesBootLoader(path))
                byPath.append(path);
        }
        hid_free_enumeration(list);
        return byId + byPath;
    }

    bool open(const QString &path) override
    {
        // The open device is closed even when the new open then fails, so a failed open leaves no
        // device open.
        close();
        if (!m_library) {
            m_error = QStringLiteral("the HID library is not available");
            return false;
        }
        m_device = hid_open_path(path.toLocal8Bit().constData());
        if (!m_device) {
            // With no handle to ask, hidapi is asked for its error without a device.
            m_error = errorText(nullptr);
            return false;
        }
        return true;
    }

    bool write(const unsigned char *report) override
    {
        if (!m_device)
            return false;
        if (hid_write(m_device, report, kReportSize) < 0) {
            m_error = errorText(m_device);
            return false;
        }
        return true;
    }

    int read(unsigned char *report, int timeoutMs) override
    {
        if (!m_device)
            return -1;
        // Zeroing first leaves the bytes past a short read at zero.
        std::memset(report, 0, kReportSize);
        const int n = hid_read_timeout(m_device, report, kReportSize, timeoutMs);
        if (n < 0)
            m_error = errorText(m_device);
        else if (n == 0)
            m_error = QStringLiteral("no reply within %1 ms").arg(timeoutMs);
        return n;
    }

    void close() override
    {
        if (m_device)
            hid_close(m_device);
        m_device = nullptr;
    }

    QString lastError() const override { return m_error; }

private:
    const bool m_library;
    hid_device *m_device = nullptr;
    QString m_error;
};

} // namespace

std::unique_ptr<BootLoaderPort> createBootLoaderPort()
{
    return std::make_unique<HidapiBootLoaderPort>();
}

} // namespace vuq
