// The build's shared pieces: resources linked in, files beside the executable,
// the private test home and the report hex dump.
#include "base/logging.h"
#include "testsupport.h"

#include <QDir>
#include <QImage>
#include <QStandardPaths>
#include <QtTest>

class TestFoundation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void generatedImagesAreBuiltIn();
    void besideFilesAreLaidOut();
    void homeIsPrivate();
    void hexDump_data();
    void hexDump();
};

void TestFoundation::generatedImagesAreBuiltIn()
{
    // The ":/" path loads the image from Qt's compiled-in resources, so this passes only if the
    // icon was built into the test binary.
    const QImage icon(QStringLiteral(":/images/appIcon.png"));
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.size(), QSize(64, 64));
    // A placeholder must show something, never a blank square.
    QSet<QRgb> colours;
    // Every fourth pixel in each direction is sampled: 16 by 16, so 256 samples of the 64 by 64
    // icon. More than one distinct colour means the image is not a single flat colour.
    for (int y = 0; y < icon.height(); y += 4)
        for (int x = 0; x < icon.width(); x += 4)
            colours.insert(icon.pixel(x, y));
    QVERIFY(colours.size() > 1);
}

void TestFoundation::besideFilesAreLaidOut()
{
    // The three entries must exist in the executable's own folder.
    const QDir bin(vuqtest::binDir());
    QVERIFY(bin.exists(QStringLiteral("configDir")));
    QVERIFY(bin.exists(QStringLiteral("translation")));
    QVERIFY(bin.exists(QStringLiteral("images/hidImages")));
}

void TestFoundation::homeIsPrivate()
{
    const QString home = QDir::homePath();
    // The home must carry the "vuqtest." marker, so a test run never writes into the user's real
    // home.
    QVERIFY2(home.contains(QStringLiteral("vuqtest.")), qPrintable(home));
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // QFileInfo(home).path() is the home's parent folder, so the data location has to sit under
    // it.
    QVERIFY2(data.startsWith(QFileInfo(home).path()), qPrintable(data));
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen"));
}

void TestFoundation::hexDump_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // An empty input gives an empty string.
    QTest::newRow("empty") << QByteArray() << QString();
    // Each byte is written as two lowercase hex digits, with single spaces between bytes and none
    // at the end.
    QTest::newRow("report head") << QByteArray::fromHex("010f00ff") << QStringLiteral("01 0f 00 ff");
}

void TestFoundation::hexDump()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(vuq::hexDump(bytes), text);
    // Both overloads, the QByteArray one and the pointer-plus-length one, must give the same text.
    QCOMPARE(vuq::hexDump(reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size()), text);
}

QTEST_GUILESS_MAIN(TestFoundation)
#include "tst_foundation.moc"
