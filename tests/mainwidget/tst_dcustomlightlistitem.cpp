// The custom-light row: item info and "Using", presses, renaming with its limits and failures, styles.
#include "ui/mainwidget/devicePage/dcustomlightlistitem.h"

#include "data/ddatamanager.h"
#include "data/xmlinterface.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

// init and cleanup run around each test function, so every test gets a fresh copy of
// lighting/profile.xml in its own temporary folder and a newly shown row.
class TestDCustomLightListItem : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void freshRow();
    void itemInfoTicksOnlyUsing_data();
    void itemInfoTicksOnlyUsing();
    void pressesAndTheUsingBox();
    void rename_data();
    void rename();
    void renameThatCannotBeStored_data();
    void renameThatCannotBeStored();
    void cancelKeepsTheName();
    void selectedLookFollowsTheTheme();

private:
    // qFatal ends the whole run when a widget name is not found, instead of letting a later line
    // dereference null.
    template <typename T> T *child(const char *name) const
    {
        T *widget = m_row->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }
    // Reads profile 1's custom lights from the file and returns the name stored under the given
    // index, or "(none)" when no entry has it, so that a failed comparison still prints something
    // readable.
    QString storedName(const char *index);
    // Binds the row to the copied file, loads entry 2 named "Custom 3", and double-clicks the name
    // to switch the stack to page 1, the edit page, which is prefilled with the current name.
    void openRename();

    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_path;
    xmlInterface m_xml;
    DCustomLightListItem *m_row = nullptr;
};

void TestDCustomLightListItem::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // copyFixture returns an empty path when the copy fails, and that is checked next.
    m_path = vuqtest::copyFixture(QStringLiteral("lighting/profile.xml"), *m_dir).toLocal8Bit();
    QVERIFY(!m_path.isEmpty());
    m_row = new DCustomLightListItem;
    m_row->resize(400, 32);
    m_row->show();
    // Waiting until the row is exposed makes isVisible and the faked mouse events behave as they
    // do on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_row));
}

void TestDCustomLightListItem::cleanup()
{
    // The row is deleted before the folder, so the file it was bound to stays in place until the
    // row is gone.
    delete m_row;
    m_dir.reset();
}

QString TestDCustomLightListItem::storedName(const char *index)
{
    QList<CustomLightInfo> lights;
    m_xml.getCustomLightList(m_path.constData(), "1", lights);
    for (const CustomLightInfo &light : lights) {
        if (qstrcmp(light.index, index) == 0)
            return QString::fromUtf8(light.name);
    }
    return QStringLiteral("(none)");
}

void TestDCustomLightListItem::openRename()
{
    m_row->setXmlInfo(m_path.constData(), &m_xml);
    // The second field is the entry index looked up in the file, the third the shown name, the
    // fourth the using status and the fifth the using flag index.
    m_row->setItemInfo({ "1", "2", "Custom 3", "UnUsing", -1 });
    QTest::mouseDClick(child<QLabel>("label_CustomItemName"), Qt::LeftButton);
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 1);
    QCOMPARE(child<QLineEdit>("lineEdit_CustomItemName")->text(), QStringLiteral("Custom 3"));
}

void TestDCustomLightListItem::freshRow()
{
    QCOMPARE(child<QLabel>("label_CustomItemName")->text(), QStringLiteral("Custom Light Item"));
    QVERIFY(!child<QCheckBox>("checkBox")->isChecked());
    // Before any info is set, the index reads "-1", name and status are empty, the flag index is
    // -1, and the stack shows the name page.
    QCOMPARE(m_row->getCustomLightIndex(), QStringLiteral("-1"));
    QCOMPARE(m_row->getCustomLightName(), QString());
    QCOMPARE(m_row->getUsingStatus(), QString());
    QCOMPARE(m_row->getUsingFlagIndex(), -1);
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 0);
    QVERIFY(!child<QPushButton>("pushButton_CustomOperate")->isVisible());
}

void TestDCustomLightListItem::itemInfoTicksOnlyUsing_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("ticked");
    // Only the exact text "Using" ticks the box; "using" and the empty string do not.
    QTest::newRow("Using") << "Using" << true;
    QTest::newRow("UnUsing") << "UnUsing" << false;
    QTest::newRow("lower case") << "using" << false;
    QTest::newRow("empty") << "" << false;
}

