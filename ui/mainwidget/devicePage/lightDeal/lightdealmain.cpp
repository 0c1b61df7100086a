// The lighting engine's threads, widgets and device writes around the widget-free vuq::LightEngine.
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"

#include "base/logging.h"
#include "hid/colourframe.h"
#include "hid/mainhidinterface.h"
#include "light/lightview.h"
#include "light/musicalrhythm.h"
#include "light/sendlightupdatathread.h"
#include "light/updatelightmainthread.h"
#include "light/updatelightmainthreadside.h"
#include "light/updatelightmainthreadui.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/sidelightbuttoncustom.h"

#include <QTimer>

#include <vector>

// The light synchronisation report, every 3 s while it is on: shown only when asked for with
// QT_LOGGING_RULES="app.light.sync.debug=true".
Q_LOGGING_CATEGORY(lcLightSync, "app.light.sync", QtInfoMsg)

namespace {

constexpr int kLightSyncIntervalMs = 3000;

} // namespace

// The key and side-LED widgets, held through guarded pointers: a widget deleted with its view is skipped.
class lightDealMain::WidgetView : public vuq::LightView
{
public:
    void setKeyLight(int row, int column, const QColor &colour) override
    {
        if (keyboardButCustom *key = keys[row][column])
            key->setLightColor(colour);
    }
    QColor keyLight(int row, int column) const override
    {
        const keyboardButCustom *key = keys[row][column];
        return key ? key->getLightColor() : QColor();
    }
    void setSideLight(int index, const QColor &colour) override
    {
        if (index < sides.size() && sides[index])
            sides[index]->setLightColor(colour);
    }

    QPointer<keyboardButCustom> keys[kRows][kColumns];
    QList<QPointer<sideLightButtonCustom>> sides;
};

lightDealMain::lightDealMain(QObject *parent)
    : QObject(parent)
    , m_view(new WidgetView)
{
    m_engine.setView(m_view);

    m_keyThread = new updateLightMainThread;
    m_sideThread = new updateLightMainThreadSide;
    m_uiThread = new updateLightMainThreadUI;
    m_sendThread = new sendLightUpdataThread;
    connect(
        m_keyThread, &updateLightMainThread::sigDviceUpdateAllKeyColor, this, &lightDealMain::onDviceUpdateAllKeyColor);
    connect(m_sideThread, &updateLightMainThreadSide::sigDviceUpdateAllKeyColorSide, this,
        &lightDealMain::onDviceUpdateAllSideLightColor);
    connect(m_uiThread, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI, this,
        &lightDealMain::onDviceUpdateAllKeyColorUI);
    connect(m_uiThread, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI, this,
        &lightDealMain::onDviceUpdateAllSideLightColorUI);
    connect(m_sendThread, &sendLightUpdataThread::sigDviceUpdateAllKeyColorSendKeyboardHid, this,
        &lightDealMain::onDviceUpdateAllKeyColorSendKeyboardHid);

    m_syncTimer = new QTimer(this);
    connect(m_syncTimer, &QTimer::timeout, this, &lightDealMain::onSendLightSynchronize0x17Cmd);

    // The music chain: capture, analysis and bands; the bars are drawn into the engine's key states.
    m_rhythm = new MusicalRhythm(this);
    m_engine.setMusicalRhythm(m_rhythm);
    connect(m_rhythm, &MusicalRhythm::musicSwitched, this, &lightDealMain::clearLed_WaveFullColor_TabSaveUpdateAll);
    connect(m_rhythm, &MusicalRhythm::bandsChanged, this, [this] { m_engine.drawMusicBars(); });
}

lightDealMain::~lightDealMain()
{
    // Joined before anything they signal to goes away.
    delete m_keyThread;
    delete m_sideThread;
    delete m_uiThread;
    delete m_sendThread;
    m_engine.setView(nullptr);
    delete m_view;
}

void lightDealMain::setHidName(QString hidName)
{
    m_engine.setHidName(hidName);
}

void lightDealMain::setKeyCount(int keyCount)
{
    m_engine.setKeyCount(keyCount);
}

void lightDealMain::setDeviceMcuName(QString nucName)
{
    m_engine.setDeviceMcuName(nucName);
}

void lightDealMain::setSideLightExist(bool exist)
{
    m_engine.setSideLightExist(exist);
}

