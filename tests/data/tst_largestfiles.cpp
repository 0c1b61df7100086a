// The largest file of each kind that the program's own operations write is read back whole: a device's ten
// profiles with every key holding the longest text or a macro with its bound copy, the macro library at its bound of
// macros of the largest size, and the onboard list and layer at their bound of configs.
#include "data/onboardfiles.h"
#include "data/xmldocument.h"
#include "data/xmlfilelimits.h"
#include "data/xmlinterface.h"
#include "largestfiles.h"
#include "ui/mainwidget/devicePage/keyPages/dkeywithtextpage.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using Kind = vuqtest::LargestFile;

Q_DECLARE_METATYPE(Kind)

class TestLargestFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void largestFileIsReadBack_data();
    void largestFileIsReadBack();
};

void TestLargestFiles::largestFileIsReadBack_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("profiles, every key a text") << Kind::ProfileTexts;
    QTest::newRow("profiles, every key a macro") << Kind::ProfileMacros;
    QTest::newRow("macro library") << Kind::MacroLibrary;
    QTest::newRow("onboard config list") << Kind::OnboardList;
    QTest::newRow("onboard layer") << Kind::OnboardLayer;
}

void TestLargestFiles::largestFileIsReadBack()
{
    QFETCH(Kind, kind);
    QTemporaryDir dir;
    xmlInterface xml;
    const QByteArray path = vuqtest::writeLargestFile(kind, dir.path(), xml);
    QVERIFY(!path.isEmpty());

    const QString file = QFile::decodeName(path);
    const vuq::XmlFileLimits limits = vuq::xmlFileLimits(file);
    TiXmlDocument doc;
    QVERIFY(vuq::loadXmlFile(file, doc));
    const qint64 bytes = QFileInfo(file).size();
    const qint64 items = vuqtest::countXmlItems(&doc);
    qInfo("%s: %lld bytes (limit %lld), %lld items (limit %lld)", QTest::currentDataTag(), bytes, limits.bytes,
        items, limits.items);
    QVERIFY(bytes <= limits.bytes);
    QVERIFY(items <= limits.items);

    // Its parse fits the bound of the parses that readers share: the pages read it from one parse.
    const qint64 parsed = vuq::xmlParseBytes(doc);
    qInfo("%s: parsed into %lld bytes (shared up to %lld)", QTest::currentDataTag(), parsed,
        vuq::kSharedXmlParseBytes);
    QVERIFY(parsed <= vuq::kSharedXmlParseBytes);
    {
        vuq::XmlDocument first(path.constData(), vuq::XmlDocument::Read);
        vuq::XmlDocument second(path.constData(), vuq::XmlDocument::Read);
        QVERIFY(first.root());
        QCOMPARE(first.root(), second.root());
    }

    // What the pages read of it is all there.
    xmlInterface::IndexNameList entries;
    switch (kind) {
    case Kind::ProfileTexts:
    case Kind::ProfileMacros: {
        xml.getProfileList(path.constData(), entries);
        QCOMPARE(entries.size(), vuq::kMaxProfiles);
        const QByteArray last = QByteArray::number(vuq::kMaxProfiles);
        const QByteArray lastKey = QByteArray::number(4 + vuq::kLargestKeyCount - 1);
        CustomKeyInfo key;
        xml.getCustomKey(path.constData(), last.constData(), lastKey.constData(), key);
        if (kind == Kind::ProfileTexts) {
            QCOMPARE(QByteArray(key.Value), vuqtest::longestText(DKeyWithTextPage::MaxTextLength));
        } else {
            QList<MacroEventInfo> events;
            xml.getBindMacroItems(path.constData(), last.constData(), key.Value, events);
            QCOMPARE(events.size(), vuq::kLargestMacroEvents);
        }
        break;
    }
    case Kind::MacroLibrary: {
        xml.getMacroList(path.constData(), entries);
        QCOMPARE(entries.size(), vuq::kMaxMacroLibraryMacros);
        QList<MacroEventInfo> events;
        xml.getMacroItems(path.constData(), QByteArray::number(vuq::kMaxMacroLibraryMacros).constData(), events);
        QCOMPARE(events.size(), vuq::kLargestMacroEvents);
        break;
    }
    case Kind::OnboardList:
        QCOMPARE(vuq::OnboardFiles(dir.path()).configs(&xml).size(), vuq::kMaxOnboardConfigs);
        break;
    case Kind::OnboardLayer:
        QVERIFY(vuq::OnboardFiles(dir.path())
                    .layerKeys(&xml, vuq::OnboardDefaultLayer, vuq::kMaxOnboardConfigs)
                    .size()
            >= vuq::kLargestKeyCount);
        break;
    }
}

QTEST_GUILESS_MAIN(TestLargestFiles)
#include "tst_largestfiles.moc"
