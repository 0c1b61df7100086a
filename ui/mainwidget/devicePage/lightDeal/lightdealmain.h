// The keyboard lighting engine of the device page: steps the effect on its ticks, paints the on-screen keys
// and side LEDs and streams colour frames to the keyboard while light synchronisation is on.
#pragma once

#include "data/colorinfodata.h"
#include "hid/keyeffecttarget.h"
#include "light/lightengine.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class MainHidInterFace;
class MusicalRhythm;
class QTimer;
class QWidget;
class QWindow;
class keyboardButCustom;
class sideLightButtonCustom;

// Lives on the GUI thread. Four tickers run at their own periods: the key area, the side strip, the preview and
// the frame sender. A ticker ticks only while its output is used: the preview while the key widgets are on
// screen (their view shown, their window shown and exposed, the preview not switched off), the key and side
// steps while the preview is shown or the sender runs (light synchronisation on). Only the preview and the
// sender wake the GUI thread, on one shared beat; the key and side steps due by then are played just before
// their colours are read, and before any change reaches the effects, so every step still sees what it saw when
// each ticker had its own wake-ups. A ticker that stops keeps its effect's state, so it goes on where it was when
// it is used again. The effects themselves work on the widget-free vuq::LightEngine; this class applies its
// colours to the widgets it is handed and writes its frames to the device's transport.
class lightDealMain : public QObject, public vuq::KeyEffectTarget
{
    Q_OBJECT
public:
    static constexpr int kRows = vuq::LightEngine::kRows;
    static constexpr int kColumns = vuq::LightEngine::kColumns;
    static constexpr int kPreviewPeriodMs = 30;
    static constexpr int kSendPeriodMs = 30;

    explicit lightDealMain(QObject *parent = nullptr);
    // Stops and joins the tickers.
    ~lightDealMain() override;

    // ---- device data (set when a device is opened or selected) ----
    void setHidName(QString hidName);
    void setKeyCount(int keyCount);
    // "M252" anywhere in the chip name (case-sensitive) changes the Ripple step.
    void setDeviceMcuName(QString nucName);
    void setSideLightExist(bool exist);
    // The view's side-LED widgets in strip order; more than 60 are cut to 60.
    void setSideLightButtonList(QList<sideLightButtonCustom *> buttons);
    // The keyboard view's 6 x 22 key widgets (keyboardPage::keyButtons). Held through guarded pointers, so a
    // view rebuilt after a device switch is never touched through a deleted widget.
    void setKeyButtons(keyboardButCustom *const (&keyButtons)[kRows][kColumns]);
    void clearKeyButtons();
    // Not owned; null stops every write.
    void setHidInterface(MainHidInterFace *hidInterface);
    void setLightShowUI(bool show);
    // The device's maximum speed and brightness levels of the key area and the side strip.
    void setSpeedAndBrightnessMaxNum(int keySpeedMax, int keyBrightnessMax, int sideSpeedMax, int sideBrightnessMax);

    // ---- music (the rhythm effect, 100) ----
    void initMusicalRhythm(int keyCount, int bandCount, double lowHz, double highHz);
    void setMusicalRhythmOn(bool on);

    // ---- lighting settings ----
    // A new key effect: prepares it and starts the key, side and preview tickers.
    void setKeyLightConfig(colorInfoData config);
    // A live edit of the running key effect (colour, brightness, speed, direction); nothing is re-prepared.
    void updateKeyLightConfig(colorInfoData config);
    void setSideLightConfig(colorInfoData config);
    void updateSideLightConfig(colorInfoData config);
    // Takes the colours now shown on the key widgets as the Custom picture and runs Custom (10).
    void applyCustomLightFromKeys();
    void setCustomLightKeys(QList<keyboardButCustom *> keys);
    // A key went down at (row, column) of the grid (Speed Respond: (0, 0), also on key up).
    void triggerKeyEffect(int row, int column) override;
    void clearLed_WaveFullColor_TabSaveUpdateAll();