void lightDealMain::setSideLightButtonList(QList<sideLightButtonCustom *> buttons)
{
    if (buttons.size() > vuq::LightEngine::kSideLeds) {
        qCWarning(lcLight) << "side strip of" << buttons.size() << "LEDs cut to" << vuq::LightEngine::kSideLeds;
        buttons = buttons.mid(0, vuq::LightEngine::kSideLeds);
    }
    m_view->sides.clear();
    std::vector<int> valid;
    for (sideLightButtonCustom *button : buttons) {
        m_view->sides.append(button);
        valid.push_back(button ? button->getValidStatus() : 0);
    }
    m_engine.setSideLeds(valid);
}

void lightDealMain::setKeyButtons(keyboardButCustom *const (&keyButtons)[kRows][kColumns])
{
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column)
            m_view->keys[row][column] = keyButtons[row][column];
    }
}

void lightDealMain::clearKeyButtons()
{
    for (auto &row : m_view->keys) {
        for (auto &key : row)
            key.clear();
    }
}

void lightDealMain::setHidInterface(MainHidInterFace *hidInterface)
{
    m_hidInterface = hidInterface;
}

void lightDealMain::setLightShowUI(bool show)
{
    m_engine.setShowUI(show);
}

void lightDealMain::setSpeedAndBrightnessMaxNum(
    int keySpeedMax, int keyBrightnessMax, int sideSpeedMax, int sideBrightnessMax)
{
    m_engine.setSpeedAndBrightnessMaxNum(keySpeedMax, keyBrightnessMax, sideSpeedMax, sideBrightnessMax);
}

void lightDealMain::initMusicalRhythm(int keyCount, int bandCount, double lowHz, double highHz)
{
    m_engine.setKeyCount(keyCount);
    m_rhythm->initMusicalRhythm(keyCount, bandCount, lowHz, highHz, m_engine.hidName());
}

void lightDealMain::setMusicalRhythmOn(bool on)
{
    m_rhythm->setMusicalRhythmOn(on);
}

void lightDealMain::setKeyLightConfig(colorInfoData config)
{
    m_engine.setKeyLightConfig(config);
    m_keyThread->setInterval(m_engine.keyTickPeriod());
    startKeyAndSideTickers();
    if (m_tickersHeld)
        m_previewHeldRunning = true;
    else
        m_uiThread->startTicker();
}

void lightDealMain::updateKeyLightConfig(colorInfoData config)
{
    m_engine.updateKeyLightConfig(config);
    m_keyThread->setInterval(m_engine.keyTickPeriod());
}

void lightDealMain::setSideLightConfig(colorInfoData config)
{
    m_engine.setSideLightConfig(config);
    m_sideThread->setInterval(m_engine.sideTickPeriod());
}

void lightDealMain::updateSideLightConfig(colorInfoData config)
{
    m_engine.updateSideLightConfig(config);
    m_sideThread->setInterval(m_engine.sideTickPeriod());
}

void lightDealMain::applyCustomLightFromKeys()
{
    m_engine.applyCustomLightFromKeys();
}

void lightDealMain::setCustomLightKeys(QList<keyboardButCustom *> keys)
{
    std::vector<vuq::LightEngine::CustomCell> cells;
    for (const keyboardButCustom *key : keys) {
        if (key)
            cells.push_back({ key->getRowIndex(), key->getColumnIndex(), key->getLightColor() });
    }
    m_engine.setCustomLightKeys(cells);
}

void lightDealMain::triggerKeyEffect(int row, int column)
{
    m_engine.triggerKeyEffect(row, column);
}

void lightDealMain::clearLed_WaveFullColor_TabSaveUpdateAll()
{
    m_engine.clearKeyColors();
    qCDebug(lcLight) << "--------------------------------------- ************ "
                        "lightDealMain::clearLed_WaveFullColor_TabSaveUpdateAll [End] ************ "
                        "---------------------------------------";
}

void lightDealMain::startKeyAndSideTickers()
{
    m_engine.setKeyRunning(true);
    m_engine.setSideRunning(true);
    if (m_tickersHeld) {
        m_keyHeldRunning = m_sideHeldRunning = true;
        return;
    }
    m_keyThread->startTicker();
    m_sideThread->startTicker();
}

void lightDealMain::setSendThreadRunning(bool on)
{
    if (m_tickersHeld) {
        m_sendHeldRunning = on;
        return;
    }
    if (on)
        m_sendThread->startTicker();
    else
        m_sendThread->stopTicker();
}

void lightDealMain::setLightSynchronize(bool on)
{
    if (on) {
        m_lightSync = true;
        onSendLightSynchronize0x17Cmd();
        m_syncTimer->start(kLightSyncIntervalMs);
    } else {
        m_syncTimer->stop();
        m_lightSync = false;
        onSendLightSynchronize0x17Cmd();
    }
}

