// The upgrade row's progress bar as drawn: in every built-in theme the filled part stands out from the dialog more
// than the empty track does, so a full bar never reads as an empty one.
#include "data/ddatamanager.h"
#include "data/themecolors.h"
#include "ui/firmware/updatefirmwareinfoitem.h"
#include "ui/widgets/themetemplate.h"

#include <QImage>
#include <QProgressBar>
#include <QtTest>

class TestUpgradeProgressBar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fillStandsOutFromTheDialog_data();
    void fillStandsOutFromTheDialog();
};

void TestUpgradeProgressBar::fillStandsOutFromTheDialog_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("dark") << 0;
    QTest::newRow("light") << 1;
    QTest::newRow("blue") << 2;
    QTest::newRow("pink") << 3;
}

void TestUpgradeProgressBar::fillStandsOutFromTheDialog()
{
    QFETCH(int, theme);
    DDataManager *store = DDataManager::getInstance();
    store->setBgImageIsUsing(false);
    store->loadThemeConfig(theme);
    const QColor dialog = vuq::themeColor(store->getThemeColors().UpgradeBgColor, 255);

    UpdateFirmwareInfoItem row;
    auto *bar = row.findChild<QProgressBar *>(QStringLiteral("progressBar"));
    QVERIFY(bar);
    bar->resize(200, 18);
    row.setUpgradeProgress(50);
    // Drawn over the dialog's own background, as it is shown.
    QImage shown(bar->size(), QImage::Format_ARGB32);
    shown.fill(dialog);
    bar->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
    const int middle = bar->height() / 2;
    const QColor fill = shown.pixelColor(bar->width() / 4, middle);
    const QColor track = shown.pixelColor(bar->width() * 3 / 4, middle);
    QVERIFY2(fill != track, qPrintable(fill.name()));
    QVERIFY2(vuq::contrastRatio(fill, dialog) > vuq::contrastRatio(track, dialog),
        qPrintable(QStringLiteral("fill %1, track %2 on %3").arg(fill.name(), track.name(), dialog.name())));
}

QTEST_MAIN(TestUpgradeProgressBar)
#include "tst_upgradeprogressbar.moc"
