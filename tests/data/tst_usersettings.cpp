// The user settings file as every part of the program opens it: read as UTF-8, with what the settings writer wrote
// before reading as it did, and a value stored only when it differs from the one in the file.
#include "data/usersettings.h"

#include "platform/fileidentity.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestUserSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void oldAndNewWritesReadAlike();
    void onlyAChangedValueIsWritten_data();
    void onlyAChangedValueIsWritten();
};

// The settings writer without a text codec (as the program wrote until now) escapes every character outside ASCII;
// read as UTF-8 such a value is the same text, and so is one the program writes now.
void TestUserSettings::oldAndNewWritesReadAlike()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DulvexConfig.ini"));
    const QString text = QStringLiteral("Clavier \u00e9 \u952e \"q\", r\\s; t");
    {
        QSettings old(path, QSettings::IniFormat);
        old.setValue(QStringLiteral("Upgrade/model"), text);
    }
    {
        vuq::UserSettings ini(path);
        QCOMPARE(ini.value(QStringLiteral("Upgrade/model")).toString(), text);
        ini.setValue(QStringLiteral("Upgrade/chip"), text);
    }
    QCOMPARE(vuq::UserSettings(path).value(QStringLiteral("Upgrade/chip")).toString(), text);
}

void TestUserSettings::onlyAChangedValueIsWritten_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("written");

    QTest::newRow("same number") << QByteArray("n=3") << QVariant(3) << false;
    QTest::newRow("same flag") << QByteArray("n=true") << QVariant(true) << false;
    QTest::newRow("same text") << QByteArray("n=V_1.04.03") << QVariant(QStringLiteral("V_1.04.03")) << false;
    QTest::newRow("same large number") << QByteArray("n=18446744073709551615")
                                       << QVariant(qulonglong(18446744073709551615ULL)) << false;
    QTest::newRow("same text, escaped") << QByteArray("n=\\xe9 \\\"a\\\"") << QVariant(QStringLiteral("\u00e9 \"a\""))
                                        << false;
    QTest::newRow("same text, quoted") << QByteArray("n=\"a, b\"") << QVariant(QStringLiteral("a, b")) << false;
    QTest::newRow("other number") << QByteArray("n=3") << QVariant(4) << true;
    QTest::newRow("other flag") << QByteArray("n=true") << QVariant(false) << true;
    QTest::newRow("absent") << QByteArray("m=3") << QVariant(3) << true;
}

void TestUserSettings::onlyAChangedValueIsWritten()
{
    QFETCH(QByteArray, stored);
    QFETCH(QVariant, value);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DulvexConfig.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Group]\n" + stored + '\n');
    file.close();
    const vuq::FileIdentity before = vuq::fileIdentity(path);
    {
        vuq::UserSettings ini(path);
        ini.setValueIfChanged(QStringLiteral("Group/n"), value);
        // A second store of the same value within one settings object changes nothing either.
        ini.setValueIfChanged(QStringLiteral("Group/n"), value);
        ini.sync();
        QCOMPARE(ini.status(), QSettings::NoError);
    }
    QCOMPARE(vuq::fileIdentity(path) != before, written);
    QCOMPARE(vuq::UserSettings(path).value(QStringLiteral("Group/n")).toString(), value.toString());
}

QTEST_GUILESS_MAIN(TestUserSettings)
#include "tst_usersettings.moc"
