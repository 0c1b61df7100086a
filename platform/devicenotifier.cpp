// The path texts of device changes and the ID parsing shared by every notifier.
#include "platform/devicenotifier.h"

#include <QRegularExpression>
#include <QStringList>

namespace vuq {

namespace {

constexpr int kMaxId = 0xFFFF;

// Four upper-case digits, zero-padded: 0x416 gives "0416".
QString hexId(int id)
{
    return QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0')).toUpper();
}

bool parseId(const QString &text, int *id)
{
    bool ok = false;
    const int value = text.toInt(&ok, 16);
    // Text that is not hexadecimal or lies outside 0 to FFFF is rejected, and *id is then left as
    // it was.
    if (!ok || value < 0 || value > kMaxId)
        return false;
    *id = value;
    return true;
}

} // namespace

QString deviceInterfacePath(const QString &bus, int vid, int pid, const QString &where)
{
    return QStringLiteral("\\\\?\\%1#VID_%2&PID_%3#%4").arg(bus, hexId(vid), hexId(pid), where);
}

bool hidIdsFromSyspath(const QString &syspath, int *vid, int *pid)
{
    // The kernel names a HID device bus:vendor:product.instance, in upper-case hexadecimal.
    static const QRegularExpression hidName(
        QStringLiteral("/[0-9A-F]{4}:([0-9A-F]{4}):([0-9A-F]{4})\\.[0-9A-F]+(/|$)"));
    QRegularExpressionMatch last;
    auto it = hidName.globalMatch(syspath);
    // The last match, the one nearest the end of the path, is kept:
    // ".../0003:0416:C345.0004/hidraw/hidraw3" gives 0x416 and 0xC345.
    while (it.hasNext())
        last = it.next();
    if (!last.hasMatch())
        return false;
    return parseId(last.captured(1), vid) && parseId(last.captured(2), pid);
}

bool usbIdsFromProduct(const QString &product, int *vid, int *pid)
{
    const QStringList parts = product.split(QLatin1Char('/'));
    // The third part is never checked; "416/c345/100" gives vid 0x416 and pid 0xC345.
    if (parts.size() != 3 || parts[0].isEmpty() || parts[1].isEmpty())
        return false;
    return parseId(parts[0], vid) && parseId(parts[1], pid);
}

} // namespace vuq
