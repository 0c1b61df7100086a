// What every fuzz target needs: the application object and quiet logging.
#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace vuqfuzz {

// Creates the application (offscreen) on the first call; later calls do nothing.
void ensureApplication();

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size));
}

} // namespace vuqfuzz
