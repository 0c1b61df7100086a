// The mouse lighting engine of the device page: steps the three zones on their own periods, paints the LED
// markers of the mouse lighting page and streams colour reports to the mouse while light synchronisation is on.
#pragma once

#include "data/colorinfodata.h"
#include "hid/mouseeffecttarget.h"
#include "light/lightbeat.h"
#include "light/lightlevels.h"
#include "light/mouselightengine.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>

class MainHidInterFace;
class QTimer;
class mouseLightButtonCustom;

// Lives on the GUI thread. Five tickers on the lighting's one beat (vuq::LightBeat, shared with the keyboard)
// step it: the three zones (8 to 28 ms by their speed, 15 ms before their first setting), the marker preview
// (30 ms) and the report sender (30 ms). A ticker ticks only while its output is used: the preview while the
// mouse is shown and its markers' page is visible, the sender while light synchronisation is on, a zone while
// either of them runs. Only the preview and the sender wake the GUI thread, on the keyboard's wake-ups when both
// run; the zone steps due by then are played just before the colours are read, and before any change reaches
// the effects, so each step sees what it saw with a timer of its own.
class mouseLightDealMain : public QObject, public vuq::MouseEffectTarget
{
    Q_OBJECT
public:
    enum Ticker { AroundTicker, ScrollTicker, LogoTicker, PreviewTicker, SenderTicker, TickerCount };
    static constexpr int kPreviewPeriodMs = vuq::lightLevels::kPreviewPeriodMs;
    static constexpr int kSenderPeriodMs = vuq::lightLevels::kFramePeriodMs;
    static constexpr int kLightSyncIntervalMs = vuq::lightLevels::kLightSyncIntervalMs;

    // Without a beat, the engine makes its own; a given beat is not owned and may go first.
    explicit mouseLightDealMain(QObject *parent = nullptr, vuq::LightBeat *beat = nullptr);
    ~mouseLightDealMain() override;

    // ---- device data ----
    // Not owned; null stops every write. A link that goes away is forgotten.
    void setHidInterface(MainHidInterFace *hid);
    // The page's markers in layout order (held guarded; a deleted marker is skipped); more than 18 are ignored.
    // The preview runs while the markers' page is visible.
    void setLightButtonList(QList<mouseLightButtonCustom *> buttons);
    void setSpeedAndBrightnessMaxNum(int aroundSpeed, int aroundBrightness, int scrollSpeed, int scrollBrightness,
        int logoSpeed, int logoBrightness);
    // True while the device page shows the mouse: the markers are painted only then.
    void setMouseShowUI(bool show);

    // ---- zone settings ----
    // A new effect or new colours; the ring's setting starts all the zones.
    void setAroundLightConfig(colorInfoData config);
    void setScrollLightConfig(colorInfoData config);
    void setLogoLightConfig(colorInfoData config);
    // A live change while the user drags a slider or picks a colour; the running effect goes on.
    void updateAroundLightConfig(colorInfoData config);
    void updateScrollLightConfig(colorInfoData config);
    void updateLogoLightConfig(colorInfoData config);
    // The DPI stages' colours and the current stage (1-based).
    void setDpiColorList(QList<QColor> colours, int currentStage);
    void setScrollLinkStatus(bool linked);
    void setLogoLinkStatus(bool linked);
    // LEDs 1 to 18 become black; the scroll and logo colours stay.
    void clearAllLedColor();

    // ---- streaming ----
    // On: the 0x17 report on at once and every 3000 ms; off: the timer stops and one 0x17 off goes out.
    void setLightSynchronize(bool on);
    // Starts or stops the report sender; it sends only while light synchronisation is on.
    void setSendThreadRunning(bool on);
    // Stops the zones, the preview and the sender.
    void stopAllThreads();

    // ---- the mouse's buttons ----
    void triggerSpeedRespond() override;
    void stepDpiColorIndex() override;

    // ---- for tests ----
    // While held the beat does not run; stepTicks then plays the ticks of the tickers that would run, in the
    // order around, scroll, logo, preview, sender, exactly as the beat would.
    void setTickersHeld(bool held);
    void stepTicks(int aroundTicks, int scrollTicks = 0, int logoTicks = 0, int senderTicks = 0, int previewTicks = 0);
    bool isTickerRunning(Ticker ticker) const;
    int tickerPeriod(Ticker ticker) const;
    bool isLightSynchronizing() const { return m_lightSync; }
    // 3000 while light synchronisation is on, else 0.
    int lightSyncInterval() const;
    const vuq::MouseLightEngine &engine() const { return m_engine; }

public Q_SLOTS:
    void onDviceUpdateMouseAllColorUIAround();
    void onDviceUpdateMouseAllColorUIScroll();
    void onDviceUpdateMouseAllColorUILogo();
    void onDviceUpdateMouseAroundColor();
    void onDviceUpdateMouseScrollColor();
    void onDviceUpdateMouseLogoColor();
    void onDviceUpdateAllMouseKeyColorSendKeyboardHid();
    void onSendLightSynchronize0x17Cmd();

protected:
    // Follows the markers' page being shown and hidden.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class MarkerView;

    void startAllThreads();
    // After any change of what ticks or of a zone's period: the beat starts each ticker whose output is used
    // and stops the others.
    void updateTickers();
    // Plays the zone steps due by now, before a change reaches the effects.
    void playDueSteps();
    bool isPreviewShown() const;

    std::unique_ptr<MarkerView> m_view;
    vuq::MouseLightEngine m_engine;
    QPointer<MainHidInterFace> m_hid;
    QPointer<QWidget> m_markerPage;
    QPointer<vuq::LightBeat> m_beat;
    int m_tickers[TickerCount] = {}; // the tickers' ids on the beat
    QTimer *m_syncTimer = nullptr;
    bool m_previewRun = false;
    bool m_sendRun = false;
    bool m_lightSync = false;
};
