// Which keyboard in application mode is the one an unfinished firmware upgrade was noted for, and which boot
// loader an upgrade may write.
#include "ui/firmware/bootloadertarget.h"
#include "ui/firmware/notedkeyboard.h"

#include <QtTest>

namespace {

const QString kPath = QStringLiteral("/dev/hidraw3");
const QString kOtherPath = QStringLiteral("/dev/hidraw7");
const QString kModel = QStringLiteral("Kbx054Q");
const QString kOtherModel = QStringLiteral("Kbx074QQQQ");
const QString kSerial = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
const QString kOtherSerial = QStringLiteral("FEDCBA9876543210FEDCBA9876543210");

} // namespace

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

    // The boot loader an upgrade may write: one that showed up after its keyboard left application mode, or, for
    // a keyboard that waits in its boot loader already, the only one on the bus.
    void restartedKeyboardTarget_data()
    {
        QTest::addColumn<QStringList>("excluded");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<bool>("keyboardLeft");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("path");
        const QString a = QStringLiteral("/dev/hidraw12");
        const QString b = QStringLiteral("/dev/hidraw13");
        QTest::newRow("its own after it left") << QStringList() << QStringList { a } << true << int(Target::Write) << a;
        QTest::newRow("its own beside one from before")
            << QStringList { b } << QStringList { b, a } << true << int(Target::Write) << a;
        QTest::newRow("none yet") << QStringList() << QStringList() << true << int(Target::Wait) << QString();
        QTest::newRow("only one from before")
            << QStringList { b } << QStringList { b } << true << int(Target::Wait) << QString();
        QTest::newRow("one while it answers")
            << QStringList() << QStringList { a } << false << int(Target::KeyboardAnswers) << QString();
        QTest::newRow("two new after it left")
            << QStringList() << QStringList { b, a } << true << int(Target::SeveralCandidates) << QString();
    }

    void restartedKeyboardTarget()
    {
        QFETCH(QStringList, excluded);
        QFETCH(QStringList, present);
        QFETCH(bool, keyboardLeft);
        QFETCH(int, verdict);
        QFETCH(QString, path);
        const Target target = vuq::restartedKeyboardTarget(excluded, present, keyboardLeft);
        QCOMPARE(int(target.verdict), verdict);
        QCOMPARE(target.path, path);
    }

    void waitingKeyboardTarget()
    {
        const QString a = QStringLiteral("/dev/hidraw12");
        QCOMPARE(int(vuq::waitingKeyboardTarget({}).verdict), int(Target::Wait));
        const Target one = vuq::waitingKeyboardTarget({ a });
        QCOMPARE(int(one.verdict), int(Target::Write));
        QCOMPARE(one.path, a);
        QCOMPARE(int(vuq::waitingKeyboardTarget({ QStringLiteral("/dev/hidraw13"), a }).verdict),
            int(Target::SeveralCandidates));
    }

private:
    using Target = vuq::BootLoaderTarget;
};

QTEST_GUILESS_MAIN(TestNotedKeyboard)
#include "tst_notedkeyboard.moc"
