// The mouse lighting engine's timers, markers and device writes around the widget-free vuq::MouseLightEngine.
#include "ui/mainwidget/devicePage/mouse/mouselightdealmain.h"

#include "base/logging.h"
#include "hid/colourframe.h"
#include "hid/mainhidinterface.h"
#include "light/mouselightview.h"
#include "ui/mainwidget/devicePage/mouse/mouselightbuttoncustom.h"

#include <QEvent>
#include <QTimer>

#include <vector>

// The page's markers, held through guarded pointers and painted only while the mouse is shown.
class mouseLightDealMain::MarkerView : public vuq::MouseLightView
{
public:
    void setMarkerColour(int marker, const QColor &colour) override
    {
        if (!shown || marker < 0 || marker >= markers.size())
            return;
        if (mouseLightButtonCustom *button = markers.at(marker))
            button->setLightColor(colour);
    }

    QList<QPointer<mouseLightButtonCustom>> markers;
    bool shown = true;
};

mouseLightDealMain::mouseLightDealMain(QObject *parent)
    : QObject(parent)
    , m_view(std::make_unique<MarkerView>())
{
    m_engine.setView(m_view.get());

    using Slot = void (mouseLightDealMain::*)();
    const Slot tickSlots[TickerCount] = {
        &mouseLightDealMain::onDviceUpdateMouseAroundColor,
        &mouseLightDealMain::onDviceUpdateMouseScrollColor,
        &mouseLightDealMain::onDviceUpdateMouseLogoColor,
        &mouseLightDealMain::onDviceUpdateMouseAllColorUIAround,
        &mouseLightDealMain::onDviceUpdateAllMouseKeyColorSendKeyboardHid,
    };
    const int periods[TickerCount] = { vuq::MouseLightEngine::kStartTickPeriod, vuq::MouseLightEngine::kStartTickPeriod,
        vuq::MouseLightEngine::kStartTickPeriod, kPreviewPeriodMs, kSenderPeriodMs };
    for (int t = 0; t < TickerCount; ++t) {
        m_tickers[t] = new QTimer(this);
        m_tickers[t]->setTimerType(Qt::PreciseTimer);
        m_tickers[t]->setInterval(periods[t]);
        connect(m_tickers[t], &QTimer::timeout, this, tickSlots[t]);
    }
    // The scroll and logo zones have nothing to preview of their own; the ring's preview shows them.
    connect(m_tickers[PreviewTicker], &QTimer::timeout, this, &mouseLightDealMain::onDviceUpdateMouseAllColorUIScroll);
    connect(m_tickers[PreviewTicker], &QTimer::timeout, this, &mouseLightDealMain::onDviceUpdateMouseAllColorUILogo);

    m_syncTimer = new QTimer(this);
    m_syncTimer->setInterval(kLightSyncIntervalMs);
    connect(m_syncTimer, &QTimer::timeout, this, &mouseLightDealMain::onSendLightSynchronize0x17Cmd);
}

mouseLightDealMain::~mouseLightDealMain()
{
    // The timers are children and die with the engine; nothing paints after this line.
    m_engine.setView(nullptr);
}

void mouseLightDealMain::setHidInterface(MainHidInterFace *hid)
{
    m_hid = hid;
}

void mouseLightDealMain::setLightButtonList(QList<mouseLightButtonCustom *> buttons)
{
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
            disconnect(m_markerPage, &QObject::destroyed, this, nullptr);
        }
        m_markerPage = page;
        if (page) {
            page->installEventFilter(this);
            connect(page, &QObject::destroyed, this, [this] { updateTickers(); });
        }
    }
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
    m_engine.setSpeedAndBrightnessMaxNum(
        aroundSpeed, aroundBrightness, scrollSpeed, scrollBrightness, logoSpeed, logoBrightness);
}

void mouseLightDealMain::setMouseShowUI(bool show)
{
    m_view->shown = show;
    updateTickers();
}

void mouseLightDealMain::setAroundLightConfig(colorInfoData config)
{
    m_engine.setZoneConfig(vuq::MouseZoneAround, config);
    startAllThreads();
}

void mouseLightDealMain::setScrollLightConfig(colorInfoData config)
{
    m_engine.setZoneConfig(vuq::MouseZoneScroll, config);
    updateTickers();
}

