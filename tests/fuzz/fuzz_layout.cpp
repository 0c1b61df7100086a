// The keyboard layout reader over a fuzzed file, and the keyboard view built and drawn from what it read.
#include "fuzzsupport.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardlayoutreader.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"

#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    vuqfuzz::ensureApplication();
    keyboardLayoutReader reader;
    if (!reader.parseKeyboardInfo(vuqfuzz::bytes(data, size)))
        return 0;
    keyboardPage page;
    page.setKeyboardName(QStringLiteral("Kbx049QQQQQQQ"), 0);
    page.buildFromLayout(reader.layoutInfo());
    page.resize(900, 320);
    page.setSideLightShow(true);
    page.setSelectKeysColor(10, 20, 30);
    static_cast<void>(page.grab().toImage());
    return 0;
}
