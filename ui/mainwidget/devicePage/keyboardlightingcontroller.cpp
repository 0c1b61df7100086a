// The keyboard lighting editor behind the device page: effect buttons, editor, engine, effect reports, lights switch
// and light synchronisation.
#include "ui/mainwidget/devicePage/keyboardlightingcontroller.h"

#include "base/logging.h"
#include "data/colorinfodata.h"
#include "data/ddatamanager.h"
#include "data/devicefacts.h"
#include "data/hidlistinfo.h"
#include "data/xmlinterface.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/effectreports.h"
#include "hid/hidreport.h"
#include "hid/mainhidinterface.h"
#include "light/musicalrhythm.h"
#include "ui/mainwidget/devicePage/customlightcontroller.h"
#include "ui/mainwidget/devicePage/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/devicereportwriter.h"
#include "ui/mainwidget/devicePage/effectbuttons.h"
#include "ui/mainwidget/devicePage/keyboard/colorwheeleffects.h"
#include "ui/mainwidget/devicePage/keyboard/colorwheeltool.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardimagepage.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "ui/mainwidget/devicePage/mouse/mouselightdealmain.h"
#include "ui/mainwidget/devicePage/mouselightingcontroller.h"
#include "ui/widgets/custombutton.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLayout>
#include <QStackedWidget>

#include <utility>

namespace {

// Light targets of a keyboard.
constexpr int kKeyArea = 0;
// Index 1 is the side strip. chooseTarget opens the side editor only for exactly this value, but
// any index other than kKeyArea marks the side light as selected in the editor.
constexpr int kSideStrip = 1;
// The music effect's bands and their frequency range.
constexpr int kRhythmBands = 11;
// These go, with kRhythmBands and the key count, to initMusicalRhythm each time showKeyAreaEditor
// runs with a list item.
constexpr double kRhythmLowHz = 30.0;
constexpr double kRhythmHighHz = 930.0;

// The key-area buttons of Custom and of the musical rhythm.
int customButtonId()
{
    // m_selectedKeyEffect holds button ids, not effect ids, so customEffectChosen and applyEdit
    // compare it against the button that this mapping gives for Custom.
    return vuq::keyboardButtonOfEffect(vuq::effect::Custom);
}

int musicButtonId()
{
    // loadKeyAreaLighting uses this id to choose the music button and then to mark it again.
    return vuq::keyboardButtonOfEffect(vuq::effect::Music);
}

// Each listed button found under the page by its object name is shown when its id is in shown and
// hidden otherwise. A name with no matching child is skipped without a message.
void showOnly(const QWidget *page, const QList<vuq::EffectButtonInfo> &buttons, const QList<int> &shown)
{
    for (const vuq::EffectButtonInfo &info : buttons)
        if (auto *button = page->findChild<CustomButton *>(QLatin1String(info.objectName)))
            button->setVisible(shown.contains(info.id));
}

} // namespace

// The source is a callable that is queried afresh in each method (m_source()), so every step sees
// the device that is open at that moment rather than one captured here.
KeyboardLightingController::KeyboardLightingController(
    OpenedSource source, const Widgets &widgets, Page page, QObject *parent)
    : QObject(parent)
    , m_source(std::move(source))
    , m_widgets(widgets)
    , m_page(std::move(page))
{
    // A child so that the page's parts (and tests) can find it.
    m_engine = new lightDealMain(this);
    m_engine->setObjectName(QStringLiteral("keyboardLighting"));
    // Without a sound server the music effect stays dark: say so once in the window and in the daily log.
    connect(m_engine->musicalRhythm(), &MusicalRhythm::captureUnavailable, this, [this] {
        // The lambda's context object is this, so Qt drops the connection when the controller is
        // destroyed.
        m_page.notice(
            QCoreApplication::translate("DDevicePage", "No sound server: music lighting needs PulseAudio or PipeWire"));
        DDataManager::getInstance()->writeLog(
            QStringLiteral("Musical Rhythm: no sound server (PulseAudio or PipeWire); the music lighting stays dark"));
    });
    // The editor is parented to editorHost and added to its layout. The host must already have a
    // layout, because layout() is dereferenced without a check.
    m_editor = new ColorWheelTool(m_widgets.editorHost);
    m_widgets.editorHost->layout()->addWidget(m_editor);
}

