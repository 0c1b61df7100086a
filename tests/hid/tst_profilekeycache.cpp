// The parsed copy of a profile that key presses read: the game-mode flags come from memory and follow the
// program's own saves.
#include "data/xmlinterface.h"
#include "hid/profilekeycache.h"

#include <QTemporaryDir>
#include <QtTest>

class TestProfileKeyCache : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gameModeFlagsComeFromMemoryAndFollowSaves()
    {
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("profile.xml")));
        xmlInterface xml;
        QVERIFY(xml.createXmlFile(path.constData()));
        QVERIFY(xml.addProfileConfig(path.constData(), "1", "Profile1", "", "", 0));
        // Stores the four switches "1", "0", "0", "1" for profile 1, which read back joined as
        // "1001".
        QVERIFY(xml.setFunctionSetting(path.constData(), "1", "1", "0", "0", "1"));

        vuq::ProfileKeyCache cache;
        const CustomKeyInfo preset;
        FunctionSettingInfo setting;
        // Fifty reads, as fifty key presses would make, load the file only once; the rest are
        // served from memory.
        for (int press = 0; press < 50; ++press)
            cache.functionSetting(&xml, path, 1, preset, setting);
        QCOMPARE(QByteArray(setting.feature1) + QByteArray(setting.feature2) + QByteArray(setting.feature3)
                + QByteArray(setting.feature4),
            QByteArray("1001"));
        QCOMPARE(cache.loadCount(), 1);

        // A save through the same xmlInterface makes the next read load again: loadCount goes to 2
        // and feature2 now reads "1".
        QVERIFY(xml.setFunctionFeature(path.constData(), "1", 1, 1)); // Alt+F4, the second switch
        cache.functionSetting(&xml, path, 1, preset, setting);
        QCOMPARE(QByteArray(setting.feature2), QByteArray("1"));
        QCOMPARE(cache.loadCount(), 2);
    }
};

QTEST_GUILESS_MAIN(TestProfileKeyCache)
#include "tst_profilekeycache.moc"
