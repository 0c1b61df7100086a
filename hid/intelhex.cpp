/*
 * Parses Intel HEX text in two passes. The first pass reads each colon-led record and checks its
 * digits and checksum, keeping data records until the end record. Only once every record has
 * passed is the second pass run, copying the kept bytes into the caller's image. The file variant
 * reads the whole stream into memory and hands it to the text parser.
 */
#include "hid/intelhex.h"

#include <cstring>
#include <vector>

namespace vuq {

namespace {

constexpr int kTypeData = 0x00;
constexpr int kTypeEnd = 0x01;
constexpr int kHeaderBytes = 4; // count, address high, address low, type

struct Record
{
    int type = 0;
    int address = 0;
    QByteArray data;
};

QString lineError(int line, const char *what)
{
    return QStringLiteral("line %1: %2").arg(line).arg(QLatin1String(what));
}

} // namespace

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

IntelHexResult readIntelHex(const QByteArray &text, unsigned char *image, int size)
{
    IntelHexResult result;
    std::vector<Record> records;
    int line = 1;
    int pos = 0;
    const int length = text.size();
    // Consumes two hex digits as one byte. pos moves only on success, and a character that is not
    // a hex digit (a line end inside a record, for example) fails it.
    auto readByte = [&](int *value) {
        if (pos + 2 > length)
            return false;
        const int high = hexDigitValue(text[pos]);
        const int low = hexDigitValue(text[pos + 1]);
        if (high < 0 || low < 0)
            return false;
        *value = high << 4 | low;
        pos += 2;
        return true;
    };

    // Reading stops at the end record, so any text after it is never examined.
    while (pos < length && !result.endRecord) {
        const char c = text[pos++];
        // Counts the line ends seen between records, so the line number in an error message is the
        // line where the failing record starts.
        if (c == '\n')
            ++line;
        if (c != ':')
            continue; // line ends and anything else between records
        int header[kHeaderBytes];
        for (int &value : header) {
            if (!readByte(&value)) {
                result.error = lineError(line, "bad digit or record cut short");
                return result;
            }
        }
        Record record;
        // The address is big-endian: header bytes 0x12 and 0x34 give address 0x1234.
        record.address = header[1] << 8 | header[2];
        record.type = header[3];
        // The sum of all record bytes plus the checksum must be 0 modulo 256. For ":00000001FF",
        // 0x01 + 0xFF = 0x100, whose low byte is 0.
        int sum = header[0] + header[1] + header[2] + header[3];
        for (int i = 0; i < header[0]; ++i) {
            int value = 0;
            if (!readByte(&value)) {
                result.error = lineError(line, "bad digit or record cut short");
                return result;
            }
            record.data.append(char(value));
            sum += value;
        }
        int checksum = 0;
        if (!readByte(&checksum)) {
            result.error = lineError(line, "bad digit or missing checksum");
            return result;
        }
        if (((sum + checksum) & 0xFF) != 0) {
            result.error = lineError(line, "checksum mismatch");
            return result;
        }
        // Record types other than data and end pass the checksum check and are then dropped.
        if (record.type == kTypeEnd)
            result.endRecord = true;
        else if (record.type == kTypeData)
            records.push_back(std::move(record));
    }

    // Every record is sound: only now is the image written.
    for (const Record &record : records) {
        for (int i = 0; i < record.data.size(); ++i) {
            const int address = record.address + i;
            // Bytes are dropped both at or past the caller's size and past the 16-bit space: a
            // record at 0xFFFF with two data bytes writes only its first byte.
            if (address < size && address < kIntelHexImageCapacity)
                image[address] = static_cast<unsigned char>(record.data[i]);
        }
    }
    // Text that ends without an end record still has its data records written into the image, but
    // ok is false.
    result.ok = result.endRecord;
    if (!result.endRecord)
        result.error = QStringLiteral("no end record");
    return result;
}

int readIntelHexFile(FILE *file, unsigned char *image, int size)
{
    // A null file or image returns 0 before anything is read.
    if (!file || !image)
        return 0;
    QByteArray text;
    char buffer[4096];
    size_t n = 0;
    // The whole stream is read in 4096-byte chunks before parsing, so a checksum error anywhere
    // still leaves the image unwritten.
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, int(n));
    return readIntelHex(text, image, size).ok ? 1 : 0;
}

} // namespace vuq
