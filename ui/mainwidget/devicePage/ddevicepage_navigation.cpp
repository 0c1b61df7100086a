// The device page's navigation between the key, lighting and profile areas and the tool pages.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "ui_ddevicepage.h"

void DDevicePage::onTipInfoDiaClose()
{
    if (tipMask)
        tipMask->hide();
}

// The navigation comes with its own issue; until then the areas stay as the form shows them.
void DDevicePage::onCurIndexChangedMainPage(int) { }
void DDevicePage::onCurIndexChangedOperate(int) { }
