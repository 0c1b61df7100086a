// What a new profile file and profile hold, by exact file content.
#include "data/customlightinfo.h"
#include "data/customlightkeyinfo.h"
#include "data/xmlinterface.h"
#include "testsupport.h"
#include "ui/mainwidget/devicePage/profiledefaults.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// All tests write into one temporary folder; each uses its own file name.
class tst_ProfileDefaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newProfileFile_data();
    void newProfileFile();
    void customLightDefaultsFollowTheKeyCount_data();
    void customLightDefaultsFollowTheKeyCount();
    void aMissingFolderCreatesNothing();

private:
    QTemporaryDir m_dir;
};

void tst_ProfileDefaults::newProfileFile_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<bool>("lightSynchronize");
    QTest::addColumn<QString>("expected");

    // The first two rows are keyboards, the second with synchronisation on; the third is the mouse
    // with 8 keys. Each row compares against the fixture named last.
    QTest::newRow("104-key keyboard") << 0 << "Kbx027QQQQ" << 104 << false << "profile-keyboard-104.xml";
    QTest::newRow("side strip starting with Breath, synchronised")
        << 0 << "Kbx072Q" << 104 << true << "profile-keyboard-breath-sync.xml";
    QTest::newRow("mouse") << 1 << "Kq9" << 8 << false << "profile-mouse.xml";
}

void tst_ProfileDefaults::newProfileFile()
{
    QFETCH(int, deviceType);
    QFETCH(QString, model);
    QFETCH(int, keyCount);
    QFETCH(bool, lightSynchronize);
    QFETCH(QString, expected);

    xmlInterface xml;
    // The file is named by the row's data tag, so rows never overwrite each other.
    const QByteArray path = QFile::encodeName(m_dir.filePath(QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY(vuq::createProfileFile(&xml, path, deviceType, model, keyCount, lightSynchronize));
    const QByteArray written = vuqtest::readFile(QFile::decodeName(path));
    const QByteArray golden = vuqtest::readFile(vuqtest::fixturePath(QStringLiteral("devicePage/") + expected));
    // Without this check, a missing fixture read as empty would still equal a file written empty.
    QVERIFY(!golden.isEmpty());
    QCOMPARE(written, golden);
    // A new file holds profile index 1.
    QCOMPARE(xml.getProfileIndex(path.constData()), 1);
}

void tst_ProfileDefaults::customLightDefaultsFollowTheKeyCount_data()
{
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<int>("alphabetKeys");
    QTest::addColumn<int>("wasdKeys");
    QTest::addColumn<int>("upColumn"); // column of the Up arrow in entry 1; -1 when it has none

    // A key count of 0 gives the same result as 104. With 84 keys the Up arrow moves to column 14.
    // With 61 keys the second entry has 4 keys and no Up arrow. With 34 keys the first entry
    // shrinks to 11 keys.
    QTest::newRow("104 keys") << 104 << 34 << 8 << 16;
    QTest::newRow("unknown count") << 0 << 34 << 8 << 16;
    QTest::newRow("84 keys") << 84 << 34 << 8 << 14;
    QTest::newRow("61 keys") << 61 << 34 << 4 << -1;
    QTest::newRow("34 keys") << 34 << 11 << 4 << 1;
}

void tst_ProfileDefaults::customLightDefaultsFollowTheKeyCount()
{
    QFETCH(int, keyCount);
    QFETCH(int, alphabetKeys);
    QFETCH(int, wasdKeys);
    QFETCH(int, upColumn);

    xmlInterface xml;
    const QByteArray path = QFile::encodeName(m_dir.filePath(QStringLiteral("lights-%1.xml").arg(keyCount)));
    QVERIFY(xml.createXmlFile(path.constData()));
    // The custom lights are made for profile "2", which is added to the bare file first.
    QVERIFY(xml.addProfileConfig(path.constData(), "2", "Profile2", "", "", 0));
    QVERIFY(vuq::createDefaultCustomLights(&xml, path, 2, keyCount));

    QList<CustomLightInfo> entries;
    xml.getCustomLightList(path.constData(), "2", entries);
    // There are five entries: the first two are Using, with flags 0 and 1; the other three are
    // UnUsing, with flag -1.
    QCOMPARE(entries.size(), 5);
    const char *names[] = { "Alphabets", "WASD+Arrows", "Custom 3", "Custom 4", "Custom 5" };
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(QByteArray(entries[i].index), QByteArray::number(i));
        QCOMPARE(QByteArray(entries[i].name), QByteArray(names[i]));
        QCOMPARE(QByteArray(entries[i].isUsing), QByteArray(i < 2 ? "Using" : "UnUsing"));
        QCOMPARE(entries[i].usingFlagIndex, i < 2 ? i : -1);
    }

    QList<CustomLightKeyInfo> alphabet, wasd, empty;
    xml.getCustomLightItems(path.constData(), "2", "0", alphabet);
    xml.getCustomLightItems(path.constData(), "2", "1", wasd);
    xml.getCustomLightItems(path.constData(), "2", "2", empty);
    QCOMPARE(alphabet.size(), alphabetKeys);
    QCOMPARE(wasd.size(), wasdKeys);
    QVERIFY(empty.isEmpty());
    // The first key of the first entry is blue and the first key of the WASD entry is red.
    QCOMPARE(alphabet.first().colorB, 255);
    QCOMPARE(wasd.first().colorR, 255);
    int foundUp = -1;
    for (const CustomLightKeyInfo &key : qAsConst(wasd))
        if (QByteArray(key.keyCode) == "82")
            foundUp = key.indexY;
    QCOMPARE(foundUp, upColumn);
}

void tst_ProfileDefaults::aMissingFolderCreatesNothing()
{
    xmlInterface xml;
    const QByteArray path = QFile::encodeName(m_dir.filePath(QStringLiteral("no/such/folder/dulvexProFile.xml")));
    // A path under folders that do not exist makes creation fail without leaving a file behind.
    QVERIFY(!vuq::createProfileFile(&xml, path, 0, QStringLiteral("Kbx027QQQQ"), 104, false));
    QVERIFY(!QFile::exists(QFile::decodeName(path)));
}

QTEST_GUILESS_MAIN(tst_ProfileDefaults)
#include "tst_profiledefaults.moc"