// This must run before any method that uses m_mouseLight or m_customLight without a check. These
// include showCustomLightMode, sendKeyEffect, applyEdit and cancelEdit on mice, and the
// synchronise methods on mice.
void KeyboardLightingController::setPartners(MouseLightingController *mouseLight, CustomLightController *customLight)
{
    m_mouseLight = mouseLight;
    m_customLight = customLight;
    // m_keyLedType follows the key effect that the custom controller stores. showKeyAreaEditor
    // then passes it to the link and the editor, unless the profile reader overrides it.
    connect(m_customLight, &CustomLightController::reportsQueued, this, &KeyboardLightingController::setReportQueued);
    connect(
        m_customLight, &CustomLightController::keyEffectStored, this, [this](int ledType) { m_keyLedType = ledType; });
}

bool KeyboardLightingController::customEffectChosen() const
{
    // This is true only while the Custom button is the selected key-area button. chooseKeyEffect
    // and showKeyEffect set that selection.
    return m_selectedKeyEffect == customButtonId();
}

bool KeyboardLightingController::deviceIsOpen() const
{
    // An absent interface counts as closed. switchLights then refuses to switch and shows the
    // open-hid hint.
    MainHidInterFace *hid = m_source().hid;
    return hid && hid->isHidOpen();
}

// ---- the effect buttons -------------------------------------------------------------------------------

void KeyboardLightingController::resetEffectButtons()
{
    // Only the key-area buttons are reset. Side buttons have their own reset, so choosing on one
    // target leaves the other target's marks alone.
    vuq::resetEffectButtons(m_widgets.buttonHost, vuq::keyEffectButtons());
}

void KeyboardLightingController::resetSideEffectButtons()
{
    vuq::resetEffectButtons(m_widgets.buttonHost, vuq::sideEffectButtons());
}

void KeyboardLightingController::updateEffectButtons()
{
    updateKeyboardEffectButtons();
    updateSideEffectButtons();
}

void KeyboardLightingController::updateKeyboardEffectButtons()
{
    // Without a link nothing changes: the buttons keep their visibility and the editor keeps its
    // level ranges.
    DDeviceKeyboardLink *link = m_source().link;
    if (!link)
        return;
    const LightTypeListInfo list = link->getKeyboardLightTypeList();
    // Buttons whose ids are not among those derived from the device's list are hidden.
    showOnly(m_widgets.buttonHost, vuq::keyEffectButtons(), vuq::shownKeyboardEffectIds(list));
    // The editor's speed and brightness ranges come from the same list as the buttons.
    m_editor->setSpeedAndBrightnessMaxNum(list.speedMax, list.brightnessMax);
}

void KeyboardLightingController::updateSideEffectButtons()
{
    DDeviceKeyboardLink *link = m_source().link;
    if (!link)
        return;
    const LightTypeListInfo list = link->getSideLightTypeList();
    // The whole side section hides when the device lists no side effect. The buttons inside are
    // still filtered below, so they are right when the frame reappears.
    m_widgets.sideEffectFrame->setVisible(!list.lightTypeList.isEmpty());
    showOnly(m_widgets.buttonHost, vuq::sideEffectButtons(), vuq::shownSideEffectIds(list));
    m_editor->setSideLightSpeedAndBrightnessMaxNum(list.speedMax, list.brightnessMax);
}

void KeyboardLightingController::updateMouseEffectButtons()
{
    // The side frame is hidden before the link check, so it stays hidden for a mouse even when
    // there is no link.
    m_widgets.sideEffectFrame->hide();
    DDeviceKeyboardLink *link = m_source().link;
    if (!link)
        return;
    const LightTypeListInfo around = link->getMouseAroundLightTypeList();
    const LightTypeListInfo scroll = link->getMouseScrollLightTypeList();
    const LightTypeListInfo logo = link->getMouseLogoLightTypeList();
    // The mouse engine takes the counts of all three zones in one call, while the editor takes
    // them zone by zone.
    m_mouseLight->engine()->setSpeedAndBrightnessMaxNum(around.speedMax, around.brightnessMax, scroll.speedMax,
        scroll.brightnessMax, logo.speedMax, logo.brightnessMax);
    m_editor->setMouseAroundSpeedAndBrightnessMaxNum(around.speedMax, around.brightnessMax);
    m_editor->setMouseScrollSpeedAndBrightnessMaxNum(scroll.speedMax, scroll.brightnessMax);
    m_editor->setMouseLogoSpeedAndBrightnessMaxNum(logo.speedMax, logo.brightnessMax);
    // The ring (around) zone of a mouse reuses the key-area button set.
    showOnly(m_widgets.buttonHost, vuq::keyEffectButtons(), vuq::shownMouseAroundEffectIds(around));
    // The scroll and logo buttons are only ever shown here, never hidden.
    const QList<int> shownScroll = vuq::shownScrollAndLogoEffectIds(scroll);
    for (const vuq::EffectButtonInfo &info : vuq::scrollAndLogoEffectButtons()) {
        if (auto *button = m_widgets.buttonHost->findChild<CustomButton *>(QLatin1String(info.objectName))) {
            // Every scroll and logo button loses its selection mark, including buttons whose ids
            // are not in the shown list.
            button->setSelectStatus(false);
            if (shownScroll.contains(info.id))
                button->show();
        }
    }
}

