// Firmware images: the Intel HEX reader, the information text inside an image, and the upgrade match against
// what a device reports; the built-in images themselves.
#include "hid/firmwareimage.h"
#include "hid/fixedtext.h"
#include "hid/intelhex.h"

#include <QTemporaryFile>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Extended linear address record (type 04) setting the upper 16 address bits to 0, so the
// following data addresses are absolute from 0.
const QByteArray kAddressLine = ":020000040000FA\r\n";
// Data record of 16 bytes 00..0F at 0xFFF8. In the first test only 00..07 land, at 0xFFF8..0xFFFF,
// while the rest run past the top of the image.
const QByteArray kTopLine = ":10FFF800000102030405060708090A0B0C0D0E0F81\r\n";
// End-of-file record (type 01). Without it, a read is reported as not complete.
const QByteArray kEndLine = ":00000001FF\r\n";

// Zero-filled buffer of the full capacity. Tests compare against a fresh one to prove nothing was
// written.
std::vector<unsigned char> freshImage()
{
    return std::vector<unsigned char>(vuq::kIntelHexImageCapacity, 0);
}

// Builds what a device would report from comma text, in the order chip, three codes, model,
// version. QStringList::value gives an empty string for any missing field. The path is fixed.
HidFirmwareInfo device(const QString &text)
{
    const QStringList fields = text.split(QLatin1Char(','));
    HidFirmwareInfo info;
    vuq::setFixedText(info.chipName, fields.value(0));
    vuq::setFixedText(info.code1, fields.value(1));
    vuq::setFixedText(info.code2, fields.value(2));
    vuq::setFixedText(info.code3, fields.value(3));
    vuq::setFixedText(info.hidName, fields.value(4));
    vuq::setFixedText(info.version, fields.value(5));
    vuq::setFixedText(info.hidPath, QStringLiteral("/dev/hidraw3"));
    return info;
}

// An M252 image whose information text at 0xFE1C is `text`.
vuq::FirmwareImage imageWithText(const QByteArray &text)
{
    vuq::FirmwareImage image;
    // Capacity-sized zero bytes, so the copied text ends at a zero byte even though none is copied
    // with it.
    image.bytes = QByteArray(vuq::kIntelHexImageCapacity, '\0');
    // Overwrites exactly text.size() bytes at the M252 information offset.
    image.bytes.replace(0xFE1C, text.size(), text);
    return image;
}

} // namespace

