// The lighting engine's ticks, widgets and device writes around the widget-free vuq::LightEngine.
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"

#include "base/logging.h"
#include "hid/colourframe.h"
#include "hid/mainhidinterface.h"
#include "light/lightbeat.h"
#include "light/lightview.h"
#include "light/musicalrhythm.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/sidelightbuttoncustom.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <vector>

// The light synchronisation report, every 3 s while it is on: shown only when asked for with
// QT_LOGGING_RULES="app.light.sync.debug=true".
Q_LOGGING_CATEGORY(lcLightSync, "app.light.sync", QtInfoMsg)

// The key and side-LED widgets, held through guarded pointers: a widget deleted with its view is skipped.
class lightDealMain::WidgetView : public vuq::LightView
{
public:
    // A null guarded pointer is skipped: this covers an empty grid cell and a widget deleted with
    // its view.
    void setKeyLight(int row, int column, const QColor &colour) override
    {
        if (keyboardButCustom *key = keys[row][column])
            key->setLightColor(colour);
    }
    // A missing key yields an invalid QColor, so callers can tell it apart from a real colour.
    QColor keyLight(int row, int column) const override
    {
        const keyboardButCustom *key = keys[row][column];
        return key ? key->getLightColor() : QColor();
    }
    // An index past the list or a cleared pointer is ignored, so a strip shorter than the engine's
    // LED count simply paints fewer LEDs.
    void setSideLight(int index, const QColor &colour) override
    {
        if (index < sides.size() && sides[index])
            sides[index]->setLightColor(colour);
    }

    // Filled by setKeyButtons and cleared by clearKeyButtons; the pointers turn null by themselves
    // when a widget is deleted.
    QPointer<keyboardButCustom> keys[kRows][kColumns];
    QList<QPointer<sideLightButtonCustom>> sides;
};

// A beat made here has this object as parent, so it dies with it; a given beat is held only
// through a QPointer.
lightDealMain::lightDealMain(QObject *parent, vuq::LightBeat *beat)
    : QObject(parent)
    , m_view(new WidgetView)
    , m_beat(beat ? beat : new vuq::LightBeat(this))
{
    // The view is set before any ticker is added, so the first tick already has widgets to paint.
    m_engine.setView(m_view);

    // In the order the beat plays them: the steps before the preview, the preview before the frame.
    using Beat = vuq::LightBeat;
    // Step tickers start at the engine's start period; setKeyLightConfig and setSideLightConfig
    // later replace it with the effect's own period. Each lambda pair is the ticker's run test and
    // its tick.
    m_keyTicker = m_beat->addTicker(
        Beat::Step, vuq::lightLevels::kStartTickPeriodMs, [this] { return isKeyTickerRunning(); },
        [this] { onDviceUpdateAllKeyColor(); });
    m_sideTicker = m_beat->addTicker(
        Beat::Step, vuq::lightLevels::kStartTickPeriodMs, [this] { return isSideTickerRunning(); },
        [this] { onDviceUpdateAllSideLightColor(); });
    // One preview tick paints the keys first, then the side strip.
    m_previewTicker = m_beat->addTicker(
        Beat::Wakes, kPreviewPeriodMs, [this] { return isPreviewTickerRunning(); },
        [this] {
            onDviceUpdateAllKeyColorUI();
            onDviceUpdateAllSideLightColorUI();
        });
    // The sender's tick writes a whole colour frame to the device.
    m_sendTicker = m_beat->addTicker(
        Beat::Wakes, kSendPeriodMs, [this] { return isSendTickerRunning(); },
        [this] { onDviceUpdateAllKeyColorSendKeyboardHid(); });

    // The timer only starts in setLightSynchronize; until then no 0x17 report is repeated.
    m_syncTimer = new QTimer(this);
    connect(m_syncTimer, &QTimer::timeout, this, &lightDealMain::onSendLightSynchronize0x17Cmd);

    // The music chain: capture, analysis and bands; the bars are drawn into the engine's key states.
    m_rhythm = new MusicalRhythm(this);
    m_engine.setMusicalRhythm(m_rhythm);
    // Switching the music source clears the key colours, so no bar from the old source stays lit.
    connect(m_rhythm, &MusicalRhythm::musicSwitched, this, &lightDealMain::clearLed_WaveFullColor_TabSaveUpdateAll);
    // Steps due so far are played before the bars are drawn, so a later step cannot overwrite the
    // fresh bars with an older state.
    connect(m_rhythm, &MusicalRhythm::bandsChanged, this, [this] {
        playDueSteps();
        m_engine.drawMusicBars();
    });
}

