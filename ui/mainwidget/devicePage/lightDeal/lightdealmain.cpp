// The lighting engine's ticks, widgets and device writes around the widget-free vuq::LightEngine.
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"

#include "base/logging.h"
#include "hid/colourframe.h"
#include "hid/mainhidinterface.h"
#include "light/lightview.h"
#include "light/musicalrhythm.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/sidelightbuttoncustom.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include <vector>

// The light synchronisation report, every 3 s while it is on: shown only when asked for with
// QT_LOGGING_RULES="app.light.sync.debug=true".
Q_LOGGING_CATEGORY(lcLightSync, "app.light.sync", QtInfoMsg)

namespace {

constexpr int kLightSyncIntervalMs = 3000;
// Tickers due within this much of the one that wakes the timer tick with it, so that tickers of one period
// started apart by less share their wake-ups; each keeps its own period from its own due time.
constexpr qint64 kTickSlackMs = 1;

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

    m_clock.start();
    m_now = [this] { return m_clock.elapsed(); };
    m_tickTimer = new QTimer(this);
    m_tickTimer->setSingleShot(true);
    m_tickTimer->setTimerType(Qt::PreciseTimer);
    connect(m_tickTimer, &QTimer::timeout, this, &lightDealMain::onTickTimer);

    m_syncTimer = new QTimer(this);
    connect(m_syncTimer, &QTimer::timeout, this, &lightDealMain::onSendLightSynchronize0x17Cmd);

    // The music chain: capture, analysis and bands; the bars are drawn into the engine's key states.
    m_rhythm = new MusicalRhythm(this);
    m_engine.setMusicalRhythm(m_rhythm);
    connect(m_rhythm, &MusicalRhythm::musicSwitched, this, &lightDealMain::clearLed_WaveFullColor_TabSaveUpdateAll);
    connect(m_rhythm, &MusicalRhythm::bandsChanged, this, [this] {
        playDueSteps();
        m_engine.drawMusicBars();
    });
}

lightDealMain::~lightDealMain()
{
    m_tickTimer->stop();
    if (m_keyView)
        m_keyView->removeEventFilter(this);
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
    QWidget *view = nullptr;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            m_view->keys[row][column] = keyButtons[row][column];
            if (!view && keyButtons[row][column])
                view = keyButtons[row][column]->parentWidget();
        }
    }
    watchKeyView(view);
}

void lightDealMain::clearKeyButtons()
{
    for (auto &row : m_view->keys) {
        for (auto &key : row)
            key.clear();
    }
    watchKeyView(nullptr);
}

void lightDealMain::watchKeyView(QWidget *view)
{
    if (m_keyView == view)
        return;
    if (m_keyView) {
        m_keyView->removeEventFilter(this);
        disconnect(m_keyView, &QObject::destroyed, this, &lightDealMain::onKeyViewGone);
    }
    m_keyView = view;
    if (view) {
        view->installEventFilter(this);
        // A view deleted with its page is no longer shown.
        connect(view, &QObject::destroyed, this, &lightDealMain::onKeyViewGone);
    }
    m_viewShown = view && view->isVisible();
    watchWindow();
    reschedule();
}

void lightDealMain::onKeyViewGone()
{
    m_viewShown = false;
    reschedule();
}

void lightDealMain::watchWindow()
{
    // The native window exists once the top-level widget was first shown.
    QWindow *window = m_keyView ? m_keyView->window()->windowHandle() : nullptr;
    if (m_window == window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (window)
        window->installEventFilter(this);
}

bool lightDealMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_keyView && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        // A minimised window hides its widgets without clearing their visible flag.
        m_viewShown = event->type() == QEvent::Show && m_keyView->isVisible();
        watchWindow();
        reschedule();
    } else if (watched == m_window && event->type() == QEvent::Expose) {
        // The window already knows whether it is exposed: an unmapped one is not.
        reschedule();
    }
    return QObject::eventFilter(watched, event);
}

void lightDealMain::setHidInterface(MainHidInterFace *hidInterface)
{
    m_hidInterface = hidInterface;
}

void lightDealMain::setLightShowUI(bool show)
{
    m_engine.setShowUI(show);
    m_showUI = show;
    reschedule();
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
    playDueSteps();
    m_engine.setKeyLightConfig(config);
    m_keyTicker.period = m_engine.keyTickPeriod();
    m_previewTicker.started = true;
    startKeyAndSideTickers();
}

void lightDealMain::updateKeyLightConfig(colorInfoData config)
{
    playDueSteps();
    m_engine.updateKeyLightConfig(config);
    m_keyTicker.period = m_engine.keyTickPeriod();
}

void lightDealMain::setSideLightConfig(colorInfoData config)
{
    playDueSteps();
    m_engine.setSideLightConfig(config);
    m_sideTicker.period = m_engine.sideTickPeriod();
}

void lightDealMain::updateSideLightConfig(colorInfoData config)
{
    playDueSteps();
    m_engine.updateSideLightConfig(config);
    m_sideTicker.period = m_engine.sideTickPeriod();
}

void lightDealMain::applyCustomLightFromKeys()
{
    playDueSteps();
    m_engine.applyCustomLightFromKeys();
}

void lightDealMain::setCustomLightKeys(QList<keyboardButCustom *> keys)
{
    playDueSteps();
    std::vector<vuq::LightEngine::CustomCell> cells;
    for (const keyboardButCustom *key : keys) {
        if (key)
            cells.push_back({ key->getRowIndex(), key->getColumnIndex(), key->getLightColor() });
    }
    m_engine.setCustomLightKeys(cells);
}