class TestFirmwareImage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void dataRecordPastTheTopKeepsWhatFits()
    {
        std::vector<unsigned char> image = freshImage();
        const vuq::IntelHexResult result = vuq::readIntelHex(kAddressLine + kTopLine + kEndLine, image.data());
        QVERIFY2(result.ok, qPrintable(result.error));
        for (int i = 0; i < 8; ++i)
            QCOMPARE(int(image[0xFFF8 + i]), i);
        // Every byte below 0xFFF8 is still zero, so the record wrote only its own addresses. The
        // expected count is a long because std::count returns a difference type.
        QCOMPARE(std::count(image.begin(), image.begin() + 0xFFF8, 0), 0xFFF8L);
    }

    void fileWithoutEndRecordIsReadButNotComplete()
    {
        std::vector<unsigned char> image = freshImage();
        // Without an end record the result is not ok and endRecord is false. Even so, the data
        // bytes are written: image[0xFFFF] holds 7.
        const vuq::IntelHexResult result = vuq::readIntelHex(kAddressLine + kTopLine, image.data());
        QVERIFY(!result.ok);
        QVERIFY(!result.endRecord);
        QCOMPARE(int(image[0xFFFF]), 7);

        // The same through an open file.
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(kAddressLine + kTopLine);
        file.flush();
        FILE *handle = std::fopen(QFile::encodeName(file.fileName()).constData(), "r");
        QVERIFY(handle);
        std::vector<unsigned char> fromFile = freshImage();
        // The file reader returns 0 for the same text with an explicit size, and must leave the
        // buffer byte for byte like the in-memory read.
        QCOMPARE(vuq::readIntelHexFile(handle, fromFile.data(), int(fromFile.size())), 0);
        std::fclose(handle);
        QVERIFY(fromFile == image);
    }

    void malformedFilesAreRefusedUntouched_data()
    {
        QTest::addColumn<QByteArray>("text");
        // Checksum 82 instead of the correct 81.
        QTest::newRow("bad checksum") << kAddressLine + ":10FFF800000102030405060708090A0B0C0D0E0F82\r\n" + kEndLine;
        // "G" is not a hex digit.
        QTest::newRow("bad digit") << kAddressLine + ":10FFF8000001020304050607G8090A0B0C0D0E0F81\r\n" + kEndLine;
        // The length byte says 0x10 but only four data bytes follow before the checksum.
        QTest::newRow("cut short") << kAddressLine + ":10FFF80000010203\r\n" + kEndLine;
        // An end record with neither a checksum nor a line end.
        QTest::newRow("no checksum at the end") << QByteArray(":00000001");
        // End-record checksum FE instead of FF, with no address record before the data.
        QTest::newRow("bad end record") << kTopLine + ":00000001FE\r\n";
    }

    void malformedFilesAreRefusedUntouched()
    {
        QFETCH(QByteArray, text);
        std::vector<unsigned char> image = freshImage();
        // A sound record before the bad one: nothing of it may land in the image either.
        const vuq::IntelHexResult result = vuq::readIntelHex(":01001000559A\r\n" + text, image.data());
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
        QVERIFY(image == freshImage());
    }

    void sizeBoundsWhereBytesLand()
    {
        // Filled with 0xEE instead of zero, so bytes the reader leaves alone stay visible.
        std::vector<unsigned char> image(0x10, 0xEE);
        const vuq::IntelHexResult result
            = vuq::readIntelHex(":040008000102030AE4\r\n:00000001FF\r\n", image.data(), int(image.size()));
        QVERIFY(result.ok);
        QCOMPARE(int(image[0x08]), 1);
        QCOMPARE(int(image[0x0B]), 0x0A);
        QCOMPARE(int(image[0x0C]), 0xEE); // untouched
    }

    void chipFamilies_data()
    {
        QTest::addColumn<QString>("chip");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("offset");
        // The information offset is 0x1E4 below the top for the 64 KiB and 32 KiB families
        // (0x10000-0xFE1C, 0x8000-0x7E1C), and 0x140 below the top for the 0x7800 family.
        QTest::newRow("M252") << "M252" << 0x10000 << 0xFE1C;
        QTest::newRow("NUC") << "NUC" << 0x8000 << 0x7E1C;
        QTest::newRow("NUC121") << "NUC121" << 0x8000 << 0x7E1C;
        QTest::newRow("SN") << "SN" << 0x7800 << 0x76C0;
        QTest::newRow("Kq9") << "Kq9" << 0x7800 << 0x76C0;
        // Names are matched as written: lower case, or extra words after the family, give no
        // family.
        QTest::newRow("m252") << "m252" << 0 << 0;
        QTest::newRow("M252 HUADA") << "M252 HUADA" << 0 << 0;
    }

    void chipFamilies()
    {
        QFETCH(QString, chip);
        QFETCH(int, size);
        QFETCH(int, offset);
        vuq::ChipFamily family;
        // Success is expected exactly when the row has a nonzero size. The fields are checked on
        // failure too, where the rows expect 0 in both.
        QCOMPARE(vuq::chipFamily(chip, &family), size != 0);
        QCOMPARE(family.imageSize, size);
        QCOMPARE(family.infoOffset, offset);
    }

    void versions_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("order");
        QTest::newRow("newer") << "V1.00.03"
                               << "V1.00.01" << 1;
        QTest::newRow("equal") << "V1.00.03"
                               << "V1.00.03" << 0;
        // Components compare as numbers, so 10 is above 9 even though "1" sorts before "9" as
        // text.
        QTest::newRow("numbers, not digits") << "V1.00.10"
                                             << "V1.00.9" << 1;
        QTest::newRow("case") << "v1.00.03"
                              << "V1.00.03" << 0;
        // When a component does not parse as a number, the whole strings compare as text.
        // "V1.00.10" then sorts before "V1.00.9b" because '1' < '9'.
        QTest::newRow("text when one does not parse") << "V1.00.10"
                                                      << "V1.00.9b" << -1;
        // When one version is a prefix of the other, the shorter one is the smaller.
        QTest::newRow("prefix is smaller") << "V1.0"
                                           << "V1.0.x" << -1;
    }

    void versions()
    {
        QFETCH(QString, image);
        QFETCH(QString, device);
        QFETCH(int, order);
        const int result = vuq::compareFirmwareVersions(image, device);
        // Only the sign of the result is fixed, so it is folded to -1, 0 or 1 before comparing.
        QCOMPARE(result > 0 ? 1 : (result < 0 ? -1 : 0), order);
    }

    void upgradeMatch_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("upgradeable");
        // The image offers V1.00.03. Codes match regardless of case, but the chip name must match
        // in case, and the model and every code must be equal.
        QTest::newRow("older, codes in other case") << "M252,a1,b2,c3,Kbx054Q,V1.00.01" << true;
        QTest::newRow("same version") << "M252,A1,B2,C3,Kbx054Q,V1.00.03" << false;
        QTest::newRow("newer on the device") << "M252,A1,B2,C3,Kbx054Q,V1.00.10" << false;
        QTest::newRow("chip in lower case") << "m252,A1,B2,C3,Kbx054Q,V1.00.01" << false;
        QTest::newRow("other model") << "M252,A1,B2,C3,Kbx055Q,V1.00.01" << false;
        QTest::newRow("other code") << "M252,A1,B2,C4,Kbx054Q,V1.00.01" << false;
    }

    void upgradeMatch()
    {
        QFETCH(QString, device);
        QFETCH(bool, upgradeable);
        const vuq::UpgradeMatch match
            = vuq::matchFirmwareImage(::device(device), imageWithText("M252,A1,B2,C3,Kbx054Q,V1.00.03"));
        QCOMPARE(match.upgradeable, upgradeable);
        // newVersion and imageSize are filled only for an upgradeable match. The size is the M252
        // family's 0x10000.
        QCOMPARE(match.newVersion, upgradeable ? QStringLiteral("V1.00.03") : QString());
        QCOMPARE(match.imageSize, upgradeable ? 0x10000 : 0);
    }

    void informationTextIsBounded()
    {
        // 60 characters without a zero byte: only 50 are read, so the version field is cut.
        const QByteArray text = "M252,A1,B2,C3,Kbx054Q,V1.00.03" + QByteArray(30, 'x');
        const vuq::FirmwareImage image = imageWithText(text);
        // The read stops after 50 bytes when no zero byte comes first, cutting the 60-byte text.
        QCOMPARE(vuq::imageInformationText(
                     reinterpret_cast<const unsigned char *>(image.bytes.constData()), image.bytes.size(), 0xFE1C),
            QString::fromLatin1(text.left(50)));
        // At the very end of the image the text stops with it.
        const unsigned char tail[3] = { 'A', 'B', 'C' };
        // Starting at offset 1 in a 3-byte buffer, the text ends with the buffer: "BC".
        QCOMPARE(vuq::imageInformationText(tail, 3, 1), QStringLiteral("BC"));
    }

    void builtInImages_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("Kbx054Q") << "Kbx054Q";
        QTest::newRow("Kbx074QQQQ") << "Kbx074QQQQ";
    }

    void builtInImages()
    {
        QFETCH(QString, model);
        const vuq::FirmwareImage image = vuq::loadFirmwareImage(vuq::builtInImagePath(model));
        QVERIFY2(image.isValid(), qPrintable(image.error));
        const auto *bytes = reinterpret_cast<const unsigned char *>(image.bytes.constData());
        QCOMPARE(vuq::imageInformationText(bytes, image.bytes.size(), 0xFE1C),
            QStringLiteral("M252,A1,B2,C3,%1,V1.00.03").arg(model));
        // The last 0x1C bytes, from 0xFFE4 to the top, are all zero.
        QVERIFY(std::count(bytes + 0xFFE4, bytes + 0x10000, 0) == 0x10000 - 0xFFE4);
        // A device one version older, with the same chip, codes and model, must be offered this
        // image.
        QVERIFY(vuq::matchFirmwareImage(device("M252,A1,B2,C3," + model + ",V1.00.01"), image).upgradeable);

        // The file's own form: CR LF, upper-case digits, records 04, 00, 05 and one 01 at the end.
        QFile file(vuq::builtInImagePath(model));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Splitting on LF leaves CR at each line end and an empty last element, because the file
        // ends with a line end. Hence the end record is at size()-2.
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.first(), QByteArray(":020000040000FA\r"));
        QCOMPARE(lines.at(lines.size() - 2), QByteArray(":00000001FF\r"));
        QVERIFY(lines.last().isEmpty());
        for (const QByteArray &line : lines.mid(0, lines.size() - 1)) {
            QVERIFY(line.endsWith('\r'));
            // Hex digits must be upper case. toUpper leaves the colon and CR unchanged.
            QCOMPARE(line, line.toUpper());
        }
    }

    void missingImageIsAnError()
    {
        // No built-in image exists for this model, so loading its path gives an invalid image.
        QVERIFY(!vuq::loadFirmwareImage(vuq::builtInImagePath(QStringLiteral("Kbx027QQQQ"))).isValid());
    }
};

QTEST_GUILESS_MAIN(TestFirmwareImage)
#include "tst_firmwareimage.moc"
