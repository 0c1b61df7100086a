// The mouse's DPI (0x41), report-rate (0x46) and reset (0x14) reports, byte for byte.
#include "hid/mousesettingsreports.h"
#include "reportbytes.h"

#include <QtTest>

using namespace vuq;

using vuqtest::bytes;
using vuqtest::padded;

namespace {

// Builds one stage whose X and Y resolutions are equal; selectStatus defaults to 1.
DpiInfo stage(int index, int dpi, int r, int g, int b, int selected = 1)
{
    DpiInfo info;
    info.selectStatus = selected;
    info.index = index;
    info.dpiX = dpi;
    info.dpiY = dpi;
    info.dpiColorR = r;
    info.dpiColorG = g;
    info.dpiColorB = b;
    return info;
}

// The six stages of a new mouse profile.
QList<DpiInfo> freshStages()
{
    return { stage(1, 800, 255, 0, 0), stage(2, 1500, 255, 255, 0), stage(3, 2200, 0, 255, 0),
        stage(4, 2900, 0, 255, 255), stage(5, 3600, 0, 0, 255), stage(6, 600, 128, 0, 255) };
}

} // namespace

// Registers the stage list with the meta-type system so it can serve as a data column and be read
// with QFETCH.
Q_DECLARE_METATYPE(QList<DpiInfo>)

class TestMouseSettingsReports : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void dpiCodes_data();
    void dpiCodes();
    void dpiReports_data();
    void dpiReports();
    void rateReports_data();
    void rateReports();
    void resetReport();
};

void TestMouseSettingsReports::dpiCodes_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("code");
    // On-grid values read their own codes. Off the grid, 849 still reads 800's code 18 while 850
    // reads 20. Anything below 200, including 0 and negatives, reads code 4, and anything above
    // 5000 reads 115.
    const QList<QPair<int, int>> rows { { 200, 4 }, { 300, 6 }, { 400, 8 }, { 500, 11 }, { 800, 18 }, { 1000, 22 },
        { 2300, 52 }, { 3600, 83 }, { 4000, 92 }, { 5000, 115 },
        // Off the grid: the nearest resolution the sensor has, never code 0.
        { 850, 20 }, { 849, 18 }, { 150, 4 }, { 0, 4 }, { 99999, 115 }, { -300, 4 } };
    for (const auto &row : rows)
        QTest::addRow("%d DPI", row.first) << row.first << row.second;
}

void TestMouseSettingsReports::dpiCodes()
{
    QFETCH(int, dpi);
    QFETCH(int, code);
    const QMap<int, int> &codes = mouseDpiCodeMap();
    QCOMPARE(codes.size(), 49);
    QCOMPARE(codes.firstKey(), 200);
    QCOMPARE(codes.lastKey(), 5000);
    QCOMPARE(mouseDpiCode(dpi), code);
}

void TestMouseSettingsReports::dpiReports_data()
{
    QTest::addColumn<QList<DpiInfo>>("stages");
    QTest::addColumn<int>("usingStage");
    QTest::addColumn<QByteArray>("expected");
    // Each stage takes six bytes: select status, X code, Y code, then red, green and blue. The hex
    // is split across literals at arbitrary points, so "01535300" and "00ff" together form stage
    // 5. A final 01 follows the stages in every row.
    const QByteArray freshTail = "011212ff0000"
                                 "012222ffff00"
                                 "01323200ff00"
                                 "01424200ffff"
                                 "01535300"
                                 "00ff"
                                 "010d0d8000ff"
                                 "01";
    // Byte 6 holds the chosen stage counted from zero: stage 3 gives 02 and stage 6 gives 05.
    QTest::newRow("fresh profile, stage 3") << freshStages() << 3
                                            << padded("014100000026"
                                                      "02"
                                                   + freshTail);
    QTest::newRow("sniper held") << freshStages() << 6
                                 << padded("014100000026"
                                           "05"
                                        + freshTail);
    QList<DpiInfo> seven = freshStages();
    seven << stage(7, 5000, 1, 2, 3);
    // The seventh stage is dropped, so everything after the stage byte matches the six-stage tail.
    QTest::newRow("a seventh stage does not fit") << seven << 1
                                                  << padded("014100000026"
                                                            "00"
                                                         + freshTail);
    // Stage 1 is unselected and gives 00. In stage 2, Y of 200 gives code 04 apart from X's 0x73,
    // and red 300 keeps only its low byte 0x2c.
    QList<DpiInfo> two { stage(1, 400, 1, 2, 3, 0), stage(2, 5000, 300, 0, 0) };
    two[1].dpiY = 200;
    QTest::newRow("two stages, separate Y, low bytes") << two << 2
                                                       << padded("014100000026"
                                                                 "01"
                                                                 "000808010203"
                                                                 "01730"
                                                                 "42c0000"
                                                                 "01");
}

void TestMouseSettingsReports::dpiReports()
{
    QFETCH(QList<DpiInfo>, stages);
    QFETCH(int, usingStage);
    QFETCH(QByteArray, expected);
    QCOMPARE(bytes(buildMouseDpiReport(stages, usingStage)).toHex(), expected.toHex());
}

void TestMouseSettingsReports::rateReports_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("interval");
    // The interval is the milliseconds between reports, 1000 divided by the rate: 125 Hz gives 8.
    QTest::newRow("125 Hz") << 0 << 8;
    QTest::newRow("250 Hz") << 1 << 4;
    QTest::newRow("500 Hz") << 2 << 2;
    QTest::newRow("1000 Hz") << 3 << 1;
    // Indexes outside 0 to 3 write interval 0.
    QTest::newRow("unknown") << 4 << 0;
    QTest::newRow("negative") << -1 << 0;
}

void TestMouseSettingsReports::rateReports()
{
    QFETCH(int, index);
    QFETCH(int, interval);
    QByteArray expected = padded("014600000001");
    // Only byte 6 varies with the rate; the other expected bytes are fixed.
    expected[6] = static_cast<char>(interval);
    QCOMPARE(bytes(buildMouseRateReport(index)).toHex(), expected.toHex());
}

void TestMouseSettingsReports::resetReport()
{
    // The reset report takes no parameters, so it is one fixed byte string.
    QCOMPARE(bytes(buildFactoryResetReport()).toHex(), padded("01140000000001").toHex());
}

QTEST_GUILESS_MAIN(TestMouseSettingsReports)
#include "tst_mousesettingsreports.moc"
