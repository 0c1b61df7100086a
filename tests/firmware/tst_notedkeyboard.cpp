// Which keyboard in application mode is the one an unfinished firmware upgrade was noted for, which boot loader
// an upgrade or a note may write, and the notes in the INI.
#include "ui/firmware/bootloaderarrivals.h"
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
// Two enumerations of devices on one node (see hidNodeInstanceOf).
const QString kInstanceA = QStringLiteral("/sys/devices/usb1/1-4.2/1-4.2:1.0/0003:0416:3F00.0011/hidraw/hidraw12");
const QString kInstanceB = QStringLiteral("/sys/devices/usb1/1-4.2/1-4.2:1.0/0003:0416:3F00.0014/hidraw/hidraw12");
using Loaders = QList<vuq::PortedBootLoader>;

} // namespace

Q_DECLARE_METATYPE(QList<vuq::PortedBootLoader>)
Q_DECLARE_METATYPE(vuq::AskReason)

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

    // The one rule for every road to a boot loader: written unasked only on the noted port that no other note names,
    // seen arriving within 5 s of the keyboard's own leaving, or of the leaving of a cut transfer's boot loader there,
    // with no other device seen on the port meanwhile; or the boot loader a cut transfer wrote, which never left.
    // Everything else asks, and says why.
    void askReason_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("atStart");
        QTest::addColumn<int>("sinceLeaving"); // -1: this run did not see the keyboard leave
        QTest::addColumn<bool>("cameBack");
        QTest::addColumn<bool>("otherSinceLeaving");
        QTest::addColumn<int>("sinceCut"); // -1: no cut; -2: the boot loader the cut transfer wrote
        QTest::addColumn<bool>("otherSinceCut");
        QTest::addColumn<QStringList>("otherNotes");
        QTest::addColumn<vuq::AskReason>("reason");
        QTest::addColumn<bool>("heard"); // the system told of its arrival; else a look found it then
        using R = vuq::AskReason;
        const QStringList none;
        const QStringList shared { kPortA };
        QTest::newRow("4.5 s after its leaving") << kPortA << false << 4500 << false << false << -1 << false << none
                                                 << R::None << true;
        QTest::newRow("5 s after") << kPortA << false << 5000 << false << false << -1 << false << none << R::None << true;
        QTest::newRow("5.001 s after") << kPortA << false << 5001 << false << false << -1 << false << none << R::Late << true;
        QTest::newRow("in time, another note names the port")
            << kPortA << false << 1000 << false << false << -1 << false << shared << R::SharedPort << true;
        QTest::newRow("in time, on another port")
            << kPortB << false << 1000 << false << false << -1 << false << none << R::OtherPort << true;
        QTest::newRow("in time, port unreadable")
            << QString() << false << 1000 << false << false << -1 << false << none << R::OtherPort << true;
        QTest::newRow("in time, after it answered again")
            << kPortA << false << 1000 << true << false << -1 << false << none << R::CameBack << true;
        QTest::newRow("in time, another device on the port meanwhile")
            << kPortA << false << 1000 << false << true << -1 << false << none << R::OtherDevice << true;
        QTest::newRow("the boot loader a cut transfer wrote")
            << kPortA << false << -1 << false << false << -2 << false << none << R::None << true;
        QTest::newRow("4 s after a cut boot loader left")
            << kPortA << false << -1 << false << false << 4000 << false << none << R::None << true;
        QTest::newRow("6 s after a cut boot loader left")
            << kPortA << false << -1 << false << false << 6000 << false << none << R::LateAfterCut << true;
        QTest::newRow("after a cut, another device on the port meanwhile")
            << kPortA << false << -1 << false << false << 1000 << true << none << R::OtherDevice << true;
        QTest::newRow("after a cut, another note names the port")
            << kPortA << false << -1 << false << false << 1000 << false << shared << R::SharedPort << true;
        QTest::newRow("late after its leaving, in time after a cut")
            << kPortA << false << 9000 << false << false << 1000 << false << none << R::None << true;
        QTest::newRow("there at the start") << kPortA << true << -1 << false << false << -1 << false << none
                                            << R::AtStart << true;
        QTest::newRow("there at the start, another note names the port")
            << kPortA << true << -1 << false << false << -1 << false << shared << R::SharedPort << true;
        QTest::newRow("arrived in a run that did not see it leave")
            << kPortA << false << -1 << false << false << -1 << false << none << R::NotSeenLeaving << true;
        QTest::newRow("found 4.5 s after its leaving, not heard arriving")
            << kPortA << false << 4500 << false << false << -1 << false << none << R::None << false;
        QTest::newRow("found 5.001 s after its leaving, not heard arriving")
            << kPortA << false << 5001 << false << false << -1 << false << none << R::ArrivalUnheard << false;
        QTest::newRow("found 6 s after a cut boot loader left, not heard arriving")
            << kPortA << false << -1 << false << false << 6000 << false << none << R::ArrivalUnheard << false;
        QTest::newRow("found late, another device seen meanwhile")
            << kPortA << false << 9000 << false << true << -1 << false << none << R::OtherDevice << false;
    }
    void askReason()
    {
        QFETCH(QString, port);
        QFETCH(bool, atStart);
        QFETCH(int, sinceLeaving);
        QFETCH(bool, cameBack);
        QFETCH(bool, otherSinceLeaving);
        QFETCH(int, sinceCut);
        QFETCH(bool, otherSinceCut);
        QFETCH(QStringList, otherNotes);
        QFETCH(vuq::AskReason, reason);
        QFETCH(bool, heard);
        vuq::ArrivalFacts facts;
        facts.port = port;
        facts.arrivalHeard = heard;
        facts.atStart = atStart;
        facts.leftThisRun = sinceLeaving >= 0;
        facts.sinceLeavingMs = sinceLeaving;
        facts.cameBack = cameBack;
        facts.otherDeviceSinceLeaving = otherSinceLeaving;
        facts.heldByCut = sinceCut == -2;
        facts.afterCut = sinceCut >= 0;
        facts.sinceCutMs = sinceCut;
        facts.otherDeviceSinceCut = otherSinceCut;
        facts.otherNotesPorts = otherNotes;
        QCOMPARE(vuq::askReason(kPortA, facts), reason);
        QCOMPARE(vuq::writeUnasked(kPortA, facts), reason == vuq::AskReason::None);
        // A note that knows no port proves nothing.
        QCOMPARE(vuq::askReason(QString(), facts), vuq::AskReason::OtherPort);
    }

    // What the run saw after a cut: the boot loader it wrote, another on the port in time or late, and a device
    // seen on the port between, however many devices came elsewhere since; a keyboard's leaving followed by another
    // device there.
    void cutsAndOtherDevicesBoundTheTrust()
    {
        vuq::UpgradeNote note { kModel, kSerial, kPortA, QStringLiteral("M252"), kPath, QString(), QString() };
        const QString removal = QStringLiteral("\\\\?\\HID#VID_0416&PID_3F00#") + kLoaderA;
        // Devices that come and go on another port, far more than the program kept of them once.
        const auto manyElsewhere = [](vuq::BootLoaderArrivals &arrivals, quint32 at) {
            for (int i = 0; i < 70; ++i)
                arrivals.deviceSeen(kPortC, at);
            for (int i = 0; i < 70; ++i) {
                arrivals.arrived(QStringLiteral("/dev/hidraw30"), kPortC, at);
                arrivals.left(QStringLiteral("/dev/hidraw30"), at);
            }
        };
        // The boot loader written from 1000 on is cut off at 2000; its removal is heard at 2500.
        const auto cutOff = [&](vuq::BootLoaderArrivals &arrivals) {
            const vuq::BootLoaderArrival written = arrivals.arrived(kLoaderA, kPortA, 1000, kInstanceA);
            arrivals.transferStarted(note, kPortA, written.number);
            arrivals.transferCut(note, kPortA, written.number, 2000);
            const vuq::AskReason held = arrivals.askReason(note, written, {}); // still there
            arrivals.left(removal, 2500); // it left at the cut at the latest
            return held == vuq::AskReason::None ? written.number : -1;
        };
        vuq::BootLoaderArrivals inTime;
        QVERIFY(cutOff(inTime) > 0);
        QCOMPARE(inTime.askReason(note, inTime.arrived(kLoaderB, kPortA, 6900), {}), vuq::AskReason::None);
        vuq::BootLoaderArrivals late;
        const int number = cutOff(late);
        late.transferCut(note, kPortA, number, 9000); // the same boot loader cut again: it left when first cut
        QCOMPARE(late.askReason(note, late.arrived(kLoaderB, kPortA, 7001), {}), vuq::AskReason::LateAfterCut);
        vuq::BootLoaderArrivals elsewhere;
        cutOff(elsewhere);
        elsewhere.deviceSeen(kPortB, 3000); // another port
        QCOMPARE(elsewhere.askReason(note, elsewhere.arrived(kLoaderB, kPortA, 3500), {}), vuq::AskReason::None);
        vuq::BootLoaderArrivals between;
        cutOff(between);
        between.deviceSeen(kPortA, 3000);
        manyElsewhere(between, 3200);
        QCOMPARE(between.askReason(note, between.arrived(kLoaderB, kPortA, 3500), {}), vuq::AskReason::OtherDevice);

        vuq::BootLoaderArrivals restart;
        restart.restartSent(note, kPath, QStringLiteral("VID_0416&PID_C345"), 1000);
        restart.linkLost(kPath, 1500);
        restart.deviceSeen(kPortA, 2300);
        manyElsewhere(restart, 2400);
        QCOMPARE(restart.askReason(note, restart.arrived(kLoaderA, kPortA, 4000), {}), vuq::AskReason::OtherDevice);
    }

    // The cut boot loader is written again unasked only while the program can vouch that it never left: found at
    // every look since the cut as the same enumeration of its device. Nothing heard, another device the system
    // enumerated on its node and port is another arrival, and one whose enumeration cannot be read (at the cut or at
    // a look since) is not vouched for, neither by the cut nor by its keyboard's leaving, which it followed in time.
    void theCutBootLoaderIsVouchedFor_data()
    {
        QTest::addColumn<QString>("instanceAtCut");
        QTest::addColumn<QString>("instanceAtLook");
        QTest::addColumn<quint32>("lookAt");
        QTest::addColumn<vuq::AskReason>("reason");
        QTest::newRow("the same enumeration, 60 s later")
            << kInstanceA << kInstanceA << quint32(62000) << vuq::AskReason::None;
        QTest::newRow("another enumeration, 60 s later")
            << kInstanceA << kInstanceB << quint32(62000) << vuq::AskReason::ArrivalUnheard;
        QTest::newRow("another enumeration, 3 s later")
            << kInstanceA << kInstanceB << quint32(5000) << vuq::AskReason::None;
        QTest::newRow("its enumeration unread")
            << kInstanceA << QString() << quint32(62000) << vuq::AskReason::ArrivalUnheard;
        QTest::newRow("its enumeration unread at the cut and since, 8 s later")
            << QString() << QString() << quint32(10000) << vuq::AskReason::ArrivalUnheard;
        QTest::newRow("its enumeration unread at the cut and since, at once")
            << QString() << QString() << quint32(2000) << vuq::AskReason::ArrivalUnheard;
    }
    void theCutBootLoaderIsVouchedFor()
    {
        QFETCH(QString, instanceAtCut);
        QFETCH(QString, instanceAtLook);
        QFETCH(quint32, lookAt);
        QFETCH(vuq::AskReason, reason);
        vuq::UpgradeNote note { kModel, kSerial, kPortA, QStringLiteral("M252"), kPath, QString(), QString() };
        vuq::BootLoaderArrivals arrivals;
        // Its keyboard was told to restart and left; the boot loader came 0.2 s later.
        arrivals.restartSent(note, kPath, QStringLiteral("VID_0416&PID_C345"), 500);
        arrivals.linkLost(kPath, 800);
        const int written = arrivals.follow({ { kLoaderA, kPortA, 0, instanceAtCut } }, 1000).first().number;
        arrivals.transferStarted(note, kPortA, written);
        arrivals.transferCut(note, kPortA, written, 2000);
        const vuq::PortedBootLoader found
            = arrivals.follow({ { kLoaderA, kPortA, 0, instanceAtLook } }, lookAt).first();
        QCOMPARE(found.number == written, instanceAtLook == instanceAtCut);
        QCOMPARE(arrivals.askReason(note, arrivals.arrival(kLoaderA), {}), reason);
    }

    // The keyboard leaves once, by its own removal (its IDs on its node) or its link finding it gone; a device that
    // takes its node name later moves nothing, and one that answers again after it left proves nothing by timing.
    void leavingIsTheKeyboardsOwn()
    {
        vuq::UpgradeNote note { kModel, kSerial, kPortA, QStringLiteral("M252"), kPath, QString(), QString() };
        const QString node = QStringLiteral("\\\\?\\HID#VID_%1&PID_%2#") + kPath;
        vuq::BootLoaderArrivals arrivals;
        arrivals.restartSent(note, kPath, QStringLiteral("VID_0416&PID_C345"), 1000);
        arrivals.deviceRemoved(
            node.arg(QStringLiteral("0416"), QStringLiteral("C345")).replace(kPath, kOtherPath), 1500);
        QVERIFY(!arrivals.hasLeft(note)); // another node
        arrivals.deviceRemoved(node.arg(QStringLiteral("0416"), QStringLiteral("C345")), 2000);
        QVERIFY(arrivals.hasLeft(note));
        arrivals.deviceRemoved(node.arg(QStringLiteral("0416"), QStringLiteral("3F00")), 4000); // its node, reused
        arrivals.linkLost(kPath, 4500);
        const vuq::BootLoaderArrival soon = arrivals.arrived(kLoaderB, kPortA, 6000);
        QVERIFY(arrivals.writeUnasked(note, soon, {}));
        const vuq::BootLoaderArrival late = arrivals.arrived(kLoaderA, kPortA, 10000);
        QCOMPARE(arrivals.factsFor(note, late, {}).sinceLeavingMs, qint64(8000));
        QVERIFY(!arrivals.writeUnasked(note, late, {}));
        // A keyboard of its model and serial number that answers after it left, on any port, is back; one that
        // answered all along proves nothing.
        const auto portOf = [](const QString &path) { return path == kPath ? kPortA : QStringLiteral("1-9"); };
        arrivals.keyboardsAnswer({ { kOtherPath, kModel, QStringLiteral("0000") } }, portOf);
        QVERIFY(arrivals.writeUnasked(note, soon, {})); // another serial number
        arrivals.keyboardsAnswer({ { kOtherPath, kModel, kSerial } }, portOf);
        QVERIFY(!arrivals.writeUnasked(note, soon, {}));
        QVERIFY(arrivals.cameBack(note));

        vuq::BootLoaderArrivals twin;
        twin.restartSent(note, kPath, QStringLiteral("VID_0416&PID_C345"), 1000);
        twin.keyboardsAnswer({ { kPath, kModel, kSerial }, { kOtherPath, kModel, kSerial } }, portOf);
        twin.deviceRemoved(node.arg(QStringLiteral("0416"), QStringLiteral("C345")), 2000);
        twin.keyboardsAnswer({ { kOtherPath, kModel, kSerial } }, portOf);
        QVERIFY(!twin.cameBack(note)); // answering all along
        twin.keyboardsAnswer({ { kPath, kModel, kSerial } }, portOf);
        QVERIFY(twin.cameBack(note)); // on its own node, on a port again

        // Not heard leaving: it left at its last answer, once a boot loader is on its port.
        vuq::BootLoaderArrivals unheard;
        unheard.restartSent(note, kPath, QStringLiteral("VID_0416&PID_C345"), 1000);
        unheard.keyboardAnswered(note, 1700);
        const vuq::BootLoaderArrival loader = unheard.arrived(kLoaderA, kPortA, 6800);
        QCOMPARE(unheard.factsFor(note, loader, {}).sinceLeavingMs, qint64(5100));
        unheard.deviceRemoved(node.arg(QStringLiteral("0416"), QStringLiteral("C345")), 6500);
        QCOMPARE(unheard.factsFor(note, loader, {}).sinceLeavingMs, qint64(5100));
    }

    // Every arrival has a number of its own: a boot loader replaced on its node and port is another arrival; one the
    // program did not hear arrive counts from when it is first seen; one on the bus at the start is marked so.
    void arrivalsAreNumbered()
    {
        vuq::BootLoaderArrivals arrivals;
        arrivals.recordStart({ { kLoaderA, kPortA } });
        const Loaders first = arrivals.follow({ { kLoaderA, kPortA } }, 100);
        QVERIFY(arrivals.arrival(kLoaderA).atStart);
        arrivals.left(QStringLiteral("\\\\?\\HID#VID_0416&PID_3F00#") + kLoaderA, 150);
        QCOMPARE(arrivals.arrival(kLoaderA).number, 0);
        const int again = arrivals.arrived(kLoaderA, kPortA, 200).number;
        QVERIFY(again != first.first().number);
        const Loaders now = arrivals.follow({ { kLoaderA, kPortA }, { kLoaderB, kPortB } }, 300);
        QCOMPARE(now.at(0).number, again);
        QVERIFY(now.at(1).number > again);
        QCOMPARE(arrivals.arrival(kLoaderB).at, quint32(300));
        QVERIFY(!arrivals.arrival(kLoaderB).atStart);
        // The same node on another port is another device.
        QVERIFY(arrivals.follow({ { kLoaderB, kPortC } }, 400).first().number != now.at(1).number);
        QCOMPARE(arrivals.arrival(kLoaderA).number, 0); // no longer on the bus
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
