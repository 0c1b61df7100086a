// Capture, buffering and band mapping of the "Musical Rhythm" effect.
#include "light/musicalrhythm.h"

#include "base/logging.h"
#include "light/dsoundcardaudiocapture.h"
#include "light/lightcolortables.h"
#include "platform/audiocapture.h"

#include <QTimer>

namespace {

// Lower bounds of levels 1 to 5.
constexpr double kLevelThresholds[] = { 0.1, 0.25, 0.4, 0.55, 0.7 };

} // namespace

MusicalRhythm::MusicalRhythm(QObject *parent)
    : QObject(parent)
    , m_capture(std::make_unique<DSoundCardAudioCapture>())
    , m_deviceTimer(new QTimer(this))
{
    // The format tells the analyser how to read the captured bytes as signed little-endian PCM;
    // QAudioFormat takes the sample size in bits, hence sampleBytes * 8.
    m_audioFormat.setSampleRate(vuq::AudioCaptureFormat::sampleRate);
    m_audioFormat.setChannelCount(vuq::AudioCaptureFormat::channelCount);
    m_audioFormat.setSampleSize(vuq::AudioCaptureFormat::sampleBytes * 8);
    m_audioFormat.setCodec(QStringLiteral("audio/pcm"));
    m_audioFormat.setByteOrder(QAudioFormat::LittleEndian);
    m_audioFormat.setSampleType(QAudioFormat::SignedInt);

    connect(m_capture.get(), &DSoundCardAudioCapture::sigSendCaptureAudioData, this,
        &MusicalRhythm::onSendCaptureAudioData);
    // A failed connection from the analyser ends the process through qFatal, because without it no
    // spectrum would ever reach the bands.
    const bool connected
        = bool(connect(&m_analyser, &SpectrumAnalyser::spectrumChanged, this, &MusicalRhythm::onSpectrumChanged));
    if (!connected)
        qFatal("CHECKED_CONNECT failed: %s, MusicalRhythm::MusicalRhythm(QObject *)", __FILE__);

    // The device watch is only set up here; setMusicalRhythmOn(true) starts it and switching off
    // stops it.
    m_deviceTimer->setInterval(deviceWatchMs);
    connect(m_deviceTimer, &QTimer::timeout, this, &MusicalRhythm::onAudioOutputDevListChanging);
}

MusicalRhythm::~MusicalRhythm() = default;

// Key counts not listed here, including the default m_keyCount of 104, use every grid column. For
// example, 87 keys give 18 columns, and columns 18 to 21 stay outside the bars.
int MusicalRhythm::columnsForKeyCount(int keyCount)
{
    switch (keyCount) {
    case 34:
        return 7;
    case 61:
    case 62:
    case 63:
    case 65:
        return 15;
    case 68:
    case 84:
        return 16;
    case 87:
    case 88:
    case 91:
        return 18;
    case 98:
        return 19;
    default:
        return gridColumns;
    }
}

// Each band gets columns / bands columns, and the rest columns / bands are spread one each over a
// run of bands centred on the middle. Example: 18 columns over 11 bands gives base 1, rest 7,
// start 5 - 3 = 2, so bands 2 to 8 get 2 columns and bands 0, 1, 9 and 10 get 1, which adds up to
// 18.
QList<int> MusicalRhythm::columnWidths(int columns, int bands)
{
    QList<int> widths;
    // With zero or negative bands no widths are computed, and the list is only the padding of
    // zeros.
    if (bands > 0) {
        const int base = columns / bands;
        const int rest = columns % bands;
        const int start = bands / 2 - rest / 2;
        for (int band = 0; band < bands; ++band) {
            const bool wide = rest != 0 && band >= start && band < start + rest;
            widths.append(wide ? base + 1 : base);
        }
    }
    // The list has at least gridColumns entries; more bands than that give a longer list, and
    // bands past the column count get width 0.
    while (widths.size() < gridColumns)
        widths.append(0);
    return widths;
}