void TestDCustomLightListItem::itemInfoTicksOnlyUsing()
{
    QFETCH(QString, status);
    QFETCH(bool, ticked);
    QSignalSpy using_(m_row, &DCustomLightListItem::sigCustomLightUsingStatus);
    m_row->setItemInfo({ "1", "0", "Alphabets", status, 0 });
    QCOMPARE(child<QCheckBox>("checkBox")->isChecked(), ticked);
    QCOMPARE(child<QLabel>("label_CustomItemName")->text(), QStringLiteral("Alphabets"));
    QCOMPARE(m_row->getUsingStatus(), status);
    QCOMPARE(m_row->getUsingFlagIndex(), 0);
    // Ticking from code changes the box but does not emit sigCustomLightUsingStatus, which is why
    // the spy stays at zero.
    m_row->setUsingChecked(!ticked);
    QCOMPARE(child<QCheckBox>("checkBox")->isChecked(), !ticked);
    QCOMPARE(using_.count(), 0);
}

void TestDCustomLightListItem::pressesAndTheUsingBox()
{
    m_row->setItemInfo({ "1", "2", "Custom 3", "UnUsing", -1 });
    QSignalSpy clicked(m_row, &DCustomLightListItem::sigCustomLightItemMouseClicked);
    QSignalSpy using_(m_row, &DCustomLightListItem::sigCustomLightUsingStatus);

    QTest::mousePress(child<QLabel>("label_CustomItemName"), Qt::LeftButton);
    QTest::mousePress(m_row, Qt::RightButton);
    QCOMPARE(clicked.count(), 2);
    // A left press on the label and a right press on the row both emit the click signal with the
    // index and the name.
    QCOMPARE(clicked.at(1), (QVariantList { "2", "Custom 3" }));

    QCheckBox *box = child<QCheckBox>("checkBox");
    // The click lands 6 px into the box, which emits only the using signal with true and does not
    // count as a press on the row.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(using_.count(), 1);
    QCOMPARE(using_.at(0).at(0).toBool(), true);
    // The device page decides what "Using" means; the row keeps its values until told.
    QCOMPARE(m_row->getUsingStatus(), QStringLiteral("UnUsing"));
    QCOMPARE(m_row->getUsingFlagIndex(), -1);
}

void TestDCustomLightListItem::rename_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");

    QTest::newRow("plain") << "Keys"
                           << "Keys";
    // Only an empty name is refused; blanks are stored as typed.
    QTest::newRow("blanks are kept") << "  "
                                     << "  ";
    QTest::newRow("UTF-8") << QStringLiteral("Zone été 夜") << QStringLiteral("Zone été 夜");
    // 40 two-byte letters are 80 bytes; 31 of them fill the 63 bytes the file's reader keeps.
    QTest::newRow("cut on a character boundary") << QString(40, QChar(0xE9)) << QString(31, QChar(0xE9));
}

void TestDCustomLightListItem::rename()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QSignalSpy success(m_row, &DCustomLightListItem::sigModifyCustomLightItemNameSuccess);
    openRename();
    child<QLineEdit>("lineEdit_CustomItemName")->setText(typed);
    child<QPushButton>("pushButton_Save")->click();

    QCOMPARE(success.count(), 1);
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 0);
    QCOMPARE(m_row->getCustomLightName(), name);
    QCOMPARE(child<QLabel>("label_CustomItemName")->text(), name);
    // The new name reaches the getter, the label and the file, while entry 0 keeps "Alphabets", so
    // only entry 2 was written.
    QCOMPARE(storedName("2"), name);
    QCOMPARE(storedName("0"), QStringLiteral("Alphabets"));
}

void TestDCustomLightListItem::renameThatCannotBeStored_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("failure");
    QTest::newRow("empty name") << ""
                                << "empty";
    QTest::newRow("entry gone from the file") << "Keys"
                                              << "missing";
    QTest::newRow("no store given") << "Keys"
                                    << "store";
}

