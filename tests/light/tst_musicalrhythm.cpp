// The music effect against a fake capture: column widths, buffering, bands and levels, bars, switching and the
// device watch.
#include "light/dsoundcardaudiocapture.h"
#include "light/lightcolortables.h"
#include "light/lightcolourhelpers.h"
#include "light/musicalrhythm.h"
#include "platform/audiocapture_fake.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"

#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

#include <cmath>

using namespace vuq;

namespace {

// The engine's key state, as far as the effect reads and writes it.
struct Key
{
    int red = 0, green = 0, blue = 0, intensity = 0, mode = 0, phase = 0, level = 0;
};
using Grid = Key[MusicalRhythm::gridRows][MusicalRhythm::gridColumns];

constexpr int kFragment = 1764; // 10 ms of 16-bit stereo at 44100 Hz

QByteArray toneBlock(double amplitude, int bin, int frames = 4096)
{
    QByteArray block(frames * 4, '\0');
    uchar *out = reinterpret_cast<uchar *>(block.data());
    for (int n = 0; n < frames; ++n) {
        const auto left = qint16(std::lround(amplitude * 32767 * std::sin(2 * M_PI * bin * n / 4096)));
        qToLittleEndian<qint16>(left, out + 4 * n);
    }
    return block;
}

QList<int> padded(QList<int> widths)
{
    while (widths.size() < MusicalRhythm::gridColumns)
        widths.append(0);
    return widths;
}

} // namespace

