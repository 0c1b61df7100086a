// The mouse lighting engine's timers, markers and device writes around the widget-free vuq::MouseLightEngine.
#include "ui/mainwidget/devicePage/mouse/mouselightdealmain.h"

#include "base/logging.h"
#include "hid/colourframe.h"
#include "hid/mainhidinterface.h"
#include "light/lightbeat.h"
#include "light/mouselightview.h"
#include "ui/mainwidget/devicePage/mouse/mouselightbuttoncustom.h"

#include <QEvent>
#include <QTimer>

#include <vector>

// The page's markers, held through guarded pointers and painted only while the mouse is shown.
class mouseLightDealMain::MarkerView : public vuq::MouseLightView
{
public:
    // A hidden page, an index outside the list, or a marker whose widget has been deleted (its
    // QPointer is null) is skipped without a repaint.
    void setMarkerColour(int marker, const QColor &colour) override
    {
        if (!shown || marker < 0 || marker >= markers.size())
            return;
        if (mouseLightButtonCustom *button = markers.at(marker))
            button->setLightColor(colour);
    }

    // Guarded pointers turn null when a marker widget is destroyed, so the engine's marker numbers
    // stay valid while the widget is gone.
    QList<QPointer<mouseLightButtonCustom>> markers;
    bool shown = true;
};

// Without an outside beat an own LightBeat is made as a child, so it is freed together with this
// object.
mouseLightDealMain::mouseLightDealMain(QObject *parent, vuq::LightBeat *beat)
    : QObject(parent)
    , m_view(std::make_unique<MarkerView>())
    , m_beat(beat ? beat : new vuq::LightBeat(this))
{
    m_engine.setView(m_view.get());

    using Beat = vuq::LightBeat;
    // running(ticker) builds the predicate the beat asks before it plays a step of that ticker.
    const auto running = [this](Ticker ticker) { return [this, ticker] { return isTickerRunning(ticker); }; };
    // The zone tickers start at kStartTickPeriodMs; updateTickers replaces each period with the
    // engine's period for that zone.
    m_tickers[AroundTicker] = m_beat->addTicker(Beat::Step, vuq::lightLevels::kStartTickPeriodMs, running(AroundTicker),
        [this] { onDviceUpdateMouseAroundColor(); });
    m_tickers[ScrollTicker] = m_beat->addTicker(Beat::Step, vuq::lightLevels::kStartTickPeriodMs, running(ScrollTicker),
        [this] { onDviceUpdateMouseScrollColor(); });
    m_tickers[LogoTicker] = m_beat->addTicker(Beat::Step, vuq::lightLevels::kStartTickPeriodMs, running(LogoTicker),
        [this] { onDviceUpdateMouseLogoColor(); });
    // The scroll and logo zones have nothing to preview of their own; the ring's preview shows them.
    m_tickers[PreviewTicker] = m_beat->addTicker(Beat::Wakes, kPreviewPeriodMs, running(PreviewTicker), [this] {
        onDviceUpdateMouseAllColorUIAround();
        onDviceUpdateMouseAllColorUIScroll();
        onDviceUpdateMouseAllColorUILogo();
    });
    m_tickers[SenderTicker] = m_beat->addTicker(Beat::Wakes, kSenderPeriodMs, running(SenderTicker),
        [this] { onDviceUpdateAllMouseKeyColorSendKeyboardHid(); });

    // While sync is on, this timer repeats the sync command every kLightSyncIntervalMs.
    m_syncTimer = new QTimer(this);
    m_syncTimer->setInterval(kLightSyncIntervalMs);
    connect(m_syncTimer, &QTimer::timeout, this, &mouseLightDealMain::onSendLightSynchronize0x17Cmd);
}

mouseLightDealMain::~mouseLightDealMain()
{
    // The beat may outlive this object, and each ticker's callbacks capture this, so every ticker
    // is removed first.
    if (m_beat) {
        for (int ticker : m_tickers)
            m_beat->removeTicker(ticker);
    }
    // The engine is cut from the view, so it keeps no pointer to the marker view once that view is
    // freed.
    m_engine.setView(nullptr);
}

