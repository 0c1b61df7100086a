// The udev rule printed from the device list: uaccess on the vendor interface of every supported device
// and on the boot loader, nothing world-writable, bad IDs refused.
#include "udevrule.h"

#include "data/xmlinterface.h"
#include "base/deviceids.h"
#include "testsupport.h"

#include <QtTest>

using namespace vuq;

namespace {

// Parses the support list kept beside the test binaries into SupportHidInfo entries, the same list
// the program reads.
QList<SupportHidInfo> builtInList()
{
    QList<SupportHidInfo> list;
    xmlInterface xml;
    xml.readSupportHidList(
        QFile::encodeName(vuqtest::binDir() + QStringLiteral("/configDir/hidListSupport.xml")).constData(), list);
    return list;
}

} // namespace

class TestUdevRule : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each device's IDs must appear upper-cased in a hidraw kernel name match on USB bus 0003,
    // e.g. Vid 0c45 and Pid a21c as KERNELS=="0003:0C45:A21C.*", jumping to the vendor label.
    void everySupportedDeviceHasItsVendorInterface()
    {
        const QList<SupportHidInfo> supported = builtInList();
        QVERIFY(!supported.isEmpty());
        QStringList problems;
        const QString rule = udevRuleText(supported, &problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        for (const SupportHidInfo &info : supported) {
            const QString match
                = QStringLiteral("KERNELS==\"0003:%1:%2.*\", GOTO=\"vuqgamingkeyboard_vendor\"")
                      .arg(QString::fromLatin1(info.Vid).toUpper(), QString::fromLatin1(info.Pid).toUpper());
            QVERIFY2(rule.contains(match), qPrintable(match));
        }
        // The boot loader IDs come from kBootLoaderIds, not the XML list, and jump to their own
        // label.
        for (const BootLoaderId &id : kBootLoaderIds) {
            const QString match
                = QStringLiteral("KERNELS==\"0003:%1:%2.*\", GOTO=\"vuqgamingkeyboard_bootloader\"")
                      .arg(QString::fromLatin1(id.vid).toUpper(), QString::fromLatin1(id.pid).toUpper());
            QVERIFY2(rule.contains(match), qPrintable(match));
        }
    }

    // Device lines only jump to a label; access is given once per label, and only to interface 02
    // of a device or 00 of the boot loader.
    void accessGoesOnlyToTheVendorInterfaceOfTheSeatUser()
    {
        const QString rule = udevRuleText(builtInList(), nullptr);
        QVERIFY(rule.contains(QLatin1String("SUBSYSTEM!=\"hidraw\", GOTO=\"vuqgamingkeyboard_end\"")));
        QVERIFY(rule.contains(
            QLatin1String("LABEL=\"vuqgamingkeyboard_vendor\"\nIMPORT{builtin}=\"usb_id\"\n"
                          "ENV{ID_USB_INTERFACE_NUM}==\"02\", TAG+=\"uaccess\"\nGOTO=\"vuqgamingkeyboard_end\"\n")));
        QVERIFY(rule.contains(QLatin1String("LABEL=\"vuqgamingkeyboard_bootloader\"\nIMPORT{builtin}=\"usb_id\"\n"
                                            "ENV{ID_USB_INTERFACE_NUM}==\"00\", TAG+=\"uaccess\"\n")));
        // Exactly two uaccess tags, one per label, however many devices there are. Finding no
        // MODE, GROUP or 0666 anywhere means the only access granted is to the seat user.
        QCOMPARE(rule.count(QLatin1String("TAG+=\"uaccess\"")), 2);
        QVERIFY(!rule.contains(QLatin1String("MODE")));
        QVERIFY(!rule.contains(QLatin1String("GROUP")));
        QVERIFY(!rule.contains(QLatin1String("0666")));
        QVERIFY(rule.endsWith(QLatin1String("LABEL=\"vuqgamingkeyboard_end\"\n")));
    }

    // IDs are compared without case, so "0c45:a21c" and "0C45:A21C" give a single match line.
    void lowerCaseAndRepeatedIdsAreWrittenOnce()
    {
        const QString rule
            = udevRuleText({ vuqtest::supportEntry("0c45", "a21c"), vuqtest::supportEntry("0C45", "A21C") }, nullptr);
        QCOMPARE(rule.count(QLatin1String("KERNELS==\"0003:0C45:A21C.*\"")), 1);
    }

    void badIdsAreRefused_data()
    {
        QTest::addColumn<QString>("vid");
        QTest::addColumn<QString>("pid");
        // Each row is a VID/PID pair that the rule writer must refuse, alongside one good entry.
        QTest::newRow("empty") << ""
                               << "C345";
        QTest::newRow("three digits") << "416"
                                      << "C345";
        QTest::newRow("not hexadecimal") << "0416"
                                         << "C34G";
        QTest::newRow("quote would break the rule") << "04\"6"
                                                    << "C345";
        QTest::newRow("glob would widen the match") << "0416"
                                                    << "C3*5";
    }

    // Each bad entry gives exactly one problem, and the good entry 2E88:B30A is still written.
    // Finding only one vendor jump shows the bad entry left no line of its own.
    void badIdsAreRefused()
    {
        QFETCH(QString, vid);
        QFETCH(QString, pid);
        QStringList problems;
        const QString rule
            = udevRuleText({ vuqtest::supportEntry(vid.toLatin1().constData(), pid.toLatin1().constData()),
                               vuqtest::supportEntry("2E88", "B30A") },
                &problems);
        QCOMPARE(problems.size(), 1);
        QVERIFY(rule.contains(QLatin1String("KERNELS==\"0003:2E88:B30A.*\"")));
        QCOMPARE(rule.count(QLatin1String("GOTO=\"vuqgamingkeyboard_vendor\"")), 1);
    }
};

// Guiless: the rule is only text and needs no widgets.
QTEST_GUILESS_MAIN(TestUdevRule)
#include "tst_udevrule.moc"