class TestMusicalRhythm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void columnWidths_data()
    {
        QTest::addColumn<int>("keyCount");
        QTest::addColumn<int>("bands");
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("61 keys") << 61 << 11 << padded({ 1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1 });
        QTest::newRow("104 keys") << 104 << 11 << padded({ 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2 });
        QTest::newRow("34 keys") << 34 << 11 << padded({ 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0 });
        QTest::newRow("98 keys") << 98 << 11 << padded({ 1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1 });
        QTest::newRow("no bands") << 104 << 0 << padded({});
    }
    void columnWidths()
    {
        QFETCH(int, keyCount);
        QFETCH(int, bands);
        QFETCH(QList<int>, widths);
        QCOMPARE(MusicalRhythm::columnWidths(MusicalRhythm::columnsForKeyCount(keyCount), bands), widths);
    }

    void columnsMapToBands()
    {
        FakeAudioCaptureSource source;
        MusicalRhythm rhythm;
        rhythm.initMusicalRhythm(61, 11, 30.0, 930.0, QString());
        const QList<int> expected = { 0, 1, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 8, 9, 10, 0, 0, 0, 0, 0, 0, 0 };
        for (int c = 0; c < MusicalRhythm::gridColumns; ++c)
            QCOMPARE(rhythm.bandOfColumn(c), expected[c]);

        rhythm.initMusicalRhythm(34, 11, 30.0, 930.0, QStringLiteral("Kbx005QQQQ"));
        QCOMPARE(rhythm.bandCount(), 7);
        QCOMPARE(rhythm.bandWidths().mid(0, 7), QList<int>({ 1, 1, 1, 1, 1, 1, 1 }));
        rhythm.initMusicalRhythm(21, 11, 30.0, 930.0, QStringLiteral("Kbx060"));
        QCOMPARE(rhythm.bandCount(), 22);
        QCOMPARE(rhythm.bandOfColumn(21), 21);

        // Full colour: a column takes its band's entry of the palette, starting it again past its end.
        rhythm.initMusicalRhythm(104, 22, 30.0, 930.0, QString());
        const lightColorTables::Table *palette = lightColorTables::table(lightColorTables::BandPalette);
        QCOMPARE(rhythm.fullColourOfColumn(5), palette->at(5).value());
        QCOMPARE(rhythm.fullColourOfColumn(16), palette->at(16 % palette->length()).value());
    }

    void levels_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("level");
        QTest::newRow("negative") << -0.5 << 0;
        QTest::newRow("quiet") << 0.0999 << 0;
        QTest::newRow("0.1") << 0.1 << 1;
        QTest::newRow("0.3") << 0.3 << 2;
        QTest::newRow("0.5") << 0.5 << 3;
        QTest::newRow("0.6") << 0.6 << 4;
        QTest::newRow("0.7") << 0.7 << 5;
        QTest::newRow("full") << 1.0 << 5;
    }
    void levels()
    {
        QFETCH(double, value);
        QFETCH(int, level);
        QCOMPARE(MusicalRhythm::levelForValue(value), level);
    }

    // 484.5 Hz at 0.05 of full scale lights band 5 (439 .. 521 Hz) of a 104-key board at level 4 and nothing else.
    void toneLightsOneBand()
    {
        FakeAudioCaptureSource source;
        MusicalRhythm rhythm;
        rhythm.initMusicalRhythm(104, 11, 30.0, 930.0, QString());
        QSignalSpy bandsSpy(&rhythm, &MusicalRhythm::bandsChanged);
        rhythm.setMusicalRhythmOn(true);
        FakeAudioCapture *capture = source.latest();
        QVERIFY(capture && capture->isRunning());

        capture->feed(toneBlock(0.05, 45));
        QCoreApplication::processEvents();
        QCOMPARE(bandsSpy.count(), 0); // exactly 16384 bytes: not more than the limit yet
        capture->feed(QByteArray(4, '\0'));
        QTRY_COMPARE(bandsSpy.count(), 1);

        for (int i = 0; i < rhythm.bandCount(); ++i) {
            QCOMPARE(MusicalRhythm::levelForValue(rhythm.bands()[i].value), i == 5 ? 4 : 0);
            QVERIFY(!rhythm.bands()[i].clipped);
        }
        QVERIFY(qAbs(rhythm.bands()[5].value - 0.590) < 0.002);

        Grid grid;
        rhythm.initKeys(grid, true, QColor());
        rhythm.drawBars(grid);
        for (int r = 0; r < MusicalRhythm::gridRows; ++r) {
            for (int c = 0; c < MusicalRhythm::gridColumns; ++c) {
                const bool lit = (c == 10 || c == 11) && r >= 1;
                QCOMPARE(MusicalRhythm::shownIntensity(grid[r][c]), lit ? 255 : 0);
                QCOMPARE(grid[r][c].mode, (c == 10 || c == 11) ? (r == 1 ? 2 : 0) : (r == 5 ? 2 : 0));
            }
        }
        const QColor band5 = lightColorTables::table(lightColorTables::BandPalette)->at(5).value();
        QCOMPARE(QColor(grid[3][10].red, grid[3][10].green, grid[3][10].blue), band5);
    }

    // The top key of a bar falls 25 per tick; when it is out, the key below starts falling.
    void barFallsFromTheTop()
    {
        FakeAudioCaptureSource source;
        MusicalRhythm rhythm;
        rhythm.initMusicalRhythm(104, 11, 30.0, 930.0, QString());
        rhythm.setMusicalRhythmOn(true);
        FrequencySpectrum spectrum(4096);
        spectrum[20].frequency = 40.0; // band 0
        spectrum[20].amplitude = 0.3; // level 2: rows 5, 4, 3
        rhythm.onSpectrumChanged(spectrum);

        Grid grid;
        rhythm.initKeys(grid, false, QColor(10, 20, 30));
        rhythm.drawBars(grid);
        QCOMPARE(grid[3][0].mode, 2);
        QCOMPARE(grid[4][0].mode, 0);
        QCOMPARE(grid[2][0].intensity, 0);
        for (int tick = 1; tick <= 10; ++tick)
            MusicalRhythm::stepKeys(grid);
        QCOMPARE(grid[3][0].intensity, 5);
        QCOMPARE(grid[4][0].mode, 0);
        MusicalRhythm::stepKeys(grid);
        QCOMPARE(grid[3][0].intensity, 0);
        QCOMPARE(grid[3][0].mode, 0);
        QCOMPARE(grid[4][0].mode, 2);
        QCOMPARE(grid[4][0].intensity, 230); // the key below starts in the same tick
        QCOMPARE(grid[5][0].intensity, 255);
    }

    // The oldest 16384 bytes are analysed at the first call over 16 KB, then at every tenth such call.
    void bufferingRule()
    {
        FakeAudioCaptureSource source;
        MusicalRhythm rhythm;
        rhythm.initMusicalRhythm(104, 11, 30.0, 930.0, QString());
        QSignalSpy spectra(rhythm.analyser(), &SpectrumAnalyser::spectrumChanged);
        rhythm.setMusicalRhythmOn(true);

        QList<int> analysedAt;
        const QByteArray tone = toneBlock(0.05, 45, 8192);
        for (int call = 1; call <= 40; ++call) {
            // Calls 1 to 10 carry the tone, later ones silence: an analysis of the oldest bytes sees the tone.
            const QByteArray block
                = call <= 10 ? tone.mid((call - 1) * kFragment, kFragment) : QByteArray(kFragment, '\0');
            const int before = spectra.count();
            rhythm.onSendCaptureAudioData(block);
            if (spectra.count() > before)
                analysedAt.append(call);
        }
        // Call 10 is the first over the limit; calls 20 .. 28 pass over it, call 29 is the tenth.
        QCOMPARE(analysedAt, QList<int>({ 10, 29 }));
        const auto first = spectra.at(0).at(0).value<FrequencySpectrum>();
        QVERIFY(qAbs(first[45].amplitude - 0.590) < 0.002);
    }

    void bandCountZeroNeverDivides()
    {
        FakeAudioCaptureSource source;
        MusicalRhythm rhythm;
        rhythm.initMusicalRhythm(104, 0, 30.0, 930.0, QString());
        rhythm.setMusicalRhythmOn(true);
        QSignalSpy bandsSpy(&rhythm, &MusicalRhythm::bandsChanged);
        FrequencySpectrum spectrum(4096);
        spectrum[40].frequency = 430.0;
        spectrum[40].amplitude = 1.0;
        rhythm.onSpectrumChanged(spectrum);
        QCOMPARE(bandsSpy.count(), 1);
        Grid grid;
        rhythm.drawBars(grid);
        for (int c = 0; c < MusicalRhythm::gridColumns; ++c)
            QCOMPARE(grid[5][c].intensity, 0);

        rhythm.initMusicalRhythm(104, 11, 930.0, 930.0, QString()); // an empty frequency window
        rhythm.onSpectrumChanged(spectrum);
        QCOMPARE(rhythm.bands()[0].value, 0.0);
    }

    void switchingOnAndOff()
    {
        FakeAudioCaptureSource source;
        MusicalRhythm rhythm;
        rhythm.initMusicalRhythm(104, 11, 30.0, 930.0, QString());
        QSignalSpy switched(&rhythm, &MusicalRhythm::musicSwitched);
        FakeAudioCapture *capture = source.latest();

        rhythm.setMusicalRhythmOn(false); // never on: nothing to stop, nothing to clear
        QCOMPARE(switched.count(), 0);
        rhythm.setMusicalRhythmOn(true);
        rhythm.setMusicalRhythmOn(true);
        QCOMPARE(capture->starts(), 1);
        QCOMPARE(switched.count(), 1);
        QVERIFY(rhythm.capture()->isCapturing());
        // A running capture is never started a second time.
        QCOMPARE(rhythm.capture()->initCapture(), -1);
        QCOMPARE(capture->starts(), 1);

        rhythm.setMusicalRhythmOn(false);
        QVERIFY(!capture->isRunning());
        QCOMPARE(switched.count(), 2);
        QCOMPARE(switched.at(1).at(0).toBool(), false);

        // Off also when the capture never started: the device watch stops all the same.
        capture->setStartResult(false);
        rhythm.setMusicalRhythmOn(true);
        QVERIFY(!rhythm.capture()->isCapturing());
        QTimer *watch = rhythm.findChild<QTimer *>();
        QVERIFY(watch && watch->isActive());
        rhythm.setMusicalRhythmOn(false);
        QVERIFY(!watch->isActive());

        // Blocks and spectra that arrive while off change nothing.
        QSignalSpy bandsSpy(&rhythm, &MusicalRhythm::bandsChanged);
        rhythm.onSendCaptureAudioData(toneBlock(0.05, 45) + QByteArray(4, '\0'));
        rhythm.onSpectrumChanged(FrequencySpectrum(4096));
        QCOMPARE(bandsSpy.count(), 0);
    }

    // A capture error clears the capturing flag; the device watch starts it again, and restarts it when the
    // output device changes, but only while the effect is on.
    void deviceWatch()
    {
        FakeAudioCaptureSource source;
        MusicalRhythm rhythm;
        rhythm.initMusicalRhythm(104, 11, 30.0, 930.0, QString());
        rhythm.setMusicalRhythmOn(true);
        FakeAudioCapture *capture = source.latest();
        QCOMPARE(capture->starts(), 1);

        rhythm.onAudioOutputDevListChanging();
        QCOMPARE(capture->starts(), 1); // same device: nothing to do

        capture->setOutputDeviceName(QStringLiteral("headphones"));
        rhythm.onAudioOutputDevListChanging();
        QCOMPARE(capture->starts(), 2);
        QCOMPARE(capture->stops(), 1);
        QVERIFY(rhythm.capture()->isCapturing());
        rhythm.onAudioOutputDevListChanging();
        QCOMPARE(capture->starts(), 2);

        QSignalSpy failed(rhythm.capture(), &DSoundCardAudioCapture::captureFailed);
        capture->fail();
        QTRY_COMPARE(failed.count(), 1);
        QVERIFY(!rhythm.capture()->isCapturing());
        QVERIFY(!capture->isRunning()); // its worker was released
        rhythm.onAudioOutputDevListChanging();
        QCOMPARE(capture->starts(), 3);
        QVERIFY(rhythm.capture()->isCapturing());

        rhythm.setMusicalRhythmOn(false);
        capture->setOutputDeviceName(QStringLiteral("speakers"));
        rhythm.onAudioOutputDevListChanging();
        QCOMPARE(capture->starts(), 3);
        QVERIFY(!capture->isRunning());
    }

    // Effect 100 on the engine: the captured tone becomes a bar in the key states, and a key tick shows the
    // lit keys in their band colour over black while the dark ones stay transparent.
    void effectOnTheEngine()
    {
        FakeAudioCaptureSource source;
        lightDealMain engine;
        engine.setTickersHeld(true);
        engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4);
        engine.initMusicalRhythm(104, 11, 30.0, 930.0);
        colorInfoData setting;
        setting.ledType = 100;
        setting.ledBrightness = 4;
        setting.ledModeType = 1; // full colour
        engine.setKeyLightConfig(setting);
        engine.setMusicalRhythmOn(true);
        FakeAudioCapture *capture = source.latest();
        QVERIFY(capture && capture->isRunning());

        capture->feed(toneBlock(0.05, 45));
        capture->feed(QByteArray(4, '\0'));
        const vuq::LightEngine &state = engine.engine();
        QTRY_COMPARE(state.keyState(1, 10).level, 4);
        engine.stepTicks(1);

        const QColor band5 = lightColorTables::table(lightColorTables::BandPalette)->at(5).value();
        QColor lit = vuq::mix(band5, 255, Qt::black);
        lit.setAlpha(200);
        QCOMPARE(state.keyColour(vuq::LightEngine::keyIndex(5, 10)), lit);
        QCOMPARE(state.keyColour(vuq::LightEngine::keyIndex(2, 11)), lit);
        QCOMPARE(state.keyColour(vuq::LightEngine::keyIndex(1, 10)).alpha(), 200); // the falling top
        QCOMPARE(state.keyColour(vuq::LightEngine::keyIndex(0, 10)).alpha(), 0);
        QCOMPARE(state.keyColour(vuq::LightEngine::keyIndex(5, 0)).alpha(), 0);

        // Switched away: the capture stops and the key colours are cleared.
        engine.setMusicalRhythmOn(false);
        QVERIFY(!capture->isRunning());
        QCOMPARE(state.keyColour(vuq::LightEngine::keyIndex(5, 10)), QColor(0, 0, 0, 0));
    }

    // A failure of an earlier run, still on its way, does not end the run that replaced it.
    void staleFailureIsIgnored()
    {
        FakeAudioCaptureSource source;
        DSoundCardAudioCapture capture;
        QCOMPARE(capture.stopCapture(), 0); // never started: nothing to release
        QCOMPARE(capture.initCapture(), 0);
        source.latest()->fail();
        capture.stopCapture();
        QCOMPARE(capture.initCapture(), 0);
        QCoreApplication::processEvents();
        QVERIFY(capture.isCapturing());
        QVERIFY(source.latest()->isRunning());
    }

    // Blocks leave the capture's worker thread as copies and reach the GUI thread queued; empty ones do not.
    void blocksArriveOnTheGuiThread()
    {
        FakeAudioCaptureSource source;
        DSoundCardAudioCapture capture;
        QThread *arrivedOn = nullptr;
        int blocks = 0;
        QObject receiver;
        connect(&capture, &DSoundCardAudioCapture::sigSendCaptureAudioData, &receiver, [&](const QByteArray &data) {
            arrivedOn = QThread::currentThread();
            blocks += data.size() == 8 ? 1 : 100;
        });
        QCOMPARE(capture.initCapture(), 0);
        source.latest()->feed(QByteArray(8, '\1'));
        source.latest()->feed(QByteArray());
        QTRY_COMPARE(blocks, 1);
        QCOMPARE(arrivedOn, QThread::currentThread());
    }
};

QTEST_GUILESS_MAIN(TestMusicalRhythm)
#include "tst_musicalrhythm.moc"