lightDealMain::~lightDealMain()
{
    // A given beat may already be gone; the QPointer is then null and no removal is tried.
    if (m_beat) {
        for (int ticker : { m_keyTicker, m_sideTicker, m_previewTicker, m_sendTicker })
            m_beat->removeTicker(ticker);
    }
    if (m_keyView)
        m_keyView->removeEventFilter(this);
    // The engine drops the view before it is deleted, so the engine never holds a dangling view.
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
    // With a 70-button list, only the first kSideLeds (60) are kept and a warning is logged.
    if (buttons.size() > vuq::LightEngine::kSideLeds) {
        qCWarning(lcLight) << "side strip of" << buttons.size() << "LEDs cut to" << vuq::LightEngine::kSideLeds;
        buttons = buttons.mid(0, vuq::LightEngine::kSideLeds);
    }
    m_view->sides.clear();
    std::vector<int> valid;
    for (sideLightButtonCustom *button : buttons) {
        m_view->sides.append(button);
        // A null entry keeps its place in the strip but counts as invalid (0), so later indices
        // stay aligned.
        valid.push_back(button ? button->getValidStatus() : 0);
    }
    m_engine.setSideLeds(valid);
}

// Only the parent of the first non-null key becomes the watched view. With an all-null grid the
// view is null, which marks the preview as not shown.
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
    // Dropping the view also drops the preview, since m_viewShown becomes false.
    watchKeyView(nullptr);
}

void lightDealMain::watchKeyView(QWidget *view)
{
    // Returning early for the same view keeps one event filter and one destroyed connection per
    // view.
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
    // Visibility is read when watching starts; after that, only Show and Hide events change it.
    m_viewShown = view && view->isVisible();
    watchWindow();
    reschedule();
}

// Runs on destroyed: the QPointer is already null, so only the shown flag and the beat's schedule
// need updating.
void lightDealMain::onKeyViewGone()
{
    m_viewShown = false;
    reschedule();
}

// This is called again on each Show event, because the native window may not exist yet when the
// view is first watched.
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
    // Show counts only if the widget is also visible; Hide always clears the flag.
    if (watched == m_keyView && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        // A minimised window hides its widgets without clearing their visible flag.
        m_viewShown = event->type() == QEvent::Show && m_keyView->isVisible();
        watchWindow();
        reschedule();
    } else if (watched == m_window && event->type() == QEvent::Expose) {
        // The window already knows whether it is exposed: an unmapped one is not.
        reschedule();
    }
    // The base call is returned, so the watched objects still get every event.
    return QObject::eventFilter(watched, event);
}

void lightDealMain::setHidInterface(MainHidInterFace *hidInterface)
{
    m_hidInterface = hidInterface;
}

void lightDealMain::setLightShowUI(bool show)
{
    // This is one of the three conditions of isPreviewShown; turning it off stops the preview
    // ticker and, unless the sender runs, the key and side steps too.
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
    // The engine's key count follows the rhythm's, and the rhythm receives the engine's current
    // hid name.
    m_engine.setKeyCount(keyCount);
    m_rhythm->initMusicalRhythm(keyCount, bandCount, lowHz, highHz, m_engine.hidName());
}

void lightDealMain::setMusicalRhythmOn(bool on)
{
    m_rhythm->setMusicalRhythmOn(on);
}

void lightDealMain::setKeyLightConfig(colorInfoData config)
{
    // Due steps run under the old effect before it is replaced; without this they would play under
    // the new effect's settings.
    playDueSteps();
    m_engine.setKeyLightConfig(config);
    setPeriod(m_keyTicker, m_engine.keyTickPeriod());
    // A new effect also starts the preview, while updateKeyLightConfig starts nothing and only
    // adapts the period.
    m_previewStarted = true;
    startKeyAndSideTickers();
}

void lightDealMain::updateKeyLightConfig(colorInfoData config)
{
    playDueSteps();
    m_engine.updateKeyLightConfig(config);
    setPeriod(m_keyTicker, m_engine.keyTickPeriod());
}

void lightDealMain::setSideLightConfig(colorInfoData config)
{
    playDueSteps();
    // The side config only retimes its ticker; the side ticker is started by setKeyLightConfig.
    m_engine.setSideLightConfig(config);
    setPeriod(m_sideTicker, m_engine.sideTickPeriod());
}