// The level is the count of thresholds reached before the first one the value falls short of.
// Example: 0.3 passes 0.1 and 0.25 but not 0.4, which gives level 2. Negative values give 0, and
// anything from 0.7 up gives 5.
int MusicalRhythm::levelForValue(double value)
{
    int level = 0;
    for (double threshold : kLevelThresholds) {
        if (value < threshold)
            break;
        ++level;
    }
    return level;
}

void MusicalRhythm::initMusicalRhythm(int keyCount, int bandCount, double lowHz, double highHz, const QString &hidName)
{
    // A model with its own band count overrides the caller's count; modelMusicBands returning 0
    // keeps the caller's value.
    if (const int modelBands = vuq::modelMusicBands(hidName))
        bandCount = modelBands;
    if (bandCount < 0)
        bandCount = 0;

    m_keyCount = keyCount;
    // The bands are rebuilt zeroed, so values from an earlier layout never leak into drawBars.
    m_bands = QVector<Band>(bandCount);
    m_lowHz = lowHz;
    m_highHz = highHz;
    m_bandWidths = columnWidths(columnsForKeyCount(keyCount), bandCount);
    m_columnBand.clear();

    // Consecutive columns are assigned to bands in order by their widths. Example: 87 keys and 11
    // bands map columns 0 and 1 to bands 0 and 1, then columns 2 and 3 to band 2, and so on up to
    // column 17.
    int column = 0;
    for (int band = 0; band < bandCount && band < m_bandWidths.size(); ++band) {
        for (int i = 0; i < m_bandWidths[band] && column < gridColumns; ++i)
            m_columnBand.insert(column++, band);
    }
    // Columns the key count does not use, or every column when there are no bands, map to band 0,
    // so fullColourOfColumn gives them band 0's colour.
    while (column < gridColumns)
        m_columnBand.insert(column++, 0);

    qCDebug(lcLight) << "------------- Init [Musical Rhythm] Over ---------------";
}

void MusicalRhythm::setMusicalRhythmOn(bool on)
{
    const bool wasOn = m_musicOn;
    m_musicOn = on;
    if (on) {
        // Switching on while a capture already runs only sets the flag: the buffer is not reset
        // and musicSwitched is not emitted again.
        if (m_capture->isCapturing())
            return;
        m_lastDeviceName.clear();
        m_audioBuffer.clear();
        m_analysisCounter = 0;
        m_deviceTimer->start();
        emit musicSwitched(true);
        m_analyser.cancelCalculation();
        // A capture that does not start leaves the effect dark; the device watch tries again each second.
        m_unavailableReported = false;
        startCapture();
        return;
    }
    // Switching off can be repeated safely. musicSwitched(false) is emitted only when the effect
    // was on or a capture or watch was still running, so a second off emits nothing.
    const bool wasRunning = m_capture->isCapturing() || m_deviceTimer->isActive();
    m_deviceTimer->stop();
    m_capture->stopCapture();
    m_analyser.cancelCalculation();
    m_audioBuffer.clear();
    if (wasOn || wasRunning)
        emit musicSwitched(false);
}

void MusicalRhythm::onSendCaptureAudioData(const QByteArray &data)
{
    if (!m_musicOn)
        return;
    m_audioBuffer.append(data);
    // Deliveries that leave the buffer at or under analysisBytes return before the counter, so
    // they do not count toward analysisEvery.
    if (m_audioBuffer.size() <= analysisBytes)
        return;
    if (m_analysisCounter == 0) {
        // The oldest bytes are analysed; what came after them is dropped with them.
        const QByteArray block = m_audioBuffer.left(analysisBytes);
        // Between analyses the buffer keeps growing, so the block taken is the oldest part of up
        // to ten deliveries, and the remainder is discarded.
        m_audioBuffer.clear();
        qCDebug(lcLight)
            << "-------------------------*** onSendCaptureAudioData [Runing Deal] ***-------------------------";
        m_analyser.calculate(block, m_audioFormat);
    }
    // Trace: the first qualifying call analyses and sets the counter to 1, calls 2 to 10 only
    // count up until the counter wraps to 0, and call 11 analyses again.
    m_analysisCounter = (m_analysisCounter + 1) % analysisEvery;
}