void mouseLightDealMain::setHidInterface(MainHidInterFace *hid)
{
    m_hid = hid;
}

void mouseLightDealMain::setLightButtonList(QList<mouseLightButtonCustom *> buttons)
{
    // At most kLeds markers are kept, in list order; a null button counts as an empty slot (valid
    // status 0), so marker numbers still match list positions.
    m_view->markers.clear();
    std::vector<int> valid;
    for (mouseLightButtonCustom *button : qAsConst(buttons)) {
        if (m_view->markers.size() == vuq::MouseLightEngine::kLeds)
            break;
        m_view->markers.append(button);
        valid.push_back(button ? button->getValidStatus() : 0);
    }
    if (buttons.size() > vuq::MouseLightEngine::kLeds)
        qCWarning(lcLight) << buttons.size() << "mouse LED markers; those past" << vuq::MouseLightEngine::kLeds
                           << "are ignored";
    m_engine.setMarkers(valid);

    // The page is the parent of the first marker still alive; its show and hide events decide
    // whether the preview ticks.
    QWidget *page = nullptr;
    for (const QPointer<mouseLightButtonCustom> &marker : qAsConst(m_view->markers)) {
        if (marker) {
            page = marker->parentWidget();
            break;
        }
    }
    if (m_markerPage != page) {
        if (m_markerPage) {
            m_markerPage->removeEventFilter(this);
            // The old page's destroyed connection is dropped, so its handler cannot fire for a
            // page this object no longer watches.
            disconnect(m_markerPage, &QObject::destroyed, this, nullptr);
        }
        m_markerPage = page;
        if (page) {
            page->installEventFilter(this);
            // When the page is destroyed the tickers are re-checked, and the preview stops once
            // the page is gone.
            connect(page, &QObject::destroyed, this, [this] { updateTickers(); });
        }
    }
    // Runs even when the page is unchanged, because the markers' valid states may have changed.
    updateTickers();
}

