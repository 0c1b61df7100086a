#include "data/recordtext.h"

#include <cstring>

namespace vuq {

std::size_t utf8PrefixLength(const char *text, std::size_t limit)
{
    const std::size_t length = strnlen(text, limit + 1);
    if (length <= limit)
        return length;
    std::size_t cut = limit;
    // Step back over continuation bytes (10xxxxxx) to the start of the character that does not fit.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

void copyRecordText(char *field, std::size_t size, const char *src)
{
    if (size == 0)
        return;
    const std::size_t length = src ? utf8PrefixLength(src, size - 1) : 0;
    if (length)
        std::memcpy(field, src, length);
    field[length] = '\0';
}

} // namespace vuq
