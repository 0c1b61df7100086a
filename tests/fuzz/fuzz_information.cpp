// The information answers (0x0D): the information report and the build-date report read as a device sends them,
// through every step the device scan takes with them.
#include "fuzzsupport.h"
#include "hid/deviceinformation.h"
#include "hid/hidfirmwareinfo.h"
#include "hid/hidreport.h"

#include <array>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Two reports: the information answer and the build-date answer, each cut or padded to 64 bytes.
    std::array<unsigned char, vuq::kReportSize> information {};
    std::array<unsigned char, vuq::kReportSize> buildDate {};
    const size_t first = std::min(size, information.size());
    std::memcpy(information.data(), data, first);
    if (size > first)
        std::memcpy(buildDate.data(), data + first, std::min(size - first, buildDate.size()));

    const QString text = QString::fromLatin1(vuq::reportText(information.data(), vuq::kOffsetPayload));
    for (const int query : { 0, 1, 99999 }) {
        const QString numbered = vuq::numberedInformationText(query, text);
        if (!vuq::isInformationText(numbered))
            continue;
        static_cast<void>(vuq::informationModelName(numbered));
        const QString date
            = vuq::firmwareBuildDate(QString::fromLatin1(vuq::reportText(buildDate.data(), vuq::kOffsetPayload)));
        const QString key = vuq::informationKeyText(numbered);
        static_cast<void>(vuq::informationValueText(numbered, date));
        static_cast<void>(vuq::chipNameFromKeyText(key));
    }
    static_cast<void>(vuq::firmwareInfoFromText(text, QStringLiteral("/dev/hidraw0")));
    // The whole input as one text, too.
    const QString whole = QString::fromLatin1(vuqfuzz::bytes(data, size));
    static_cast<void>(vuq::firmwareInfoFromText(whole, QStringLiteral("/dev/hidraw0")));
    static_cast<void>(vuq::informationValueText(whole, whole));
    static_cast<void>(vuq::chipNameFromKeyText(whole));
    return 0;
}
