// The device page's key assignment: the key-function pages and the tool pages, and their slots.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "ui_ddevicepage.h"

void DDevicePage::createKeyPages() { }

void DDevicePage::setKeyPagesProfile(int profileIndex)
{
    Q_UNUSED(profileIndex)
}

void DDevicePage::loadPerformancePage() { }

void DDevicePage::refreshCustomEventList() { }

void DDevicePage::buildKeyFunctionMenu() { }

// The key assignment flow comes with its own issue; until then these slots take nothing further.
void DDevicePage::onMacroListHaveChangedSendToDevice(QString, QString) { }
void DDevicePage::onHookKeyboardRecviveStreamToDevice(int, int, int) { }
void DDevicePage::onKeyboardClicked(int, QString) { }
void DDevicePage::onSoftKeyboardAlreadyLoad() { }
void DDevicePage::onSoftKeyboardClicked(int, QString) { }
void DDevicePage::onMouseInfoAlreadyLoad() { }
void DDevicePage::onMouseButtonClicked(int) { }
void DDevicePage::onCustomKeyInfoSaveSuccessful() { }
void DDevicePage::onSoftKeyboardClickedKeyReset() { }
void DDevicePage::onResetSoftKeyStatusToDefault(int) { }
void DDevicePage::onKeyboardAlreadyLoad(int) { }
void DDevicePage::onShoudUpdateKeyboard(int) { }
void DDevicePage::onChangKeyOrCombinationKeyFocusIn(bool) { }
void DDevicePage::onClickedCancel() { }
void DDevicePage::onCurIndexChanged_Key(int) { }
