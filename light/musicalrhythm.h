// The "Musical Rhythm" key effect's logic: capture, buffering, spectrum to bands, and the bars on the key grid.
#pragma once

#include "data/devicefacts.h"
#include "light/frequencyspectrum.h"
#include "light/lightcolourhelpers.h"
#include "light/spectrumanalyser.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

#include <memory>

class DSoundCardAudioCapture;
class QTimer;

// The engine owns one and forwards its effect 100 to it. The key grid is the engine's own (6 rows x 22
// columns of key states with the fields intensity, mode and level, plus red, green and blue for the colour):
// the templates below work on any such grid, so the drawing is stepped exactly in tests.
class MusicalRhythm : public QObject
{
    Q_OBJECT
public:
    static constexpr int gridRows = vuq::kKeyGridRows;
    static constexpr int gridColumns = vuq::kKeyGridColumns;
    static constexpr int levelCount = 6;
    // Bytes handed to one analysis: 4096 frames of 16-bit stereo.
    static constexpr int analysisBytes = 16384;
    // Of the calls that find more than analysisBytes buffered, every tenth is analysed.
    static constexpr int analysisEvery = 10;
    static constexpr int deviceWatchMs = 1000;
    // A falling key loses this much intensity per key tick.
    static constexpr int fallStep = 25;
    static constexpr int litIntensity = 255;
    static constexpr int modeStill = 0;
    static constexpr int modeFalling = 2;

    struct Band
    {
        double value = 0.0;
        bool clipped = false;
    };

    explicit MusicalRhythm(QObject *parent = nullptr);
    ~MusicalRhythm() override;

    // The device page passes the key count, 11 bands and 30 to 930 Hz. The models "Kbx005QQQQ" and "Kbx060"
    // get 7 and 22 bands instead.
    void initMusicalRhythm(int keyCount, int bandCount, double lowHz, double highHz, const QString &hidName);
    // On: starts the capture and the device watch. Off: stops both, whatever state they are in.
    void setMusicalRhythmOn(bool on);
    bool isOn() const { return m_musicOn; }

    // Grid columns used by the bars for a key count.
    static int columnsForKeyCount(int keyCount);
    // Columns per band, the widest bands in the middle, padded with 0 to 22 entries.
    static QList<int> columnWidths(int columns, int bands);
    // 0 .. 5 for a band value (below 0.1, 0.25, 0.4, 0.55, 0.7, and above).
    static int levelForValue(double value);

    int keyCount() const { return m_keyCount; }
    int bandCount() const { return m_bands.size(); }
    const QList<int> &bandWidths() const { return m_bandWidths; }
    int bandOfColumn(int column) const { return m_columnBand.value(column, 0); }
    const QVector<Band> &bands() const { return m_bands; }
    const FrequencySpectrum &spectrum() const { return m_spectrum; }
    bool isSpectrumBusy() const { return m_spectrumBusy; }
    const QAudioFormat &audioFormat() const { return m_audioFormat; }
    DSoundCardAudioCapture *capture() const { return m_capture.get(); }
    SpectrumAnalyser *analyser() { return &m_analyser; }

    // The full-colour bar colour of a grid column: its band's entry of the key count's band palette.
    QColor fullColourOfColumn(int column) const;

    // The effect's initialisation: every key dark, in the mode colour or its column's band colour.
    template <typename Grid> void initKeys(Grid &grid, bool fullColour, const QColor &modeColour) const;
    // The bars of the last spectrum: each band's columns lit from the bottom row up to its level, the top key
    // falling; keys above the level go dark.
    template <typename Grid> void drawBars(Grid &grid) const;
    // One key tick: a falling key loses fallStep; when it reaches 0 the key below starts falling.
    template <typename Grid> static void stepKeys(Grid &grid);
    // The intensity a key is shown with: none unless it was lit for a band level.
    template <typename State> static int shownIntensity(const State &state)
    {
        return state.level != 0 ? state.intensity : 0;
    }

public Q_SLOTS:
    void onSendCaptureAudioData(const QByteArray &data);
    void onSpectrumChanged(const FrequencySpectrum &spectrum);
    void onAudioOutputDevListChanging();

Q_SIGNALS:
    // The effect was switched on or off: the engine clears its key colours.
    void musicSwitched(bool on);
    // The bands hold the values of a new spectrum: the engine draws them into its key grid with drawBars.
    void bandsChanged();
    // The effect is on but the capture cannot start (no sound server). Emitted once until a capture runs again
    // or the effect is switched on anew; the device watch keeps trying each second all the same.
    void captureUnavailable();

private:
    void restartCapture();
    // Starts the capture and reports the first failure of a run of failed starts.
    void startCapture();

    bool m_musicOn = false;
    QByteArray m_audioBuffer;
    QAudioFormat m_audioFormat;
    std::unique_ptr<DSoundCardAudioCapture> m_capture;
    SpectrumAnalyser m_analyser;
    QVector<Band> m_bands;
    double m_lowHz = 0.0;
    double m_highHz = 0.0;
    FrequencySpectrum m_spectrum;
    QList<int> m_bandWidths;
    QMap<int, int> m_columnBand;
    bool m_spectrumBusy = false;
    QTimer *m_deviceTimer;
    QString m_lastDeviceName;
    bool m_deviceChanged = false;
    bool m_unavailableReported = false;
    // Paces the analysis; one per effect rather than one per process.
    int m_analysisCounter = 0;
    int m_keyCount = 104;
};

template <typename Grid> void MusicalRhythm::initKeys(Grid &grid, bool fullColour, const QColor &modeColour) const
{
    for (int r = 0; r < gridRows; ++r) {
        for (int c = 0; c < gridColumns; ++c) {
            const QColor colour = fullColour ? fullColourOfColumn(c) : modeColour;
            auto &key = grid[r][c];
            key.red = colour.red();
            key.green = colour.green();
            key.blue = colour.blue();
            key.intensity = 0;
            key.mode = modeStill;
            key.phase = 0;
            key.level = 0;
        }
    }
}

template <typename Grid> void MusicalRhythm::drawBars(Grid &grid) const
{
    int start = 0;
    for (int i = 0; i < m_bands.size() && i < m_bandWidths.size(); ++i) {
        const int level = levelForValue(m_bands[i].value);
        const int end = qMin(start + m_bandWidths[i], int(gridColumns));
        for (int c = start; c < end; ++c) {
            for (int h = 0; h < gridRows; ++h) {
                auto &key = grid[gridRows - 1 - h][c];
                if (h > level) {
                    key.intensity = 0;
                    key.mode = modeStill;
                    key.level = 0;
                } else {
                    key.intensity = litIntensity;
                    key.mode = h == level ? modeFalling : modeStill;
                    key.level = level;
                }
            }
        }
        start += m_bandWidths[i];
    }
}

template <typename Grid> void MusicalRhythm::stepKeys(Grid &grid)
{
    for (int r = 0; r < gridRows; ++r) {
        for (int c = 0; c < gridColumns; ++c) {
            auto &key = grid[r][c];
            if (vuq::rampValue(key.intensity, fallStep, key.mode) == vuq::kRampBottomReached) {
                key.mode = modeStill;
                if (r < gridRows - 1)
                    grid[r + 1][c].mode = modeFalling;
            }
        }
    }
}