void KeyboardLightingController::setLevelCounts(
    int keySpeedMax, int keyBrightnessMax, int sideSpeedMax, int sideBrightnessMax)
{
    // The engine darkens by the brightness levels and picks its speed table from these counts; the editor offers
    // the same levels.
    m_engine->setSpeedAndBrightnessMaxNum(keySpeedMax, keyBrightnessMax, sideSpeedMax, sideBrightnessMax);
    // The editor gets the key-area and side counts through two separate setters. No link is
    // consulted here.
    m_editor->setSpeedAndBrightnessMaxNum(keySpeedMax, keyBrightnessMax);
    m_editor->setSideLightSpeedAndBrightnessMaxNum(sideSpeedMax, sideBrightnessMax);
}

// ---- the effect lists -----------------------------------------------------------------------------------

void KeyboardLightingController::chooseKeyEffect(int selIndex)
{
    // The source is read once, so the whole choice works from one view of the opened device.
    const Opened opened = m_source();
    // A choice counts as an unsaved change only while the lighting area is shown.
    if (opened.lightingAreaShown)
        m_changed = true;
    m_selectedKeyEffect = selIndex;
    resetEffectButtons();
    // The value stays at -1 for device types that are neither keyboard nor mouse, and for buttons
    // without an effect. Then nothing is applied or marked, but the buttons are still reset and
    // m_selectedKeyEffect still changes.
    int effect = -1;
    if (opened.deviceType == vuq::kDeviceTypeKeyboard)
        effect = vuq::keyboardEffectOfButton(selIndex);
    else if (opened.deviceType == vuq::kDeviceTypeMouse)
        effect = vuq::mouseAroundEffectOfButton(selIndex);
    if (effect < 0)
        return;
    // The mark is set after keyBoardLedType, so it overrides whatever the editor reported back
    // during that call.
    keyBoardLedType(effect);
    vuq::markEffectButton(m_widgets.buttonHost, vuq::keyEffectButtons(), selIndex);
}

void KeyboardLightingController::keyBoardLedType(int ledType)
{
    // The editor reports the loaded setting back (showKeyEffect, showLightSwitch) before this returns.
    m_editor->selectLightType(ledType, m_openOrClose);
    const Opened opened = m_source();
    if (opened.deviceType == vuq::kDeviceTypeMouse)
        m_mouseLight->chooseRingEffect(ledType);
    if (opened.deviceType != vuq::kDeviceTypeKeyboard)
        return;
    if (opened.link)
        opened.link->setKeyboardLedType(ledType);
    if (opened.hid)
        opened.hid->requestClearLightQueue();
    // The configuration is read back from the editor after selectLightType has loaded the chosen
    // effect.
    m_engine->setKeyLightConfig(m_editor->getColorInfoData());
    // Music turns the rhythm on and leaves the custom mode as it is. Any other effect turns the
    // rhythm off, and the custom panel is shown only for Custom.
    if (ledType == vuq::effect::Music) {
        m_engine->setMusicalRhythmOn(true);
    } else {
        m_engine->setMusicalRhythmOn(false);
        showCustomLightMode(ledType == vuq::effect::Custom);
    }
    updateKeyboardLayerOrder(ledType);
}

void KeyboardLightingController::showCustomLightMode(bool on)
{
    // Without a keyboard view, only the custom list and the panel follow.
    if (keyboardPage *view = m_source().keyboardView)
        view->setCustomLightMode(on);
    // The custom list is loaded only when the mode turns on; turning it off only hides the panel.
    if (on)
        m_customLight->loadList();
    m_widgets.customLightFrame->setVisible(on);
}

void KeyboardLightingController::updateKeyboardLayerOrder(int ledType)
{
    const Opened opened = m_source();
    if (!opened.keyboardView || !opened.keyboardImage)
        return;
    // QMap::value gives a default-constructed entry for a model that is not in the map.
    const HidListInfo info = DDataManager::getInstance()->getHidListInfoMap().value(opened.model);
    // A transparent picture lies over the keys, except for Custom, whose keys must take clicks.
    const bool pictureOnTop = info.transparentImg == 1 && ledType != vuq::effect::Custom;
    QWidget *upper = pictureOnTop ? static_cast<QWidget *>(opened.keyboardImage) : opened.keyboardView;
    QWidget *lower = pictureOnTop ? static_cast<QWidget *>(opened.keyboardView) : opened.keyboardImage;
    // Only the upper widget is raised. setWindowFlags replaces each widget's flags, so both are
    // set every time to overwrite the previous order.
    upper->raise();
    upper->setWindowFlags(Qt::WindowStaysOnTopHint);
    lower->setWindowFlags(Qt::WindowStaysOnBottomHint);
}

