// Writing the udev rule from the device list.
#include "udevrule.h"

#include "base/deviceids.h"

#include <QRegularExpression>
#include <QSet>

namespace vuq {

namespace {

const QString kVendorLabel = QStringLiteral("vuqgamingkeyboard_vendor");
const QString kBootLoaderLabel = QStringLiteral("vuqgamingkeyboard_bootloader");
const QString kEndLabel = QStringLiteral("vuqgamingkeyboard_end");

template <size_t N> QString fieldText(const char (&field)[N])
{
    return QString::fromLatin1(field, int(qstrnlen(field, N)));
}

// The kernel names a USB HID device 0003:VVVV:PPPP.NNNN, in upper-case hexadecimal.
QString hidKernelMatch(const QString &vid, const QString &pid, const QString &label)
{
    return QStringLiteral("KERNELS==\"0003:%1:%2.*\", GOTO=\"%3\"\n").arg(vid.toUpper(), pid.toUpper(), label);
}

QString interfaceBlock(const QString &label, int interfaceNumber, const QString &next)
{
    QString block = QStringLiteral("LABEL=\"%1\"\n").arg(label);
    block += QStringLiteral("IMPORT{builtin}=\"usb_id\"\n");
    block += QStringLiteral("ENV{ID_USB_INTERFACE_NUM}==\"%1\", TAG+=\"uaccess\"\n")
                 .arg(interfaceNumber, 2, 16, QLatin1Char('0'));
    if (!next.isEmpty())
        block += QStringLiteral("GOTO=\"%1\"\n").arg(next);
    return block + QLatin1Char('\n');
}

} // namespace

QString udevRuleText(const QList<SupportHidInfo> &supported, QStringList *problems)
{
    static const QRegularExpression hexId(QStringLiteral("^[0-9A-Fa-f]{4}$"));
    QString text = QStringLiteral(
        "# Generated from hidListSupport.xml by vuq-udevrule; do not edit.\n"
        "# Lets the user at the seat open the vendor HID interface of the keyboards and mice that\n"
        "# VuqGamingKeyboard configures, and their boot loader for firmware updates. The boot keyboard\n"
        "# and media-key interfaces keep the system's permissions.\n\n");
    text += QStringLiteral("ACTION!=\"add|change\", GOTO=\"%1\"\n").arg(kEndLabel);
    text += QStringLiteral("SUBSYSTEM!=\"hidraw\", GOTO=\"%1\"\n\n").arg(kEndLabel);

    QSet<QString> seen;
    for (const SupportHidInfo &entry : supported) {
        const QString vid = fieldText(entry.Vid);
        const QString pid = fieldText(entry.Pid);
        if (!hexId.match(vid).hasMatch() || !hexId.match(pid).hasMatch()) {
            if (problems)
                problems->append(QStringLiteral("entry with Vid \"%1\" and Pid \"%2\" is not a USB ID").arg(vid, pid));
            continue;
        }
        const QString key = (vid + QLatin1Char(':') + pid).toUpper();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        text += hidKernelMatch(vid, pid, kVendorLabel);
    }
    for (const BootLoaderId &id : kBootLoaderIds)
        text += hidKernelMatch(QLatin1String(id.vid), QLatin1String(id.pid), kBootLoaderLabel);
    text += QStringLiteral("GOTO=\"%1\"\n\n").arg(kEndLabel);

    text += interfaceBlock(kVendorLabel, kVendorInterfaceNumber, kEndLabel);
    text += interfaceBlock(kBootLoaderLabel, kBootLoaderInterfaceNumber, QString());
    text += QStringLiteral("LABEL=\"%1\"\n").arg(kEndLabel);
    return text;
}

} // namespace vuq
