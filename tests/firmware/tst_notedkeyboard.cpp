// Which keyboard in application mode is the one an unfinished firmware upgrade was noted for, which boot loader
// an upgrade or a note may write, and the notes in the INI.
#include "ui/firmware/bootloadertarget.h"
#include "ui/firmware/notedkeyboard.h"
#include "ui/firmware/upgradenotes.h"

#include <QSettings>
#include <QTemporaryDir>

#include <QtTest>

namespace {

const QString kPath = QStringLiteral("/dev/hidraw3");
const QString kOtherPath = QStringLiteral("/dev/hidraw7");
const QString kModel = QStringLiteral("Kbx054Q");
const QString kOtherModel = QStringLiteral("Kbx074QQQQ");
const QString kSerial = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
const QString kOtherSerial = QStringLiteral("FEDCBA9876543210FEDCBA9876543210");
const QString kPortA = QStringLiteral("1-4.2");
const QString kPortB = QStringLiteral("1-4.3");
const QString kPortC = QStringLiteral("3-1");
const QString kLoaderA = QStringLiteral("/dev/hidraw12");
const QString kLoaderB = QStringLiteral("/dev/hidraw13");
const QString kLoaderC = QStringLiteral("/dev/hidraw14");
using Loaders = QList<vuq::PortedBootLoader>;

} // namespace

Q_DECLARE_METATYPE(QList<vuq::PortedBootLoader>)