void MusicalRhythm::onSpectrumChanged(const FrequencySpectrum &spectrum)
{
    if (!m_musicOn)
        return;
    // The flag stays true through the bandsChanged emission, so a receiver that runs during the
    // emission sees isSpectrumBusy() true while it reads the bands.
    m_spectrumBusy = true;
    m_spectrum = spectrum;
    for (Band &band : m_bands)
        band = Band();

    const int bandCount = m_bands.size();
    // The range is cut into equal slices. Example: 30 to 930 Hz over 11 bands gives about 81.8 Hz
    // each, so an element at 200 Hz lands in band int(170 / 81.8) = 2. Each band keeps its loudest
    // element, and clipped is set if any element in it clipped.
    const double bandHz = bandCount > 0 ? (m_highHz - m_lowHz) / bandCount : 0.0;
    if (bandHz > 0.0) {
        for (const FrequencySpectrum::Element &element : spectrum) {
            if (element.frequency < m_lowHz || element.frequency >= m_highHz)
                continue;
            // qBound keeps a frequency just under highHz from rounding past the last band.
            const int index = qBound(0, int((element.frequency - m_lowHz) / bandHz), bandCount - 1);
            Band &band = m_bands[index];
            band.value = qMax(band.value, element.amplitude);
            band.clipped |= element.clipped;
        }
    }
    // bandsChanged is emitted even when no band could be filled (zero bands or highHz not above
    // lowHz), so the bars then draw all dark.
    emit bandsChanged();
    m_spectrumBusy = false;
}

void MusicalRhythm::onAudioOutputDevListChanging()
{
    if (!m_musicOn) {
        m_deviceTimer->stop();
        return;
    }
    // A capture that ended (the sound server went away or restarted) or never started is tried again.
    if (!m_capture->isCapturing()) {
        m_deviceChanged = false;
        restartCapture();
        return;
    }
    const QString name = m_capture->outputDeviceName();
    // An empty previous name never counts as a change; the current name is simply recorded for the
    // next tick.
    m_deviceChanged = !m_lastDeviceName.isEmpty() && name != m_lastDeviceName;
    if (m_deviceChanged) {
        qCInfo(lcLight) << "music: the output device changed from" << m_lastDeviceName << "to" << name;
        restartCapture();
        return;
    }
    m_lastDeviceName = name;
}

void MusicalRhythm::restartCapture()
{
    // The buffer is kept across a restart, so bytes from before the restart may still make up part
    // of the next analysed block.
    m_capture->stopCapture();
    m_analyser.cancelCalculation();
    startCapture();
}

void MusicalRhythm::startCapture()
{
    // initCapture returning 0 is treated as success. Any other result is reported once, until a
    // start succeeds or the effect is switched on again.
    if (m_capture->initCapture() == 0) {
        m_unavailableReported = false;
    } else if (!m_unavailableReported) {
        m_unavailableReported = true;
        emit captureUnavailable();
    }
    // The name is taken whether or not the start succeeded, and the next watch tick compares
    // against it.
    m_lastDeviceName = m_capture->outputDeviceName();
}

QColor MusicalRhythm::fullColourOfColumn(int column) const
{
    const lightColorTables::Table *table = lightColorTables::layoutGroup(m_keyCount).musicalRhythm;
    // No palette for the key count, or an empty one, leaves the bars black; an index the table
    // lacks is also black through value_or.
    if (!table || table->length() == 0)
        return QColor(0, 0, 0);
    // More bands than the palette has colours (22 bands on an 11-colour palette) start the palette again.
    const int band = bandOfColumn(column);
    // Example: band 13 on an 11-colour palette takes entry 13 % 11 = 2.
    return table->at(band % table->length()).value_or(QColor(0, 0, 0));
}
