// Decoding of the information answer into model, firmware fields, build date and the map's key and value.
#include "hid/deviceinformation.h"
#include "hid/fixedtext.h"

#include <QtTest>

using namespace vuq;

// Each pair of slots is a Qt data-driven test: the _data slot adds columns and rows, and the slot
// of the same name fetches one row at a time and checks the decoding functions against it.
class TestDeviceInformation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void answer_data();
    void answer();
    void oddTexts_data();
    void oddTexts();
    void buildDate_data();
    void buildDate();
    void firmwareFields();
};

void TestDeviceInformation::answer_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isInformation");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("chip");

    // The number becomes a "3-" prefix on the key. The first four fields are joined without
    // commas, then a comma and the model follow. The chip name is that joined part alone,
    // "CH02KYZZ", so neither the prefix nor the model is part of it.
    QTest::newRow("third query") << 3 << "CH,02,KY,ZZ,Model7,V1.2" << true << "Model7"
                                 << "3-CH02KYZZ,Model7"
                                 << "CH02KYZZ";
    QTest::newRow("keyboard") << 1 << "M252,A1,B2,C3,Kbx027QQQQ,V1.00.01" << true << "Kbx027QQQQ"
                              << "1-M252A1B2C3,Kbx027QQQQ"
                              << "M252A1B2C3";
}

void TestDeviceInformation::answer()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    // Every check here runs on the numbered form of the text, never on the raw reply, so the
    // number prefix is part of what the decoders see.
    const QString numbered = numberedInformationText(number, text);
    QTEST(isInformationText(numbered), "isInformation");
    QTEST(informationModelName(numbered), "model");
    QTEST(informationKeyText(numbered), "key");
    // The chip name is derived from the key text, not from the reply, so this row checks that the
    // two functions agree.
    QTEST(chipNameFromKeyText(informationKeyText(numbered)), "chip");
}

void TestDeviceInformation::oddTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isInformation");
    QTest::addColumn<QString>("model");
    // Without commas the whole numbered text is the model, which no display entry has.
    QTest::newRow("no commas") << "Garbage" << true << "2-Garbage";
    // With only two fields, the expected model is the first comma-separated piece, still carrying
    // the "2-" prefix, and the text still counts as information.
    QTest::newRow("one comma") << "Model,V1" << true << "2-Model";
    // A build-date reply has the same comma shape but must not be taken for information. Its first
    // piece, the date, would be read as the model.
    QTest::newRow("build date instead") << "Jan 15 2022,08:00:00" << false << "2-Jan 15 2022";
}

void TestDeviceInformation::oddTexts()
{
    QFETCH(QString, text);
    const QString numbered = numberedInformationText(2, text);
    QTEST(isInformationText(numbered), "isInformation");
    QTEST(informationModelName(numbered), "model");
}

void TestDeviceInformation::buildDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("date");
    // The day is padded with a second space. The expected date drops that padding and writes the
    // month as a number without a leading zero, while the time is kept as sent.
    QTest::newRow("day below 10") << "Mar  9 2021,10:11:12"
                                  << "2021/3/9 10:11:12";
    QTest::newRow("December") << "Dec 25 2020,23:59:59"
                              << "2020/12/25 23:59:59";
    QTest::newRow("January") << "Jan 15 2022,08:00:00"
                             << "2022/1/15 08:00:00";
    // An unrecognised month name yields month 1 in the expected date, the same as January.
    QTest::newRow("unknown month") << "Foo 15 2022,08:00:00"
                                   << "2022/1/15 08:00:00";
}

void TestDeviceInformation::buildDate()
{
    QFETCH(QString, text);
    QTEST(firmwareBuildDate(text), "date");
}

void TestDeviceInformation::firmwareFields()
{
    const QString numbered = numberedInformationText(3, QStringLiteral("CH,02,KY,ZZ,Model7,V1.2"));
    // The value text is the last field of the information, the version, followed by three hyphens
    // and the converted build date.
    QCOMPARE(informationValueText(numbered, firmwareBuildDate(QStringLiteral("Jan 15 2022,08:00:00"))),
        QStringLiteral("V1.2---2022/1/15 08:00:00"));

    // This takes the raw, unnumbered text, so the first field goes into chipName as "CH" with no
    // prefix. The path is stored as given and newVersion is left empty.
    const HidFirmwareInfo info
        = firmwareInfoFromText(QStringLiteral("CH,02,KY,ZZ,Model7,V1.2"), QStringLiteral("/dev/hidraw3"));
    const QStringList fields
        = { fixedText(info.chipName), fixedText(info.code1), fixedText(info.code2), fixedText(info.code3),
              fixedText(info.hidName), fixedText(info.version), fixedText(info.hidPath), fixedText(info.newVersion) };
    QCOMPARE(fields, (QStringList { "CH", "02", "KY", "ZZ", "Model7", "V1.2", "/dev/hidraw3", "" }));

    // A field longer than its width is cut and still terminated.
    const HidFirmwareInfo longOne = firmwareInfoFromText(QString(200, QLatin1Char('a')), QString());
    QCOMPARE(fixedText(longOne.chipName), QString(63, QLatin1Char('a')));
    // The terminator sits at index 63, so the field holds 63 characters plus one zero byte.
    QCOMPARE(longOne.chipName[63], '\0');
}

// Runs the slots under a core application with no GUI.
QTEST_GUILESS_MAIN(TestDeviceInformation)
#include "tst_deviceinformation.moc"