void KeyboardLightingController::noteEffectChosen()
{
    // This is the same rule as in chooseKeyEffect, kept here for the side choice.
    if (m_source().lightingAreaShown)
        m_changed = true;
}

void KeyboardLightingController::chooseSideEffect(int selIndex)
{
    // Unlike chooseKeyEffect, this keeps no record of the selected side button, and it ignores the
    // device type.
    noteEffectChosen();
    resetSideEffectButtons();
    const int effect = vuq::sideEffectOfButton(selIndex);
    if (effect < 0)
        return;
    keyBoardSideLedType(effect);
    vuq::markEffectButton(m_widgets.buttonHost, vuq::sideEffectButtons(), selIndex);
}

void KeyboardLightingController::keyBoardSideLedType(int ledType)
{
    // The editor is reloaded for the side effect with the current lights state, and the engine's
    // side light takes its configuration. No link or queue is touched, unlike the key area.
    m_editor->selectLightType(ledType, m_openOrClose);
    m_engine->setSideLightConfig(m_editor->getColorInfoData());
}

void KeyboardLightingController::chooseTarget(int selIndex)
{
    qCDebug(lcUi) << "------------------------------------ *** onCurIndexChanged_LedSelect *** "
                     "-------------------------------------------";
    m_editor->setSideLightSelected(selIndex != kKeyArea);
    // The engine learns the hid name before either editor page reads key counts or loads settings.
    if (const DDeviceListItem *item = m_source().item)
        m_engine->setHidName(item->getHidName());
    if (selIndex == kKeyArea)
        showKeyAreaEditor();
    else if (selIndex == kSideStrip)
        showSideStripEditor();
}

void KeyboardLightingController::showKeyAreaEditor()
{
    const Opened opened = m_source();
    // The reader takes the profile index as decimal text; for example, index 2 becomes "2".
    const QByteArray profile = QByteArray::number(opened.profileIndex);
    m_widgets.editorPages->setCurrentWidget(m_widgets.keyAreaPage);
    if (opened.keyboardView)
        m_engine->setKeyButtons(opened.keyboardView->keyButtons);
    // With a reader, the stored key effect replaces m_keyLedType. Without one, the last remembered
    // type is used.
    if (m_xml)
        m_keyLedType = m_xml->getLightUsingIndex(opened.profilePath.constData(), profile.constData(), kKeyArea);
    if (opened.link)
        opened.link->setKeyboardLedType(m_keyLedType);
    updateKeyboardLayerOrder(m_keyLedType);
    if (opened.item) {
        const int keyCount = DDataManager::getInstance()->getKeyNumMap().value(opened.item->getHidName());
        m_engine->setKeyCount(keyCount);
        m_engine->setDeviceMcuName(opened.item->getNucName());
        // The key count comes from the data manager's map by hid name, so an unknown name gives 0
        // keys to both the engine and the rhythm.
        m_engine->initMusicalRhythm(keyCount, kRhythmBands, kRhythmLowHz, kRhythmHighHz);
    }
    // The side light counts as absent unless the view reports a side strip.
    m_engine->setSideLightExist(false);
    if (opened.keyboardView && opened.keyboardView->getSideLightHave()) {
        m_engine->setSideLightExist(true);
        m_engine->setSideLightButtonList(opened.keyboardView->getSideLightButtonList());
        // The side strip is loaded into the editor first so that the engine can take its
        // configuration. The key area is loaded afterwards, so the editor ends on the key area.
        m_editor->setLedSelMode(kSideStrip, m_sideLedType, m_openOrClose);
        m_engine->setSideLightConfig(m_editor->getColorInfoData());
    } else {
        // Without a side strip, the engine still gets the view's button list, or an empty list
        // when there is no view.
        m_engine->setSideLightButtonList(
            opened.keyboardView ? opened.keyboardView->getSideLightButtonList() : QList<sideLightButtonCustom *>());
    }
    m_editor->setLedSelMode(kKeyArea, m_keyLedType, m_openOrClose);
    m_engine->setKeyLightConfig(m_editor->getColorInfoData());
    // The rhythm is on only when the key effect is Music.
    m_engine->setMusicalRhythmOn(m_keyLedType == vuq::effect::Music);
}

