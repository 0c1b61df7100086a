// The firmware information panel: its rows in the map's order, what a row shows of a key, refilling, and its end.
#include "ui/firmware/dfirwareinfoitem.h"
#include "ui/firmware/dfirwareinfoshow.h"

#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QScrollArea>
#include <QtTest>

// Each test builds its own panel or row on the stack, except the closing test, which parents the
// panel to a widget.
class TestDFirwareInfoShow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rowsComeInKeyOrder()
    {
        DFirwareInfoShow panel;
        // An empty panel has a fixed size, the "Firmware Info" title on its window and on
        // label_10, no help button and no rows.
        QCOMPARE(panel.size(), QSize(350, 370));
        QCOMPARE(panel.windowTitle(), QStringLiteral("Firmware Info"));
        QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("label_10"))->text(), QStringLiteral("Firmware Info"));
        QVERIFY(!(panel.windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(panel.rows().isEmpty());

        // Rows follow the keys in string order, so "10-..." comes before "2-...", because '1'
        // sorts before '2'.
        panel.setFirmwareInfo({ { "2-M252A1B2C3,Kbx054Q", "V1.00.01---2022/1/15 08:00:00" },
            { "10-NUCX,Kbx074QQQQ", "V1.00.02---2021/3/9 10:11:12" } });
        const QList<DFirwareInfoItem *> rows = panel.rows();
        QCOMPARE(rows.size(), 2);
        // A row shows the key without its part up to and including the first dash.
        QCOMPARE(rows.at(0)->hidInfoText(), QStringLiteral("NUCX,Kbx074QQQQ"));
        QCOMPARE(rows.at(0)->dateTimeText(), QStringLiteral("V1.00.02---2021/3/9 10:11:12"));
        QCOMPARE(rows.at(1)->hidInfoText(), QStringLiteral("M252A1B2C3,Kbx054Q"));
        QVERIFY(panel.findChild<QScrollArea *>()->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff);
    }

    void rowShowsKeyAfterItsFirstDash_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shown");
        // Only the first dash cuts the key, so a key without one stays whole and "3-" leaves
        // nothing.
        QTest::newRow("numbered") << "3-CH02KYZZ,Model7"
                                  << "CH02KYZZ,Model7";
        QTest::newRow("no dash") << "CH02KYZZ,Model7"
                                 << "CH02KYZZ,Model7";
        QTest::newRow("several dashes") << "3-CH-02,Model-7"
                                        << "CH-02,Model-7";
        QTest::newRow("dash last") << "3-"
                                   << "";
    }

    void rowShowsKeyAfterItsFirstDash()
    {
        QFETCH(QString, key);
        QFETCH(QString, shown);
        DFirwareInfoItem row;
        row.setItemInfo(key, QStringLiteral("V1---x"));
        QCOMPARE(row.hidInfoText(), shown);
        QCOMPARE(row.dateTimeText(), QStringLiteral("V1---x"));
    }

    // A second fill replaces every row of the first; the spacer stays last.
    void refillReplacesRows()
    {
        DFirwareInfoShow panel;
        panel.setFirmwareInfo({ { "1-A", "a" }, { "2-B", "b" }, { "3-C", "c" } });
        // QPointer turns null when its row is deleted, which shows whether the refill deleted the
        // old rows.
        QList<QPointer<DFirwareInfoItem>> old;
        for (DFirwareInfoItem *row : panel.rows())
            old.append(row);
        panel.setFirmwareInfo({ { "4-D", "d" } });
        QCOMPARE(panel.rows().size(), 1);
        QCOMPARE(panel.rows().first()->hidInfoText(), QStringLiteral("D"));
        QLayout *rows = panel.rows().first()->parentWidget()->layout();
        QVERIFY(rows->itemAt(rows->count() - 1)->spacerItem());
        // The old rows may be deleted later through the event loop, so the check waits for it.
        QTRY_VERIFY(std::all_of(old.begin(), old.end(), [](const auto &row) { return row.isNull(); }));
        // An empty fill leaves the panel with no rows.
        panel.setFirmwareInfo({});
        QVERIFY(panel.rows().isEmpty());
    }

    void closingDeletesThePanel()
    {
        QWidget settings;
        // The panel has a parent, so it turning null after close shows that closing deletes it
        // rather than leaving it to the parent.
        QPointer<DFirwareInfoShow> panel = new DFirwareInfoShow(&settings);
        panel->show();
        panel->close();
        QTRY_VERIFY(panel.isNull());
    }
};

QTEST_MAIN(TestDFirwareInfoShow)
#include "tst_dfirwareinfoshow.moc"