bool mouseLightDealMain::eventFilter(QObject *watched, QEvent *event)
{
    // Looked at once the event is through, when the page's visibility is settled.
    if (watched == m_markerPage && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        QMetaObject::invokeMethod(this, &mouseLightDealMain::updateTickers, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void mouseLightDealMain::setSpeedAndBrightnessMaxNum(
    int aroundSpeed, int aroundBrightness, int scrollSpeed, int scrollBrightness, int logoSpeed, int logoBrightness)
{
    // Steps that are already due are played under the old settings before the engine changes, here
    // and in each setter below.
    playDueSteps();
    m_engine.setSpeedAndBrightnessMaxNum(
        aroundSpeed, aroundBrightness, scrollSpeed, scrollBrightness, logoSpeed, logoBrightness);
}

void mouseLightDealMain::setMouseShowUI(bool show)
{
    // While hidden, the markers are not painted and the preview ticker stops.
    m_view->shown = show;
    updateTickers();
}

void mouseLightDealMain::setAroundLightConfig(colorInfoData config)
{
    playDueSteps();
    m_engine.setZoneConfig(vuq::MouseZoneAround, config);
    // Unlike the scroll and logo setters, setting the ring's config restarts every zone and the
    // preview.
    startAllThreads();
}

void mouseLightDealMain::setScrollLightConfig(colorInfoData config)
{
    playDueSteps();
    m_engine.setZoneConfig(vuq::MouseZoneScroll, config);
    updateTickers();
}

void mouseLightDealMain::setLogoLightConfig(colorInfoData config)
{
    playDueSteps();
    m_engine.setZoneConfig(vuq::MouseZoneLogo, config);
    updateTickers();
}

void mouseLightDealMain::updateAroundLightConfig(colorInfoData config)
{
    playDueSteps();
    m_engine.updateZoneConfig(vuq::MouseZoneAround, config);
    updateTickers();
}

void mouseLightDealMain::updateScrollLightConfig(colorInfoData config)
{
    playDueSteps();
    m_engine.updateZoneConfig(vuq::MouseZoneScroll, config);
    updateTickers();
}

void mouseLightDealMain::updateLogoLightConfig(colorInfoData config)
{
    playDueSteps();
    m_engine.updateZoneConfig(vuq::MouseZoneLogo, config);
    updateTickers();
}

void mouseLightDealMain::setDpiColorList(QList<QColor> colours, int currentStage)
{
    playDueSteps();
    m_engine.setDpiColorList(colours, currentStage);
}

void mouseLightDealMain::setScrollLinkStatus(bool linked)
{
    playDueSteps();
    m_engine.setScrollLinked(linked);
}

void mouseLightDealMain::setLogoLinkStatus(bool linked)
{
    playDueSteps();
    m_engine.setLogoLinked(linked);
}

void mouseLightDealMain::clearAllLedColor()
{
    playDueSteps();
    m_engine.clearAllLedColor();
}

void mouseLightDealMain::setLightSynchronize(bool on)
{
    if (on) {
        m_lightSync = true;
        // The sync command goes out at once; the timer that repeats it waits while the beat is
        // held, and setTickersHeld starts it on release.
        onSendLightSynchronize0x17Cmd();
        if (!m_beat || !m_beat->isHeld())
            m_syncTimer->start();
    } else {
        // The timer stops first, then one command with sync off is sent after the flag is cleared.
        m_syncTimer->stop();
        m_lightSync = false;
        onSendLightSynchronize0x17Cmd();
    }
    updateTickers();
}

void mouseLightDealMain::setSendThreadRunning(bool on)
{
    m_sendRun = on;
    updateTickers();
}

void mouseLightDealMain::startAllThreads()
{
    for (int zone = 0; zone < vuq::kMouseZones; ++zone)
        m_engine.setZoneRunning(static_cast<vuq::MouseLightZone>(zone), true);
    m_previewRun = true;
    updateTickers();
}

void mouseLightDealMain::stopAllThreads()
{
    for (int zone = 0; zone < vuq::kMouseZones; ++zone)
        m_engine.setZoneRunning(static_cast<vuq::MouseLightZone>(zone), false);
    m_previewRun = false;
    // Stopping also clears the send flag; startAllThreads does not set it again, so sending needs
    // setSendThreadRunning(true).
    m_sendRun = false;
    updateTickers();
}

void mouseLightDealMain::triggerSpeedRespond()
{
    playDueSteps();
    m_engine.triggerSpeedRespond();
}

void mouseLightDealMain::stepDpiColorIndex()
{
    playDueSteps();
    m_engine.stepDpiColorIndex();
}

bool mouseLightDealMain::isPreviewShown() const
{
    // The preview counts as shown only while the flag is set and the page exists and is visible.
    return m_view->shown && m_markerPage && m_markerPage->isVisible();
}

bool mouseLightDealMain::isTickerRunning(Ticker ticker) const
{
    // Writing to the device needs both the send flag and light sync on.
    const bool sending = m_sendRun && m_lightSync;
    switch (ticker) {
    case AroundTicker:
    case ScrollTicker:
    case LogoTicker:
        // A zone steps only while someone looks at its colours.
        return m_engine.isZoneRunning(static_cast<vuq::MouseLightZone>(ticker))
            && ((m_previewRun && isPreviewShown()) || sending);
    case PreviewTicker:
        return m_previewRun && isPreviewShown();
    case SenderTicker:
        return sending;
    case TickerCount:
        break;
    }
    return false;
}

int mouseLightDealMain::tickerPeriod(Ticker ticker) const
{
    // Gives 0 for a ticker out of range or when there is no beat.
    if (ticker < 0 || ticker >= TickerCount || !m_beat)
        return 0;
    return m_beat->period(m_tickers[ticker]);
}

void mouseLightDealMain::updateTickers()
{
    if (!m_beat)
        return;
    // Steps due at the old periods are played first; a zone whose period changed starts its new one now.
    m_beat->playDueSteps();
    for (int zone = 0; zone < vuq::kMouseZones; ++zone)
        m_beat->setPeriod(m_tickers[zone], m_engine.tickPeriod(static_cast<vuq::MouseLightZone>(zone)), true);
    // Called once the periods are set, so the beat plans from the new periods and running states.
    m_beat->reschedule();
}

void mouseLightDealMain::playDueSteps()
{
    if (m_beat)
        m_beat->playDueSteps();
}

void mouseLightDealMain::setTickersHeld(bool held)
{
    // While held, the sync timer and the beat both pause; on release the timer restarts only if
    // sync is still on.
    if (held)
        m_syncTimer->stop();
    else if (m_lightSync && !m_syncTimer->isActive())
        m_syncTimer->start();
    if (m_beat)
        m_beat->setHeld(held);
}

// Plays the given counts by hand and stops each loop as soon as its ticker stops running; the
// sender goes last, so for example stepTicks(3, 0, 0, 1, 0) steps the ring three times and then
// sends those colours once.
void mouseLightDealMain::stepTicks(int aroundTicks, int scrollTicks, int logoTicks, int senderTicks, int previewTicks)
{
    for (int i = 0; i < aroundTicks && isTickerRunning(AroundTicker); ++i)
        onDviceUpdateMouseAroundColor();
    for (int i = 0; i < scrollTicks && isTickerRunning(ScrollTicker); ++i)
        onDviceUpdateMouseScrollColor();
    for (int i = 0; i < logoTicks && isTickerRunning(LogoTicker); ++i)
        onDviceUpdateMouseLogoColor();
    for (int i = 0; i < previewTicks && isTickerRunning(PreviewTicker); ++i) {
        onDviceUpdateMouseAllColorUIAround();
        onDviceUpdateMouseAllColorUIScroll();
        onDviceUpdateMouseAllColorUILogo();
    }
    for (int i = 0; i < senderTicks && isTickerRunning(SenderTicker); ++i)
        onDviceUpdateAllMouseKeyColorSendKeyboardHid();
}

int mouseLightDealMain::lightSyncInterval() const
{
    // 0 means light sync is off.
    return m_lightSync ? kLightSyncIntervalMs : 0;
}

void mouseLightDealMain::onDviceUpdateMouseAllColorUIAround()
{
    // One preview call paints all zones, which is why the scroll and logo preview handlers are
    // empty.
    m_engine.preview();
}

void mouseLightDealMain::onDviceUpdateMouseAllColorUIScroll() { }

void mouseLightDealMain::onDviceUpdateMouseAllColorUILogo() { }

void mouseLightDealMain::onDviceUpdateMouseAroundColor()
{
    m_engine.stepZone(vuq::MouseZoneAround);
}

void mouseLightDealMain::onDviceUpdateMouseScrollColor()
{
    m_engine.stepZone(vuq::MouseZoneScroll);
}

void mouseLightDealMain::onDviceUpdateMouseLogoColor()
{
    m_engine.stepZone(vuq::MouseZoneLogo);
}

void mouseLightDealMain::onDviceUpdateAllMouseKeyColorSendKeyboardHid()
{
    const vuq::Report report = m_engine.colourReport();
    // Without a device interface nothing is written; a failed write is only logged, and the next
    // sender tick tries again with fresh colours.
    if (m_hid && m_hid->writeLightData(report.data()) < 0)
        qCDebug(lcLight) << "USB serial port [Write mouse Color] Failed ...";
}

void mouseLightDealMain::onSendLightSynchronize0x17Cmd()
{
    if (!m_hid)
        return;
    // Only the switch to off is logged here.
    if (!m_lightSync)
        qCDebug(lcLight) << "------------------------------ *** [ Into Mouse Light Synchronous 0x17 buf[6]=0x00 ] *** "
                            "------------------------------";
    // The report carries the current sync flag, so the same call turns sync on or off.
    const vuq::Report report = vuq::buildLightSyncReport(m_lightSync);
    if (m_hid->writeCmdData(report.data(), vuq::kReportSize) < 0)
        qCDebug(lcLight) << "USB serial port [ Into Light Synchronous ] Failed ...";
}
