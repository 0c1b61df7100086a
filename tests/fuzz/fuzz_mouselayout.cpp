// The mouse layout reader over a fuzzed file, and the button page and the lighting page built and drawn from it.
#include "fuzzsupport.h"
#include "ui/mainwidget/devicePage/mouse/dmouselightpage.h"
#include "ui/mainwidget/devicePage/mouse/dmousepage.h"
#include "ui/mainwidget/devicePage/mouse/mouselayoutreader.h"

#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    vuqfuzz::ensureApplication();
    const MouseLayoutInfo layout = mouseLayoutReader::parseMouseLayout(vuqfuzz::bytes(data, size));
    if (!layout.loaded)
        return 0;
    DMousePage buttons(QStringLiteral("Kq9"));
    buttons.loadMouseLayout(layout);
    buttons.resize(DMousePage::kPageWidth, DMousePage::kPageHeight);
    static_cast<void>(buttons.grab().toImage());
    DMouseLightPage lights(QStringLiteral("Kq9"));
    lights.loadMouseLayout(layout);
    lights.resize(DMouseLightPage::kPageWidth, DMouseLightPage::kPageHeight);
    static_cast<void>(lights.grab().toImage());
    return 0;
}
