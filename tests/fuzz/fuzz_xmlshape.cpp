// The check that runs before a file is parsed, against the parser itself: no text makes the parser build more
// nodes and attributes than the check counted, nest elements deeper, or give one element more attributes.
#include "data/xmldocument.h"
#include "fuzzsupport.h"
#include "largestfiles.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

struct Built
{
    int depth = 0; // the deepest nesting of elements that hold something
    int widest = 0;
};

void measure(const TiXmlNode *node, int depth, Built &built)
{
    for (const TiXmlNode *child = node->FirstChild(); child; child = child->NextSibling()) {
        if (const TiXmlElement *element = child->ToElement()) {
            int attributes = 0;
            for (const TiXmlAttribute *a = element->FirstAttribute(); a; a = a->Next())
                ++attributes;
            built.widest = std::max(built.widest, attributes);
            if (element->FirstChild())
                built.depth = std::max(built.depth, depth + 1);
            measure(element, depth + 1, built);
        }
    }
}

void fail(const char *what, const QByteArray &text)
{
    std::fprintf(
        stderr, "the check passed a text the parser builds %s of: %s\n", what, text.toPercentEncoding().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text = vuqfuzz::bytes(data, size);
    TiXmlDocument doc;
    static_cast<void>(vuq::parseXmlText(text, doc));
    const qint64 items = vuqtest::countXmlItems(&doc);
    Built built;
    measure(&doc, 0, built);

    const qint64 bytes = qint64(size) + 1;
    if (items > 0 && vuq::xmlTextRefusal(text, { bytes, items - 1 }).isEmpty())
        fail("more items than counted", text);
    if ((built.depth > vuq::kMaxXmlDepth || built.widest > vuq::kMaxXmlAttributes)
        && vuq::xmlTextRefusal(text, { bytes, items }).isEmpty())
        fail("a deeper or wider tree", text);
    return 0;
}