void mouseLightDealMain::setLogoLightConfig(colorInfoData config)
{
    m_engine.setZoneConfig(vuq::MouseZoneLogo, config);
    updateTickers();
}

void mouseLightDealMain::updateAroundLightConfig(colorInfoData config)
{
    m_engine.updateZoneConfig(vuq::MouseZoneAround, config);
    updateTickers();
}

void mouseLightDealMain::updateScrollLightConfig(colorInfoData config)
{
    m_engine.updateZoneConfig(vuq::MouseZoneScroll, config);
    updateTickers();
}

void mouseLightDealMain::updateLogoLightConfig(colorInfoData config)
{
    m_engine.updateZoneConfig(vuq::MouseZoneLogo, config);
    updateTickers();
}

void mouseLightDealMain::setDpiColorList(QList<QColor> colours, int currentStage)
{
    m_engine.setDpiColorList(colours, currentStage);
}

void mouseLightDealMain::setScrollLinkStatus(bool linked)
{
    m_engine.setScrollLinked(linked);
}

void mouseLightDealMain::setLogoLinkStatus(bool linked)
{
    m_engine.setLogoLinked(linked);
}

void mouseLightDealMain::clearAllLedColor()
{
    m_engine.clearAllLedColor();
}

void mouseLightDealMain::setLightSynchronize(bool on)
{
    if (on) {
        m_lightSync = true;
        onSendLightSynchronize0x17Cmd();
        if (!m_tickersHeld)
            m_syncTimer->start();
    } else {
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
    m_sendRun = false;
    updateTickers();
}

void mouseLightDealMain::triggerSpeedRespond()
{
    m_engine.triggerSpeedRespond();
}

void mouseLightDealMain::stepDpiColorIndex()
{
    m_engine.stepDpiColorIndex();
}

bool mouseLightDealMain::isPreviewShown() const
{
    return m_view->shown && m_markerPage && m_markerPage->isVisible();
}

bool mouseLightDealMain::isTickerRunning(Ticker ticker) const
{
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
    if (ticker < 0 || ticker >= TickerCount)
        return 0;
    return m_tickers[ticker]->interval();
}

void mouseLightDealMain::updateTickers()
{
    for (int zone = 0; zone < vuq::kMouseZones; ++zone) {
        const int period = m_engine.tickPeriod(static_cast<vuq::MouseLightZone>(zone));
        if (m_tickers[zone]->interval() != period)
            m_tickers[zone]->setInterval(period);
    }
    for (int t = 0; t < TickerCount; ++t) {
        const bool run = !m_tickersHeld && isTickerRunning(static_cast<Ticker>(t));
        if (run && !m_tickers[t]->isActive())
            m_tickers[t]->start();
        else if (!run && m_tickers[t]->isActive())
            m_tickers[t]->stop();
    }
}

void mouseLightDealMain::setTickersHeld(bool held)
{
    m_tickersHeld = held;
    if (held)
        m_syncTimer->stop();
    else if (m_lightSync && !m_syncTimer->isActive())
        m_syncTimer->start();
    updateTickers();
}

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
    return m_lightSync ? kLightSyncIntervalMs : 0;
}

void mouseLightDealMain::onDviceUpdateMouseAllColorUIAround()
{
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
    if (m_frameBusy)
        return;
    m_frameBusy = true;
    const vuq::Report report = m_engine.colourReport();
    if (m_hid && m_hid->writeLightData(report.data()) < 0)
        qCDebug(lcLight) << "USB serial port [Write mouse Color] Failed ...";
    m_frameBusy = false;
}

void mouseLightDealMain::onSendLightSynchronize0x17Cmd()
{
    if (!m_hid)
        return;
    if (!m_lightSync)
        qCDebug(lcLight) << "------------------------------ *** [ Into Mouse Light Synchronous 0x17 buf[6]=0x00 ] *** "
                            "------------------------------";
    const vuq::Report report = vuq::buildLightSyncReport(m_lightSync);
    if (m_hid->writeCmdData(report.data(), vuq::kReportSize) < 0)
        qCDebug(lcLight) << "USB serial port [ Into Light Synchronous ] Failed ...";
}