    // ---- threads and streaming ----
    void setSendThreadRunning(bool on);
    // On: 0x17 on at once and every 3000 ms; off: one 0x17 off.
    void setLightSynchronize(bool on);
    void stopAllThreads();

    // ---- for tests and benchmarks ----
    // While held, the timer does not run; stepTicks then plays the ticks of the tickers that tick now, in
    // order (key, side, preview, sender), exactly as the timer would run them.
    void setTickersHeld(bool held);
    void stepTicks(int keyTicks, int sideTicks = 0, int senderTicks = 0, int previewTicks = 0);
    // The clock the tickers are due by, in ms; by default a steady clock started with the engine.
    void setClock(std::function<qint64()> now);
    // Whether a ticker ticks now: started, and its output used.
    bool isKeyTickerRunning() const;
    bool isSideTickerRunning() const;
    bool isPreviewTickerRunning() const;
    bool isSendTickerRunning() const;
    // Whether the key widgets are on screen.
    bool isPreviewShown() const;
    // The shared timer's state: active while any ticker ticks.
    bool isTickTimerActive() const;
    int keyTickPeriod() const;
    int sideTickPeriod() const;
    bool isLightSynchronizing() const { return m_lightSync; }
    int lightSyncInterval() const;
    vuq::LightEngine &engine() { return m_engine; }
    // The music chain of effect 100 (capture, analysis, bands and its device watch).
    MusicalRhythm *musicalRhythm() const { return m_rhythm; }
    const vuq::LightEngine &engine() const { return m_engine; }

public Q_SLOTS:
    void onDviceUpdateAllKeyColor();
    void onDviceUpdateAllSideLightColor();
    void onDviceUpdateAllKeyColorUI();
    void onDviceUpdateAllSideLightColorUI();
    void onDviceUpdateAllKeyColorSendKeyboardHid();
    void onSendLightSynchronize0x17Cmd();

protected:
    // Show and hide of the key widgets' parent, exposure of its window.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class WidgetView;

    // A ticker of the shared timer: its period and, while it ticks, when it is due next (ms of m_clock).
    struct Ticker
    {
        int period;
        bool started = false;
        qint64 due = -1; // -1 while it does not tick
    };

    void startKeyAndSideTickers();
    void writeLightPacket(const unsigned char *packet);
    void watchKeyView(QWidget *view);
    void watchWindow();
    void onKeyViewGone();
    bool frameUsed() const;
    bool ticks(const Ticker &ticker) const;
    // After any change of what is started or used: plays the due steps, sets the due times of tickers that start
    // or stop ticking and arms the timer for the preview's or the sender's next tick.
    void reschedule();
    void reschedule(qint64 now);
    // Plays the key and side steps due by now (by `now`), each at its own period.
    void playDueSteps();
    void playDueSteps(qint64 now);
    void onTickTimer();
    qint64 clockMs() const { return m_now(); }

    vuq::LightEngine m_engine;
    WidgetView *m_view = nullptr;
    QPointer<MainHidInterFace> m_hidInterface;
    QTimer *m_syncTimer = nullptr;
    MusicalRhythm *m_rhythm = nullptr;
    bool m_lightSync = false;
    bool m_tickersHeld = false;
    bool m_showUI = true;
    bool m_viewShown = false;
    QPointer<QWidget> m_keyView; // the key widgets' parent, watched for show and hide
    QPointer<QWindow> m_window; // its window, watched for exposure

    Ticker m_keyTicker { vuq::LightEngine::kStartTickPeriod };
    Ticker m_sideTicker { vuq::LightEngine::kStartTickPeriod };
    Ticker m_previewTicker { kPreviewPeriodMs };
    Ticker m_sendTicker { kSendPeriodMs };
    QTimer *m_tickTimer = nullptr;
    QElapsedTimer m_clock;
    std::function<qint64()> m_now;
};
