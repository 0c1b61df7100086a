// Reading Intel HEX firmware images (16-bit addresses) into a memory image.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>

namespace vuq {

// The memory image a firmware file is read into: the 16-bit address space.
constexpr int kIntelHexImageCapacity = 0x10000;

struct IntelHexResult
{
    // Every record was well formed and the end record was read.
    bool ok = false;
    // The end record was read (a file may end without it and still be well formed).
    bool endRecord = false;
    // Why the file was refused; empty when every record was well formed.
    QString error;
};

// Reads the records of `text` into `image` (`size` bytes; bytes at addresses from `size` on are dropped).
// Data records (00) place their bytes at their 16-bit address; the end record (01) stops reading; the other
// types are checked and skipped. Every record's digits and checksum are checked first: a malformed file
// leaves `image` untouched and says why, so an image is never half read.
IntelHexResult readIntelHex(const QByteArray &text, unsigned char *image, int size = kIntelHexImageCapacity);

// The same on an open file: 1 when the file was well formed and ended with the end record, else 0.
int readIntelHexFile(FILE *file, unsigned char *image, int size);

// '0'..'9', 'A'..'F' and 'a'..'f' as 0..15; -1 for any other character.
int hexDigitValue(char c);

} // namespace vuq