void KeyboardLightingController::showSideStripEditor()
{
    const Opened opened = m_source();
    const QByteArray profile = QByteArray::number(opened.profileIndex);
    // The side effect is reloaded from the profile. The page switch comes before the editor loads
    // it.
    if (m_xml)
        m_sideLedType = m_xml->getLightUsingIndex(opened.profilePath.constData(), profile.constData(), kSideStrip);
    // Showing the side editor always marks the side light as present in the engine, whatever the
    // view reports.
    m_engine->setSideLightExist(true);
    m_widgets.editorPages->setCurrentWidget(m_widgets.sideStripPage);
    m_editor->setLedSelMode(kSideStrip, m_sideLedType, m_openOrClose);
    m_engine->setSideLightConfig(m_editor->getColorInfoData());
}

// ---- what the editor reports ------------------------------------------------------------------------------

void KeyboardLightingController::showKeyEffect(int ledType)
{
    // The custom panel follows first, then the marks. An effect with no key-area button clears all
    // marks and leaves m_selectedKeyEffect unchanged.
    showCustomLightMode(ledType == vuq::effect::Custom);
    resetEffectButtons();
    const int id = vuq::keyboardButtonOfEffect(ledType);
    if (id < 0)
        return;
    m_selectedKeyEffect = id;
    vuq::markEffectButton(m_widgets.buttonHost, vuq::keyEffectButtons(), id);
}

void KeyboardLightingController::showSideEffect(int ledType)
{
    // A side report touches only the side buttons; the key-area selection stays.
    vuq::showOnlyEffectButton(m_widgets.buttonHost, vuq::sideEffectButtons(), vuq::sideButtonOfEffect(ledType));
}

void KeyboardLightingController::showLightSwitch(bool lightsOff)
{
    // Callers pass state != kLightsOn, so any state other than on shows the off picture.
    m_widgets.lightSwitch->setStyleSheet(lightsOff
            ? QStringLiteral("QPushButton{border-image:url(:/images/deviceLed/ledOff.png);}")
            : QStringLiteral("QPushButton{border-image:url(:/images/deviceLed/ledOn.png);}"));
}

void KeyboardLightingController::applyEdit(int what, int target)
{
    const Opened opened = m_source();
    // Mouse edits go to the mouse controller, and nothing below runs for mice.
    if (opened.deviceType == vuq::kDeviceTypeMouse)
        m_mouseLight->applyEdit(what, target);
    if (opened.deviceType != vuq::kDeviceTypeKeyboard)
        return;
    // The setting is read once after the edit and used for whichever target is given.
    const colorInfoData setting = m_editor->getColorInfoData();
    // Brightness and speed continue the running effect; every other edit restarts it.
    const bool levelsOnly = what == vuq::BrightnessChanged || what == vuq::SpeedChanged;
    // Custom key-area edits apply even while the lighting area is hidden. Colour edits paint the
    // selected keys instead of restarting the engine.
    if (target == kKeyArea && m_selectedKeyEffect == customButtonId()) {
        if (levelsOnly)
            m_engine->updateKeyLightConfig(setting);
        else if (opened.keyboardView)
            opened.keyboardView->setSelectKeysColor(setting.ledModeR, setting.ledModeG, setting.ledModeB);
        return;
    }
    // All other edits reach the engine only while the lighting area is shown.
    if (!opened.lightingAreaShown)
        return;
    // Any target other than kKeyArea is treated as the side strip.
    if (target == kKeyArea) {
        if (levelsOnly)
            m_engine->updateKeyLightConfig(setting);
        else
            m_engine->setKeyLightConfig(setting);
    } else {
        if (levelsOnly)
            m_engine->updateSideLightConfig(setting);
        else
            m_engine->setSideLightConfig(setting);
    }
}

// ---- OK and Cancel ----------------------------------------------------------------------------------------

void KeyboardLightingController::sendKeyEffect()
{
    qCDebug(lcUi) << "------------------------ *** Keyboard onSendSetKeyboardColorData *** ------------------------";
    const colorInfoData setting = m_editor->getColorInfoData();
    // The key effect to remember is taken from the editor, not from the selected button.
    m_keyLedType = setting.ledType;
    // Set again by the report that this OK sends.
    m_reportQueued = false;
    // m_keysStored stays true unless the custom path reports failure. finishSave combines it with
    // the editor's own result.
    m_keysStored = true;
    if (setting.ledType == vuq::effect::Custom) {
        // Custom goes through the custom controller, which stores the painted keys. This method
        // queues no key report here and leaves m_reportQueued false.
        m_keysStored = m_customLight->sendSetting();
        return;
    }
    // The engine restarts with the sent setting only while the view is shown. The report is queued
    // either way.
    if (m_viewShown)
        m_engine->setKeyLightConfig(setting);
    send0x07Cmd(setting);
}