void TestDCustomLightListItem::renameThatCannotBeStored()
{
    QFETCH(QString, typed);
    QFETCH(QString, failure);
    QSignalSpy empty(m_row, &DCustomLightListItem::sigModifyCustomLightItemNameIsEmpty);
    QSignalSpy success(m_row, &DCustomLightListItem::sigModifyCustomLightItemNameSuccess);
    QSignalSpy failed(m_row, &DCustomLightListItem::customLightRenameFailed);
    openRename();
    // Index 7 has no entry in the file, and a null xmlInterface leaves the row with nothing to
    // write to.
    if (failure == QLatin1String("missing"))
        m_row->setItemInfo({ "1", "7", "Custom 3", "UnUsing", -1 });
    else if (failure == QLatin1String("store"))
        m_row->setXmlInfo(m_path.constData(), nullptr);
    // The file's bytes are kept so the end of the test can prove that nothing was written.
    const QByteArray file = vuqtest::readFile(QString::fromLocal8Bit(m_path));

    child<QLineEdit>("lineEdit_CustomItemName")->setText(typed);
    child<QPushButton>("pushButton_Save")->click();

    QCOMPARE(success.count(), 0);
    // An empty name is reported through its own signal; the other two failures are reported
    // through customLightRenameFailed.
    QCOMPARE(empty.count(), failure == QLatin1String("empty") ? 1 : 0);
    QCOMPARE(failed.count(), failure == QLatin1String("empty") ? 0 : 1);
    // The edit stays open with what was typed, and nothing changed.
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 1);
    QCOMPARE(child<QLineEdit>("lineEdit_CustomItemName")->text(), typed);
    QCOMPARE(m_row->getCustomLightName(), QStringLiteral("Custom 3"));
    QCOMPARE(vuqtest::readFile(QString::fromLocal8Bit(m_path)), file);
}

void TestDCustomLightListItem::cancelKeepsTheName()
{
    openRename();
    child<QLineEdit>("lineEdit_CustomItemName")->setText(QStringLiteral("Other"));
    child<QPushButton>("pushButton_Cancel")->click();
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 0);
    QCOMPARE(child<QLabel>("label_CustomItemName")->text(), QStringLiteral("Custom 3"));
    QCOMPARE(storedName("2"), QStringLiteral("Custom 3"));

    QTest::mouseDClick(child<QLabel>("label_CustomItemName"), Qt::LeftButton);
    // Opening the edit again refills it with the kept name, not with the discarded "Other".
    QCOMPARE(child<QLineEdit>("lineEdit_CustomItemName")->text(), QStringLiteral("Custom 3"));
}

void TestDCustomLightListItem::selectedLookFollowsTheTheme()
{
    auto *frame = child<QFrame>("frame_5");
    auto *label = child<QLabel>("label_CustomItemName");
    DDataManager *data = DDataManager::getInstance();

    // The row is selected before the theme loads, so updateTheme applies the selected look with
    // theme 1's colours.
    m_row->setSelectStatus(true);
    data->loadThemeConfig(1);
    m_row->updateTheme();
    const ThemeColors light = data->getThemeColors();
    // The selected look has no hover rule.
    QVERIFY(!frame->styleSheet().contains(QLatin1String(":hover")));
    QVERIFY(frame->styleSheet().contains(QStringLiteral("rgb(%1)").arg(light.DeviceLeftAreaItemSelectedColor)));
    QVERIFY(label->styleSheet().contains(QStringLiteral("rgb(%1)").arg(light.DeviceLeftAreaItemTextSelectedColor)));

    m_row->setSelectStatus(false);
    // Unselected, the frame gets the hover colour and a background of rgba(0,0,0,0.004).
    QVERIFY(frame->styleSheet().contains(
        QStringLiteral(":hover{\tbackground-color: rgb(%1); }").arg(light.DeviceLeftAreaItemHoverColor)));
    QVERIFY(frame->styleSheet().contains(QLatin1String("rgba(0,0,0,0.004)")));
    // The row's background is next to transparent: over white it paints white, not black.
    QVERIFY(vuqtest::colourOverWhite(QStringLiteral("frame_5"), frame->styleSheet()).lightness() > 250);
    QVERIFY(label->styleSheet().contains(QStringLiteral("rgb(%1)").arg(light.DeviceLeftAreaItemTextDefaultColor)));
    // DDataManager::getInstance returns the same store to the later test functions, so theme 0 is
    // loaded back here.
    data->loadThemeConfig(0);
}

QTEST_MAIN(TestDCustomLightListItem)
#include "tst_dcustomlightlistitem.moc"
