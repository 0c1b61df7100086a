// The keyboard lighting engine of the device page: runs the effect on its tickers, paints the on-screen keys
// and side LEDs and streams colour frames to the keyboard while light synchronisation is on.
#pragma once

#include "data/colorinfodata.h"
#include "hid/keyeffecttarget.h"
#include "light/lightengine.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class MainHidInterFace;
class MusicalRhythm;
class QTimer;
class keyboardButCustom;
class sideLightButtonCustom;
class updateLightMainThread;
class updateLightMainThreadSide;
class updateLightMainThreadUI;
class sendLightUpdataThread;

// Lives on the GUI thread; its four tickers only sleep and emit, and every step, preview and frame runs here.
// The effects themselves work on the widget-free vuq::LightEngine; this class applies its colours to the
// widgets it is handed and writes its frames to the device's transport.
class lightDealMain : public QObject, public vuq::KeyEffectTarget
{
    Q_OBJECT
public:
    static constexpr int kRows = vuq::LightEngine::kRows;
    static constexpr int kColumns = vuq::LightEngine::kColumns;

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
    // While held, starting a ticker only sets its run flag; stepTicks then plays the ticks of the tickers
    // whose run flag is set, in order (key, side, preview, sender), exactly as their slots would run them.
    void setTickersHeld(bool held);
    void stepTicks(int keyTicks, int sideTicks = 0, int senderTicks = 0, int previewTicks = 0);
    bool isKeyTickerRunning() const;
    bool isSideTickerRunning() const;
    bool isPreviewTickerRunning() const;
    bool isSendTickerRunning() const;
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

private:
    class WidgetView;

    void startKeyAndSideTickers();
    void writeLightPacket(const unsigned char *packet);

    vuq::LightEngine m_engine;
    WidgetView *m_view = nullptr;
    QPointer<MainHidInterFace> m_hidInterface;
    QTimer *m_syncTimer = nullptr;
    MusicalRhythm *m_rhythm = nullptr;
    bool m_lightSync = false;
    bool m_tickersHeld = false;
    // The run flags of the held tickers.
    bool m_keyHeldRunning = false;
    bool m_sideHeldRunning = false;
    bool m_previewHeldRunning = false;
    bool m_sendHeldRunning = false;

    updateLightMainThread *m_keyThread = nullptr;
    updateLightMainThreadSide *m_sideThread = nullptr;
    updateLightMainThreadUI *m_uiThread = nullptr;
    sendLightUpdataThread *m_sendThread = nullptr;
};