bool KeyboardLightingController::send0x07Cmd(const colorInfoData &colorData)
{
    // m_reportQueued records whether the report reached the queue; finishSave's toast reads it.
    m_reportQueued = vuq::queueSettingReport(m_source().hid, vuq::buildKeyEffectReport(colorData), "Write Led",
        QStringLiteral(" ledType:%1").arg(colorData.ledType));
    return m_reportQueued;
}

void KeyboardLightingController::sendSideEffect()
{
    qCDebug(lcUi) << "------------------------ *** Side onSendSetSideColorData *** ------------------------";
    const colorInfoData setting = m_editor->getColorInfoData();
    // The side send does not clear m_reportQueued first, because this send's result overwrites it.
    m_sideLedType = setting.ledType;
    // A side send never marks the keys as unstored.
    m_keysStored = true;
    m_reportQueued = vuq::queueSettingReport(m_source().hid, vuq::buildSideEffectReport(setting), "Write Side Led",
        QStringLiteral(" ledType:%1").arg(setting.ledType));
}

// There are four outcomes. Stored and queued gives success; stored but not queued gives the
// open-hid hint; queued but not stored gives failure; neither gives the hint. Example: a custom
// sendSetting that returns false while m_reportQueued is true shows "Set light effect failed".
void KeyboardLightingController::finishSave(bool stored)
{
    // The editor knows only its own record: the painted keys of a custom lighting are stored apart.
    stored = stored && m_keysStored;
    // The flag is reset to true, so one failure is reported only once.
    m_keysStored = true;
    if (!stored) {
        m_page.notice(m_reportQueued ? QCoreApplication::translate("DDevicePage", "Set light effect failed")
                                     : QCoreApplication::translate("DDevicePage", "Please open hid first!"));
        return;
    }
    // The setting is stored either way; the toast tells whether the device got it too.
    m_changed = false;
    m_page.notice(m_reportQueued ? QCoreApplication::translate("DDevicePage", "Set light effect successfully")
                                 : QCoreApplication::translate("DDevicePage", "Please open hid first!"));
}

void KeyboardLightingController::cancelEdit(int target)
{
    // Cancel on the key area reselects button 0 for any device type. Other targets restore the
    // mouse zone or reselect side button 0.
    if (target == kKeyArea)
        chooseKeyEffect(0);
    else if (m_source().deviceType == vuq::kDeviceTypeMouse)
        m_mouseLight->restoreZone(target);
    else
        chooseSideEffect(0);
}

// ---- lights on/off and light synchronisation --------------------------------------------------------------

void KeyboardLightingController::switchLights()
{
    const Opened opened = m_source();
    // Without a reader or a profile path, or without a stored item for the key effect, nothing
    // happens and no toast is shown.
    if (!m_xml || opened.profilePath.isEmpty())
        return;
    const char *path = opened.profilePath.constData();
    const QByteArray profile = QByteArray::number(opened.profileIndex);
    const int effect = m_xml->getLightUsingIndex(path, profile.constData(), kKeyArea);
    colorInfoData stored;
    if (!m_xml->getLightItem(path, profile.constData(), kKeyArea, effect, stored))
        return;
    // Switching without a device would leave the stored state and the device apart.
    if (!deviceIsOpen()) {
        m_page.notice(QCoreApplication::translate("DDevicePage", "Please open hid first!"));
        return;
    }
    // The new state is the opposite of the stored one: stored on becomes off, and any other stored
    // value becomes on.
    const int state
        = m_xml->getLightOpenOrClose(path, profile.constData()) == vuq::kLightsOn ? vuq::kLightsOff : vuq::kLightsOn;
    // The button picture, the side panel and m_openOrClose change before the device write, and
    // they stay changed even if the report cannot be queued.
    showLightSwitch(state != vuq::kLightsOn);
    m_widgets.sidePanel->setVisible(state == vuq::kLightsOn);
    m_openOrClose = state;
    // The item's state is stored first. The profile-wide state is written only if that succeeds,
    // and a failure is only logged.
    if (!m_xml->setLightItemOpenOrClose(path, profile.constData(), kKeyArea, effect, state)
        || !m_xml->setLightOpenOrClose(path, profile.constData(), state))
        qCWarning(lcUi) << "could not store the light state" << state << "in" << opened.profilePath;
    const bool mouse = opened.deviceType == vuq::kDeviceTypeMouse;
    // Mice follow the same order: the mouse follows the switch before the report when turning off,
    // and after it when turning on.
    if (mouse && state != vuq::kLightsOn)
        m_mouseLight->followLightSwitch(state);
    // A frame stream would light the keyboard again: it stops while the lights are off and resumes when they are on.
    if (!mouse && state != vuq::kLightsOn && m_engine->isLightSynchronizing())
        stopLightSynchronize();
    // The report is built from the stored item, not from the editor, so unsaved edits do not reach
    // the device.
    const bool sent = sendLightSwitch(stored, state, effect);
    if (mouse && state == vuq::kLightsOn)
        m_mouseLight->followLightSwitch(state);
    // Synchronising resumes only if the box is checked.
    if (!mouse && state == vuq::kLightsOn && m_widgets.synchronizeBox->isChecked())
        startLightSynchronize();
    // The toast reports whether the report was queued, not whether the profile write succeeded.
    if (sent)
        m_page.notice(state == vuq::kLightsOn ? QCoreApplication::translate("DDevicePage", "Open light successful")
                                              : QCoreApplication::translate("DDevicePage", "Close light successful"));
    else
        m_page.notice(state == vuq::kLightsOn ? QCoreApplication::translate("DDevicePage", "Open light failed")
                                              : QCoreApplication::translate("DDevicePage", "Close light failed"));
}