void lightDealMain::updateSideLightConfig(colorInfoData config)
{
    playDueSteps();
    m_engine.updateSideLightConfig(config);
    setPeriod(m_sideTicker, m_engine.sideTickPeriod());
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
        // Null keys are left out of the Custom cells.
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
    // Both steps count as started, but they tick only while frameUsed holds.
    m_keyStarted = m_sideStarted = true;
    reschedule();
}

void lightDealMain::setSendThreadRunning(bool on)
{
    m_sendStarted = on;
    reschedule();
}

// On sends one report at once, so the device does not wait 3 s for the first one.
void lightDealMain::setLightSynchronize(bool on)
{
    if (on) {
        m_lightSync = true;
        onSendLightSynchronize0x17Cmd();
        m_syncTimer->start(vuq::lightLevels::kLightSyncIntervalMs);
    } else {
        // The timer stops before the off report, so no on report can follow it.
        m_syncTimer->stop();
        m_lightSync = false;
        onSendLightSynchronize0x17Cmd();
    }
}

void lightDealMain::stopAllThreads()
{
    m_engine.setKeyRunning(false);
    m_engine.setSideRunning(false);
    // The preview and the sender are cleared too; only setKeyLightConfig and setSendThreadRunning
    // start them again.
    m_keyStarted = m_sideStarted = m_previewStarted = m_sendStarted = false;
    reschedule();
}

void lightDealMain::setTickersHeld(bool held)
{
    if (m_beat)
        m_beat->setHeld(held);
}

void lightDealMain::stepTicks(int keyTicks, int sideTicks, int senderTicks, int previewTicks)
{
    // Each loop stops as soon as its ticker stops ticking. For example, keyTicks = 5 with neither
    // preview nor sender in use plays no step.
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
    // A view whose window was never created counts as exposed.
    return m_showUI && m_viewShown && (!m_window || m_window->isExposed());
}

bool lightDealMain::frameUsed() const
{
    // The key and side steps feed either the on-screen preview or the device frame; with neither
    // in use they hold still.
    return m_sendStarted || isPreviewShown();
}

bool lightDealMain::isKeyTickerRunning() const
{
    return m_keyStarted && frameUsed();
}

bool lightDealMain::isSideTickerRunning() const
{
    return m_sideStarted && frameUsed();
}

bool lightDealMain::isPreviewTickerRunning() const
{
    return m_previewStarted && isPreviewShown();
}

bool lightDealMain::isSendTickerRunning() const
{
    return m_sendStarted;
}

bool lightDealMain::isTickTimerActive() const
{
    return m_beat && m_beat->isActive();
}

void lightDealMain::reschedule()
{
    if (m_beat)
        m_beat->reschedule();
}

void lightDealMain::playDueSteps()
{
    if (m_beat)
        m_beat->playDueSteps();
}

void lightDealMain::setPeriod(int ticker, int period)
{
    if (m_beat)
        m_beat->setPeriod(ticker, period);
}

void lightDealMain::setClock(std::function<qint64()> now)
{
    if (m_beat)
        m_beat->setClock(std::move(now));
}

int lightDealMain::keyTickPeriod() const
{
    return m_beat ? m_beat->period(m_keyTicker) : 0;
}

int lightDealMain::sideTickPeriod() const
{
    return m_beat ? m_beat->period(m_sideTicker) : 0;
}

int lightDealMain::lightSyncInterval() const
{
    // A stopped timer reports 0, which also means light synchronisation is off.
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
    // Each report of the frame is written in turn; a failed write is only logged, and the
    // following reports are still tried.
    for (const vuq::Report &packet : m_engine.colourFrame())
        writeLightPacket(packet.data());
}

void lightDealMain::writeLightPacket(const unsigned char *packet)
{
    // Without a transport, nothing is written and nothing is logged.
    if (m_hidInterface && m_hidInterface->writeLightData(packet, vuq::kReportSize) < 0)
        qCDebug(lcLight) << "USB serial port [Write keyboard Color] Failed ...";
}

void lightDealMain::onSendLightSynchronize0x17Cmd()
{
    if (!m_hidInterface)
        return;
    // The report carries the flag as it is now, so the caller sets m_lightSync before sending.
    const vuq::Report report = vuq::buildLightSyncReport(m_lightSync);
    if (m_hidInterface->writeCmdData(report.data(), vuq::kReportSize) < 0)
        qCDebug(lcLightSync) << "USB serial port [ Into Light Synchronous ] Failed ...";
    else
        qCDebug(lcLightSync)
            << "------------------------------ *** USB serial port [ Into Light Synchronous ] Successful ...";
}