void lightDealMain::triggerKeyEffect(int row, int column)
{
    playDueSteps();
    m_engine.triggerKeyEffect(row, column);
}

void lightDealMain::clearLed_WaveFullColor_TabSaveUpdateAll()
{
    playDueSteps();
    m_engine.clearKeyColors();
    qCDebug(lcLight) << "--------------------------------------- ************ "
                        "lightDealMain::clearLed_WaveFullColor_TabSaveUpdateAll [End] ************ "
                        "---------------------------------------";
}

void lightDealMain::startKeyAndSideTickers()
{
    m_engine.setKeyRunning(true);
    m_engine.setSideRunning(true);
    m_keyTicker.started = m_sideTicker.started = true;
    reschedule();
}

void lightDealMain::setSendThreadRunning(bool on)
{
    m_sendTicker.started = on;
    reschedule();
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
    m_engine.setKeyRunning(false);
    m_engine.setSideRunning(false);
    m_keyTicker.started = m_sideTicker.started = m_previewTicker.started = m_sendTicker.started = false;
    reschedule();
}

void lightDealMain::setTickersHeld(bool held)
{
    m_tickersHeld = held;
    reschedule();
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

bool lightDealMain::isPreviewShown() const
{
    return m_showUI && m_viewShown && (!m_window || m_window->isExposed());
}

bool lightDealMain::frameUsed() const
{
    return m_sendTicker.started || isPreviewShown();
}

bool lightDealMain::ticks(const Ticker &ticker) const
{
    if (!ticker.started)
        return false;
    if (&ticker == &m_previewTicker)
        return isPreviewShown();
    if (&ticker == &m_sendTicker)
        return true;
    return frameUsed();
}

bool lightDealMain::isKeyTickerRunning() const
{
    return ticks(m_keyTicker);
}

bool lightDealMain::isSideTickerRunning() const
{
    return ticks(m_sideTicker);
}

bool lightDealMain::isPreviewTickerRunning() const
{
    return ticks(m_previewTicker);
}

bool lightDealMain::isSendTickerRunning() const
{
    return ticks(m_sendTicker);
}

bool lightDealMain::isTickTimerActive() const
{
    return m_tickTimer->isActive();
}

void lightDealMain::reschedule()
{
    reschedule(clockMs());
}

void lightDealMain::reschedule(qint64 now)
{
    playDueSteps(now); // steps due while a ticker still ticked are played before it stops
    for (Ticker *ticker : { &m_keyTicker, &m_sideTicker, &m_previewTicker, &m_sendTicker }) {
        if (!ticks(*ticker))
            ticker->due = -1;
        else if (ticker->due < 0)
            ticker->due = now + ticker->period; // starts one period from now, as a ticker thread did
    }
    // The preview and the frames have one period: the one that starts later takes the other's beat, so that
    // one wake-up serves both.
    if (m_previewTicker.due >= 0 && m_sendTicker.due >= 0 && m_previewTicker.due != m_sendTicker.due)
        m_previewTicker.due = m_sendTicker.due = std::min(m_previewTicker.due, m_sendTicker.due);
    qint64 next = -1;
    for (const Ticker *ticker : { &m_previewTicker, &m_sendTicker }) {
        if (ticker->due >= 0)
            next = next < 0 ? ticker->due : std::min(next, ticker->due);
    }
    if (next < 0 || m_tickersHeld) {
        m_tickTimer->stop();
        return;
    }
    m_tickTimer->start(static_cast<int>(std::max<qint64>(0, next - now)));
}

void lightDealMain::setClock(std::function<qint64()> now)
{
    m_now = std::move(now);
}

void lightDealMain::playDueSteps()
{
    playDueSteps(clockMs());
}

void lightDealMain::playDueSteps(qint64 now)
{
    if (m_tickersHeld)
        return;
    // A GUI thread held up for longer than a frame skips the steps it missed instead of playing a burst of them.
    const qint64 oldest = now - kSendPeriodMs - kTickSlackMs;
    const auto play = [now, oldest](Ticker &ticker, const auto &step) {
        if (ticker.due < 0)
            return;
        if (ticker.due < oldest)
            ticker.due += (oldest - ticker.due + ticker.period - 1) / ticker.period * ticker.period;
        for (; ticker.due <= now + kTickSlackMs; ticker.due += ticker.period)
            step();
    };
    play(m_keyTicker, [this] { onDviceUpdateAllKeyColor(); });
    play(m_sideTicker, [this] { onDviceUpdateAllSideLightColor(); });
}

void lightDealMain::onTickTimer()
{
    const qint64 now = clockMs();
    playDueSteps(now);
    const auto due = [now](Ticker &ticker) {
        if (ticker.due < 0 || ticker.due > now + kTickSlackMs)
            return false;
        ticker.due += ticker.period;
        if (ticker.due <= now) // late by more than a period: no burst of ticks to catch up
            ticker.due = now + ticker.period;
        return true;
    };
    if (due(m_previewTicker)) {
        onDviceUpdateAllKeyColorUI();
        onDviceUpdateAllSideLightColorUI();
    }
    if (due(m_sendTicker))
        onDviceUpdateAllKeyColorSendKeyboardHid();
    reschedule(now);
}

int lightDealMain::keyTickPeriod() const
{
    return m_keyTicker.period;
}

int lightDealMain::sideTickPeriod() const
{
    return m_sideTicker.period;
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
