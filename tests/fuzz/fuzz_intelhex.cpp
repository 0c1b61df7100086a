// Firmware images: any text read as an Intel HEX file. A file is either refused with a reason and the image left
// as it was, or read; the information text and the upgrade match then run on what was read.
#include "fuzzsupport.h"
#include "hid/firmwareimage.h"
#include "hid/fixedtext.h"
#include "hid/intelhex.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text = vuqfuzz::bytes(data, size);
    std::vector<unsigned char> image(vuq::kIntelHexImageCapacity, 0xA5);
    const vuq::IntelHexResult result = vuq::readIntelHex(text, image.data(), int(image.size()));
    if (result.ok != (result.endRecord && result.error.isEmpty()))
        std::abort();
    if (!result.error.isEmpty() && !result.endRecord && result.error != QLatin1String("no end record")) {
        // Refused: not one byte of the image may have changed.
        for (unsigned char b : image) {
            if (b != 0xA5)
                std::abort();
        }
    }
    // A small image: nothing may land past its end.
    std::vector<unsigned char> small(0x40 + 1, 0);
    vuq::readIntelHex(text, small.data(), 0x40);
    if (small.back() != 0)
        std::abort();

    vuq::FirmwareImage firmware;
    firmware.bytes = QByteArray(reinterpret_cast<const char *>(image.data()), int(image.size()));
    HidFirmwareInfo device;
    const QStringList fields
        = vuq::informationFields(vuq::imageInformationText(image.data(), int(image.size()), 0xFE1C));
    vuq::setFixedText(device.chipName, fields.value(0));
    vuq::setFixedText(device.hidName, fields.value(4));
    vuq::setFixedText(device.version, fields.value(5));
    static_cast<void>(vuq::matchFirmwareImage(device, firmware));
    static_cast<void>(vuq::compareFirmwareVersions(fields.value(5), QString::fromLatin1(text.left(64))));
    return 0;
}