bool KeyboardLightingController::sendLightSwitch(const colorInfoData &stored, int state, int effect)
{
    const Opened opened = m_source();
    // Mice use the zone effect command; every other device type uses the key effect command.
    const unsigned char command
        = opened.deviceType == vuq::kDeviceTypeMouse ? vuq::cmd::MouseZoneEffect : vuq::cmd::KeyEffect;
    return vuq::queueSettingReport(opened.hid, vuq::buildLightSwitchReport(command, stored, state), "Write Led",
        QStringLiteral(" ledType:%1").arg(effect));
}

void KeyboardLightingController::followSynchronizeBox()
{
    const bool on = m_widgets.synchronizeBox->isChecked();
    // The status is stored as 1 or 0, and readers compare it against 1.
    m_synchronizeStatus = on ? 1 : 0;
    const Opened opened = m_source();
    // Storing is skipped without a reader or a path. A failed store is only logged, and
    // synchronisation still follows the box.
    if (m_xml && !opened.profilePath.isEmpty()
        && !m_xml->setSynchronizeStatus(
            opened.profilePath.constData(), QByteArray::number(opened.profileIndex).constData(), m_synchronizeStatus))
        qCWarning(lcUi) << "could not store light synchronisation" << m_synchronizeStatus << "in" << opened.profilePath;
    if (on)
        startLightSynchronize();
    else
        stopLightSynchronize();
}

void KeyboardLightingController::startLightSynchronize()
{
    const Opened opened = m_source();
    if (opened.deviceType == vuq::kDeviceTypeMouse) {
        m_mouseLight->startSynchronize();
        return;
    }
    // While the lights are off the keyboard keeps them off: the stream waits for the lights switch.
    if (m_xml && !opened.profilePath.isEmpty()
        && m_xml->getLightOpenOrClose(
               opened.profilePath.constData(), QByteArray::number(opened.profileIndex).constData())
            != vuq::kLightsOn)
        return;
    // The engine's clearLed_WaveFullColor_TabSaveUpdateAll runs before the interface accepts light
    // frames and the sender starts.
    m_engine->clearLed_WaveFullColor_TabSaveUpdateAll();
    if (opened.hid)
        opened.hid->setLightSendEnabled(true);
    // Start enables the interface, then sets the flag, then runs the sender. Stop undoes these
    // steps in reverse and clears the queue at the end.
    m_engine->setLightSynchronize(true);
    m_engine->setSendThreadRunning(true);
}

void KeyboardLightingController::stopLightSynchronize()
{
    const Opened opened = m_source();
    if (opened.deviceType == vuq::kDeviceTypeMouse) {
        m_mouseLight->stopSynchronize();
        return;
    }
    // The interface stops accepting light frames before the sender thread and the flag stop.
    if (opened.hid)
        opened.hid->setLightSendEnabled(false);
    m_engine->setSendThreadRunning(false);
    m_engine->setLightSynchronize(false);
    // The sender has stopped; what it queued last must not reach the device.
    if (opened.hid)
        opened.hid->clearLightQueue();
}

// ---- the opened device and its profile ------------------------------------------------------------------

void KeyboardLightingController::attachOpenedKeyboard()
{
    const Opened opened = m_source();
    const QByteArray index = QByteArray::number(opened.profileIndex);
    // The engine is bound to the opened device's interface before the stored effects of both
    // targets are read.
    m_engine->setHidInterface(opened.hid);
    if (m_xml) {
        m_keyLedType = m_xml->getLightUsingIndex(opened.profilePath.constData(), index.constData(), kKeyArea);
        m_sideLedType = m_xml->getLightUsingIndex(opened.profilePath.constData(), index.constData(), kSideStrip);
    }
    if (opened.link)
        opened.link->setKeyboardLedType(m_keyLedType);
    // This only sets the synchronise box; it does not call followSynchronizeBox itself.
    readLightSwitchAndSync();
}