class TestNotedKeyboard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Only a link that read the noted serial number on the noted model is the noted keyboard: the note is the only
    // way back for a keyboard left in its boot loader.
    void isNotedKeyboard_data()
    {
        QTest::addColumn<QString>("notedSerial");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("noted");
        QTest::newRow("its serial number") << kSerial << kPath << kModel << kSerial << true;
        QTest::newRow("its serial number on another port") << kSerial << kOtherPath << kModel << kSerial << true;
        QTest::newRow("its serial number on another model") << kSerial << kPath << kOtherModel << kSerial << false;
        QTest::newRow("another serial number on its path") << kSerial << kPath << kModel << kOtherSerial << false;
        QTest::newRow("serial not read yet, its path and model") << kSerial << kPath << kModel << QString() << false;
        QTest::newRow("note without serial, its path and model") << QString() << kPath << kModel << kSerial << false;
        QTest::newRow("note without serial, serial not read yet") << QString() << kPath << kModel << QString() << false;
    }

    void isNotedKeyboard()
    {
        QFETCH(QString, notedSerial);
        QFETCH(QString, path);
        QFETCH(QString, model);
        QFETCH(QString, serial);
        QFETCH(bool, noted);
        const vuq::NotedKeyboard note { kPath, kModel, notedSerial };
        QCOMPARE(vuq::isNotedKeyboard(note, { path, model, serial }), noted);
    }

    // The boot loader of a keyboard told to restart is the one on its USB port, whatever else waits or arrives.
    void ownBootLoader_data()
    {
        QTest::addColumn<QString>("keyboardPort");
        QTest::addColumn<Loaders>("present");
        QTest::addColumn<QString>("own");
        QTest::newRow("none yet") << kPortA << Loaders() << QString();
        QTest::newRow("its own") << kPortA << Loaders { { kLoaderA, kPortA } } << kLoaderA;
        QTest::newRow("another on another port") << kPortA << Loaders { { kLoaderB, kPortB } } << QString();
        QTest::newRow("its own beside another")
            << kPortA << Loaders { { kLoaderB, kPortB }, { kLoaderA, kPortA } } << kLoaderA;
        QTest::newRow("one whose port cannot be read") << kPortA << Loaders { { kLoaderB, QString() } } << QString();
        QTest::newRow("keyboard port unknown") << QString() << Loaders { { kLoaderB, QString() } } << QString();
    }
    void ownBootLoader()
    {
        QFETCH(QString, keyboardPort);
        QFETCH(Loaders, present);
        QFETCH(QString, own);
        QCOMPARE(vuq::ownBootLoader(keyboardPort, present), own);
    }

    // What a note offers: its own port's boot loader without asking; the only boot loader on no noted port after a
    // question (also for a note of the earlier form, or a boot loader whose port cannot be read); with several
    // such, none.
    void noteOffer_data()
    {
        QTest::addColumn<QString>("notedPort");
        QTest::addColumn<Loaders>("present");
        QTest::addColumn<QStringList>("otherNotes");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("ports");
        QTest::newRow("nothing on the bus")
            << kPortA << Loaders() << QStringList() << int(Offer::None) << QString() << QStringList();
        QTest::newRow("own port") << kPortA << Loaders { { kLoaderA, kPortA } } << QStringList() << int(Offer::OwnPort)
                                  << kLoaderA << QStringList();
        QTest::newRow("own port beside others")
            << kPortA << Loaders { { kLoaderB, kPortB }, { kLoaderC, kPortC }, { kLoaderA, kPortA } } << QStringList()
            << int(Offer::OwnPort) << kLoaderA << QStringList();
        QTest::newRow("another port") << kPortA << Loaders { { kLoaderB, kPortB } } << QStringList()
                                      << int(Offer::OtherPort) << kLoaderB << QStringList();
        QTest::newRow("port unreadable") << kPortA << Loaders { { kLoaderB, QString() } } << QStringList()
                                         << int(Offer::OtherPort) << kLoaderB << QStringList();
        QTest::newRow("note of the earlier form") << QString() << Loaders { { kLoaderB, kPortB } } << QStringList()
                                                  << int(Offer::OtherPort) << kLoaderB << QStringList();
        QTest::newRow("only on another note's port")
            << kPortA << Loaders { { kLoaderB, kPortB } } << QStringList { kPortB } << int(Offer::None) << QString()
            << QStringList();
        QTest::newRow("earlier form, only on another note's port")
            << QString() << Loaders { { kLoaderB, kPortB } } << QStringList { kPortB } << int(Offer::None) << QString()
            << QStringList();
        QTest::newRow("one beside another note's")
            << kPortA << Loaders { { kLoaderB, kPortB }, { kLoaderC, kPortC } } << QStringList { kPortB }
            << int(Offer::OtherPort) << kLoaderC << QStringList();
        QTest::newRow("own port, which another note names too")
            << kPortA << Loaders { { kLoaderA, kPortA } } << QStringList { kPortA } << int(Offer::OtherPort) << kLoaderA
            << QStringList();
        QTest::newRow("two on other ports")
            << kPortA << Loaders { { kLoaderB, kPortB }, { kLoaderC, QString() } } << QStringList()
            << int(Offer::SeveralOthers) << QString() << QStringList { kPortB, QString() };
    }
    void noteOffer()
    {
        QFETCH(QString, notedPort);
        QFETCH(Loaders, present);
        QFETCH(QStringList, otherNotes);
        QFETCH(int, kind);
        QFETCH(QString, path);
        QFETCH(QStringList, ports);
        const vuq::NoteOffer offer = vuq::noteOffer(notedPort, present, otherNotes);
        QCOMPARE(int(offer.kind), kind);
        QCOMPARE(offer.path, path);
        QCOMPARE(offer.ports, ports);
    }

    // Notes live in the INI, one per keyboard, several at a time; a note of the earlier single form is read as
    // one without a port and goes into the list at the next write.
    void notesInTheIni()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("DulvexConfig.ini"));
        {
            QSettings earlier(ini, QSettings::IniFormat);
            earlier.setValue(QStringLiteral("UnfinishedFirmwareUpgrade/model"), kModel);
            earlier.setValue(QStringLiteral("UnfinishedFirmwareUpgrade/serial"), kSerial);
            earlier.setValue(QStringLiteral("UnfinishedFirmwareUpgrade/chip"), QStringLiteral("M252"));
            earlier.setValue(QStringLiteral("Language/selectLanguageIndex"), 2);
        }
        QList<vuq::UpgradeNote> notes = vuq::readUpgradeNotes(ini);
        QCOMPARE(notes.size(), 1);
        QCOMPARE(notes.first().model, kModel);
        QCOMPARE(notes.first().port, QString());

        vuq::UpgradeNote other { kOtherModel, kOtherSerial, kPortB, QStringLiteral("M252"), kOtherPath,
            QStringLiteral("V1.00.02"), QStringLiteral("V1.00.03") };
        notes = vuq::withNote(notes, other);
        vuq::UpgradeNote again = notes.first();
        again.port = kPortA; // the same keyboard noted anew replaces its note
        notes = vuq::withNote(notes, again);
        QCOMPARE(notes.size(), 2);
        QVERIFY(vuq::writeUpgradeNotes(ini, notes));

        const QList<vuq::UpgradeNote> read = vuq::readUpgradeNotes(ini);
        QCOMPARE(read.size(), 2);
        QCOMPARE(read.at(0).port, kPortA);
        QCOMPARE(read.at(1).serial, kOtherSerial);
        QCOMPARE(read.at(1).newVersion, QStringLiteral("V1.00.03"));
        QSettings after(ini, QSettings::IniFormat);
        QVERIFY(!after.contains(QStringLiteral("UnfinishedFirmwareUpgrade/model")));
        QCOMPARE(after.value(QStringLiteral("Language/selectLanguageIndex")).toInt(), 2);

        QVERIFY(vuq::writeUpgradeNotes(ini, vuq::withoutNote(read, again)));
        QCOMPARE(vuq::readUpgradeNotes(ini).size(), 1);
        QCOMPARE(vuq::readUpgradeNotes(ini).first().model, kOtherModel);
    }

private:
    using Offer = vuq::NoteOffer;
};

QTEST_GUILESS_MAIN(TestNotedKeyboard)
#include "tst_notedkeyboard.moc"
