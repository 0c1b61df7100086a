// The HID device of a keyboard in boot-loader mode: finding it, opening it, and 64-byte reports both ways.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace vuq {

// One port opens one boot loader at a time. Used from one thread at a time.
class BootLoaderPort
{
public:
    virtual ~BootLoaderPort() = default;

    // Paths of the HID devices in boot-loader mode (0416:3F00, 0416:3F02, 0C45:6565, 0C45:4560), matched by their
    // numeric IDs, or, for a device whose IDs are not known, by the IDs in its path text.
    virtual QStringList findBootLoaders() = 0;
    // Opens the device at `path`, closing any open before. False when it cannot be opened (see lastError).
    virtual bool open(const QString &path) = 0;
    // Writes one 64-byte report (byte 0 the report ID). False on failure.
    virtual bool write(const unsigned char *report) = 0;
    // Reads one 64-byte report, waiting at most timeoutMs: the bytes read, 0 when nothing came in time, -1 on
    // failure (a device that left, say).
    virtual int read(unsigned char *report, int timeoutMs) = 0;
    virtual void close() = 0;
    virtual QString lastError() const = 0;
};

using BootLoaderPortFactory = std::function<std::unique_ptr<BootLoaderPort>()>;

// The platform's port (hidapi).
std::unique_ptr<BootLoaderPort> createBootLoaderPort();

} // namespace vuq