void lightDealMain::stopAllThreads()
{
    m_uiThread->stopTicker();
    m_previewHeldRunning = false;
    m_engine.setKeyRunning(false);
    m_engine.setSideRunning(false);
    m_keyThread->stopTicker();
    m_sideThread->stopTicker();
    m_keyHeldRunning = m_sideHeldRunning = false;
    setSendThreadRunning(false);
}

void lightDealMain::setTickersHeld(bool held)
{
    m_tickersHeld = held;
    if (held) {
        m_keyHeldRunning = m_keyThread->isTickerRunning();
        m_sideHeldRunning = m_sideThread->isTickerRunning();
        m_previewHeldRunning = m_uiThread->isTickerRunning();
        m_sendHeldRunning = m_sendThread->isTickerRunning();
        m_keyThread->stopAndJoin();
        m_sideThread->stopAndJoin();
        m_uiThread->stopAndJoin();
        m_sendThread->stopAndJoin();
        return;
    }
    if (m_keyHeldRunning)
        m_keyThread->startTicker();
    if (m_sideHeldRunning)
        m_sideThread->startTicker();
    if (m_previewHeldRunning)
        m_uiThread->startTicker();
    if (m_sendHeldRunning)
        m_sendThread->startTicker();
}

void lightDealMain::stepTicks(int keyTicks, int sideTicks, int senderTicks, int previewTicks)
{
    for (int i = 0; i < keyTicks && isKeyTickerRunning(); ++i)
        onDviceUpdateAllKeyColor();
    for (int i = 0; i < sideTicks && isSideTickerRunning(); ++i)
        onDviceUpdateAllSideLightColor();
    for (int i = 0; i < previewTicks && isPreviewTickerRunning(); ++i) {
        onDviceUpdateAllKeyColorUI();
        onDviceUpdateAllSideLightColorUI();
    }
    for (int i = 0; i < senderTicks && isSendTickerRunning(); ++i)
        onDviceUpdateAllKeyColorSendKeyboardHid();
}

bool lightDealMain::isKeyTickerRunning() const
{
    return m_tickersHeld ? m_keyHeldRunning : m_keyThread->isTickerRunning();
}

bool lightDealMain::isSideTickerRunning() const
{
    return m_tickersHeld ? m_sideHeldRunning : m_sideThread->isTickerRunning();
}

bool lightDealMain::isPreviewTickerRunning() const
{
    return m_tickersHeld ? m_previewHeldRunning : m_uiThread->isTickerRunning();
}

bool lightDealMain::isSendTickerRunning() const
{
    return m_tickersHeld ? m_sendHeldRunning : m_sendThread->isTickerRunning();
}

int lightDealMain::keyTickPeriod() const
{
    return m_keyThread->period();
}

int lightDealMain::sideTickPeriod() const
{
    return m_sideThread->period();
}

int lightDealMain::lightSyncInterval() const
{
    return m_syncTimer->isActive() ? m_syncTimer->interval() : 0;
}

void lightDealMain::onDviceUpdateAllKeyColor()
{
    m_engine.keyStep();
}

void lightDealMain::onDviceUpdateAllSideLightColor()
{
    m_engine.sideStep();
}

void lightDealMain::onDviceUpdateAllKeyColorUI()
{
    m_engine.keyPreview();
}

void lightDealMain::onDviceUpdateAllSideLightColorUI()
{
    m_engine.sidePreview();
}

void lightDealMain::onDviceUpdateAllKeyColorSendKeyboardHid()
{
    for (const vuq::Report &packet : m_engine.colourFrame())
        writeLightPacket(packet.data());
}

void lightDealMain::writeLightPacket(const unsigned char *packet)
{
    if (m_hidInterface && m_hidInterface->writeLightData(packet, vuq::kReportSize) < 0)
        qCDebug(lcLight) << "USB serial port [Write keyboard Color] Failed ...";
}

void lightDealMain::onSendLightSynchronize0x17Cmd()
{
    if (!m_hidInterface)
        return;
    const vuq::Report report = vuq::buildLightSyncReport(m_lightSync);
    if (m_hidInterface->writeCmdData(report.data(), vuq::kReportSize) < 0)
        qCDebug(lcLightSync) << "USB serial port [ Into Light Synchronous ] Failed ...";
    else
        qCDebug(lcLightSync)
            << "------------------------------ *** USB serial port [ Into Light Synchronous ] Successful ...";
}