void KeyboardLightingController::readLightSwitchAndSync()
{
    if (!m_xml)
        return;
    const Opened opened = m_source();
    const QByteArray index = QByteArray::number(opened.profileIndex);
    // Unlike switchLights and showStoredLightSwitch, this leaves the side panel's visibility
    // alone.
    m_openOrClose = m_xml->getLightOpenOrClose(opened.profilePath.constData(), index.constData());
    showLightSwitch(m_openOrClose != vuq::kLightsOn);
    m_synchronizeStatus = m_xml->getSynchronizeStatus(opened.profilePath.constData(), index.constData());
    m_widgets.synchronizeBox->setChecked(m_synchronizeStatus == 1);
}

void KeyboardLightingController::showStoredLightSwitch()
{
    const Opened opened = m_source();
    // Without a reader, the lights are taken as on and the side panel is shown.
    m_openOrClose = m_xml ? m_xml->getLightOpenOrClose(
                        opened.profilePath.constData(), QByteArray::number(opened.profileIndex).constData())
                          : vuq::kLightsOn;
    m_widgets.sidePanel->setVisible(m_openOrClose == vuq::kLightsOn);
    showLightSwitch(m_openOrClose != vuq::kLightsOn);
}

void KeyboardLightingController::applyStoredSynchronize()
{
    if (!m_xml)
        return;
    const Opened opened = m_source();
    m_synchronizeStatus = m_xml->getSynchronizeStatus(
        opened.profilePath.constData(), QByteArray::number(opened.profileIndex).constData());
    m_widgets.synchronizeBox->setChecked(m_synchronizeStatus == 1);
    // The stored state is applied at once: synchronisation starts or stops, and the status is
    // written back.
    followSynchronizeBox();
}

void KeyboardLightingController::loadProfileLighting()
{
    if (!m_xml)
        return;
    const Opened opened = m_source();
    const char *path = opened.profilePath.constData();
    const QByteArray index = QByteArray::number(opened.profileIndex);
    // The key area loads first, then the side strip. Each may send a report, so one profile load
    // can queue two.
    loadKeyAreaLighting(index);
    m_sideLedType = m_xml->getLightUsingIndex(path, index.constData(), kSideStrip);
    colorInfoData sideSetting;
    // The side report is sent only when the profile has an item for the stored side effect. The
    // editor is then left holding the side setting.
    if (m_xml->getLightItem(path, index.constData(), kSideStrip, m_sideLedType, sideSetting)) {
        m_editor->setColorInfoData(sideSetting);
        sendSideEffect();
    }
    m_editor->clearCustomColors();
    // No OK follows a profile load: what its sends stored is not told by the next OK's toast.
    m_keysStored = true;
}

void KeyboardLightingController::loadKeyAreaLighting(const QByteArray &index)
{
    const QByteArray path = m_source().profilePath;
    m_keyLedType = m_xml->getLightUsingIndex(path.constData(), index.constData(), kKeyArea);
    if (DDeviceKeyboardLink *link = m_source().link)
        link->setKeyboardLedType(m_keyLedType);
    colorInfoData keySetting;
    // With no stored item, only the link changes; the editor, the engine and the layer order stay
    // as they were.
    if (!m_xml->getLightItem(path.constData(), index.constData(), kKeyArea, m_keyLedType, keySetting))
        return;
    m_editor->setColorInfoData(keySetting);
    if (m_keyLedType == vuq::effect::Music) {
        // The music effect always runs synchronised, whatever the profile says.
        if (!m_source().profileAreaShown)
            m_page.passLightingArea();
        // For Music the box is checked, the music button is chosen, synchronisation follows the
        // box, and the button is marked again. No key report is sent.
        m_widgets.synchronizeBox->setChecked(true);
        chooseKeyEffect(musicButtonId());
        followSynchronizeBox();
        vuq::markEffectButton(m_widgets.buttonHost, vuq::keyEffectButtons(), musicButtonId());
    } else {
        // For any other effect, the custom list loads only for Custom, the rhythm turns off, the
        // key report is sent, and the stored synchronise state is applied.
        if (m_keyLedType == vuq::effect::Custom)
            m_customLight->loadList();
        m_engine->setMusicalRhythmOn(false);
        sendKeyEffect();
        applyStoredSynchronize();
    }
    // The layer order is set last on both paths. For Music, chooseKeyEffect may already have set
    // it once.
    updateKeyboardLayerOrder(m_keyLedType);
}
