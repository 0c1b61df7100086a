// Writes the built-in firmware images: one Intel HEX file per model for the M252 chip family, with the
// information text the upgrade check compares at 0xFE1C, and a resource list that names them as
// ":/images/UpdateHex/<model>.hex".
//
// Usage: vuq-hexgen <image folder> <qrc file>
//
// The images stand in for the product's firmware: their data is a fixed pseudo-random fill of the addresses
// 0x0000 to 0xFFE3, so that every build writes the same files. Records: one extended linear address (04),
// data (00) of 16 bytes, a start linear address (05) and the end record (01); CR LF line ends, upper-case
// digits, correct checksums.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Model
{
    const char *name;
    const char *information; // chip, three codes, model, version: newer than the simulated keyboards run
    uint32_t seed;
};

const Model kModels[] = {
    { "Kbx054Q", "M252,A1,B2,C3,Kbx054Q,V1.00.03", 0x054u },
    { "Kbx074QQQQ", "M252,A1,B2,C3,Kbx074QQQQ,V1.00.03", 0x074u },
};

constexpr int kDataEnd = 0xFFE4; // the images fill 0x0000 to 0xFFE3
constexpr int kInfoOffset = 0xFE1C;
constexpr int kInfoSpace = 50;
constexpr int kRecordBytes = 16;

std::string record(int type, int address, const std::vector<uint8_t> &data)
{
    static const char digits[] = "0123456789ABCDEF";
    std::vector<uint8_t> bytes { uint8_t(data.size()), uint8_t(address >> 8), uint8_t(address & 0xFF), uint8_t(type) };
    bytes.insert(bytes.end(), data.begin(), data.end());
    unsigned sum = 0;
    for (uint8_t b : bytes)
        sum += b;
    bytes.push_back(uint8_t(-sum & 0xFF));
    std::string line = ":";
    for (uint8_t b : bytes) {
        line += digits[b >> 4];
        line += digits[b & 0x0F];
    }
    return line + "\r\n";
}

std::vector<uint8_t> image(const Model &model)
{
    std::vector<uint8_t> bytes(kDataEnd);
    uint32_t state = 0x9E3779B9u ^ model.seed; // xorshift32: the same fill on every build
    for (uint8_t &b : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        b = uint8_t(state >> 24);
    }
    std::memset(bytes.data() + kInfoOffset, 0, kInfoSpace);
    std::memcpy(bytes.data() + kInfoOffset, model.information, std::strlen(model.information));
    return bytes;
}

bool writeImage(const std::string &folder, const Model &model)
{
    const std::string path = folder + "/" + model.name + ".hex";
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "vuq-hexgen: cannot write %s\n", path.c_str());
        return false;
    }
    const std::vector<uint8_t> bytes = image(model);
    std::string text = record(0x04, 0, { 0x00, 0x00 });
    for (int address = 0; address < kDataEnd; address += kRecordBytes) {
        const int n = std::min<int>(kRecordBytes, kDataEnd - address);
        text += record(0x00, address, std::vector<uint8_t>(bytes.begin() + address, bytes.begin() + address + n));
    }
    text += record(0x05, 0, { 0x00, 0x00, 0x01, 0x01 });
    text += record(0x01, 0, {});
    const bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: vuq-hexgen <image folder> <qrc file>\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::string qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/images/UpdateHex\">\n";
    for (const Model &model : kModels) {
        if (!writeImage(folder, model))
            return 1;
        qrc += std::string("    <file alias=\"") + model.name + ".hex\">" + folder + "/" + model.name + ".hex</file>\n";
    }
    qrc += "</qresource>\n</RCC>\n";
    FILE *file = std::fopen(argv[2], "wb");
    if (!file || std::fwrite(qrc.data(), 1, qrc.size(), file) != qrc.size() || std::fclose(file) != 0) {
        std::fprintf(stderr, "vuq-hexgen: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
