// Which keyboard in application mode may be the one an unfinished firmware upgrade was noted for.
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
    void mayBeNotedKeyboard_data()
    {
        QTest::addColumn<QString>("notedSerial");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("noted");
        QTest::newRow("its serial number") << kSerial << kPath << kModel << kSerial << true;
        QTest::newRow("its serial number on another port") << kSerial << kOtherPath << kModel << kSerial << true;
        QTest::newRow("another serial number on its path") << kSerial << kPath << kModel << kOtherSerial << false;
        QTest::newRow("serial not read yet, its path and model") << kSerial << kPath << kModel << QString() << true;
        QTest::newRow("serial not read yet, another model") << kSerial << kPath << kOtherModel << QString() << false;
        QTest::newRow("serial not read yet, another path") << kSerial << kOtherPath << kModel << QString() << false;
        QTest::newRow("note without serial, its model anywhere")
            << QString() << kOtherPath << kModel << kOtherSerial << true;
        QTest::newRow("note without serial, another model") << QString() << kPath << kOtherModel << kSerial << false;
    }

    void mayBeNotedKeyboard()
    {
        QFETCH(QString, notedSerial);
        QFETCH(QString, path);
        QFETCH(QString, model);
        QFETCH(QString, serial);
        QFETCH(bool, noted);
        const vuq::NotedKeyboard note { kPath, kModel, notedSerial };
        QCOMPARE(vuq::mayBeNotedKeyboard(note, { path, model, serial }), noted);
    }
};

QTEST_GUILESS_MAIN(TestNotedKeyboard)
#include "tst_notedkeyboard.moc"
