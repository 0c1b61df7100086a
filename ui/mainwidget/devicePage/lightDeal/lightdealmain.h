// The keyboard lighting engine of the device page: steps the effect on its ticks, paints the on-screen keys
// and side LEDs and streams colour frames to the keyboard while light synchronisation is on.
#pragma once

#include "data/colorinfodata.h"
#include "hid/keyeffecttarget.h"
#include "light/lightbeat.h"
#include "light/lightengine.h"
#include "light/lightlevels.h"

#include <QByteArray>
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

// Lives on the GUI thread. Four tickers run at their own periods on the lighting's one beat (vuq::LightBeat,
// shared with the mouse): the key area, the side strip, the preview and the frame sender. A ticker ticks only
// while its output is used: the preview while the key widgets are on screen (their view shown, their window shown
// and exposed, the preview not switched off), the key and side steps while the preview is shown or the sender runs
// (light synchronisation on). Only the preview and the sender wake the GUI thread; the key and side steps due by
// then are played just before their colours are read, and before any change reaches the effects. A ticker that
// stops keeps its effect's state, so it goes on where it was when it is used again. The effects themselves work on the
// widget-free vuq::LightEngine; this class applies its colours to the widgets it is handed and writes its frames to the
// device's transport.
class lightDealMain : public QObject, public vuq::KeyEffectTarget
{
    Q_OBJECT
public:
    static constexpr int kRows = vuq::LightEngine::kRows;
    static constexpr int kColumns = vuq::LightEngine::kColumns;
    static constexpr int kPreviewPeriodMs = vuq::lightLevels::kPreviewPeriodMs;
    static constexpr int kSendPeriodMs = vuq::lightLevels::kFramePeriodMs;

    // Without a beat, the engine makes its own; a given beat is not owned and may go first.
    explicit lightDealMain(QObject *parent = nullptr, vuq::LightBeat *beat = nullptr);
    // Takes the tickers off the beat.
    ~lightDealMain() override;
    // The beat the tickers run on, for the mouse to share.
    vuq::LightBeat *beat() const { return m_beat; }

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
    // Both act on the beat this engine owns, which the mouse lighting shares: holding or re-clocking it holds or
    // re-clocks the mouse's tickers too.
    // While held, the beat does not run; stepTicks then plays the ticks of the tickers that tick now, in
    // order (key, side, preview, sender), exactly as the beat would run them.
    void setTickersHeld(bool held);
    void stepTicks(int keyTicks, int sideTicks = 0, int senderTicks = 0, int previewTicks = 0);
    // The clock the beat's tickers are due by, in ms; by default a steady clock started with the beat.
    void setClock(std::function<qint64()> now);
    // Whether a ticker ticks now: started, and its output used.
    bool isKeyTickerRunning() const;
    bool isSideTickerRunning() const;
    bool isPreviewTickerRunning() const;
    bool isSendTickerRunning() const;
    // Whether the key widgets are on screen.
    bool isPreviewShown() const;
    // The beat's timer: active while any waking ticker ticks.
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

    void startKeyAndSideTickers();
    void writeLightPacket(const unsigned char *packet);
    void watchKeyView(QWidget *view);
    void watchWindow();
    void onKeyViewGone();
    bool frameUsed() const;
    // After any change of what is started or used (the beat plays the due steps first).
    void reschedule();
    void playDueSteps();
    void setPeriod(int ticker, int period);

    vuq::LightEngine m_engine;
    WidgetView *m_view = nullptr;
    QPointer<MainHidInterFace> m_hidInterface;
    QTimer *m_syncTimer = nullptr;
    MusicalRhythm *m_rhythm = nullptr;
    bool m_lightSync = false;
    bool m_showUI = true;
    bool m_viewShown = false;
    QPointer<QWidget> m_keyView; // the key widgets' parent, watched for show and hide
    QPointer<QWindow> m_window; // its window, watched for exposure

    QPointer<vuq::LightBeat> m_beat;
    // The tickers' ids on the beat and whether each was started.
    int m_keyTicker = -1;
    int m_sideTicker = -1;
    int m_previewTicker = -1;
    int m_sendTicker = -1;
    bool m_keyStarted = false;
    bool m_sideStarted = false;
    bool m_previewStarted = false;
    bool m_sendStarted = false;
};
