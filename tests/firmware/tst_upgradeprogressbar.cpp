// The upgrade row's progress bar as drawn: in every built-in theme the filled part stands out from the dialog more
// than the empty track does, so a full bar never reads as an empty one; in the light theme the fill reads at 3:1 on
// both.
#include "data/ddatamanager.h"
#include "data/themecolors.h"
#include "ui/firmware/updatefirmwareinfoitem.h"
#include "ui/widgets/themetemplate.h"

#include <QImage>
#include <QProgressBar>
#include <QtTest>

#include <algorithm>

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
    // Whether the fill is held to 3:1 on the track and on the dialog (the themes on a dark dialog keep the bar
    // they had).
    QTest::addColumn<bool>("reads");
    QTest::newRow("dark") << 0 << false;
    QTest::newRow("light") << 1 << true;
    QTest::newRow("blue") << 2 << false;
    QTest::newRow("pink") << 3 << false;
}

void TestUpgradeProgressBar::fillStandsOutFromTheDialog()
{
    QFETCH(int, theme);
    QFETCH(bool, reads);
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
    if (reads) {
        const double least = std::min(vuq::contrastRatio(fill, track), vuq::contrastRatio(fill, dialog));
        QVERIFY2(
            least >= vuq::kLargeTextContrast, qPrintable(QStringLiteral("fill %1: %2").arg(fill.name()).arg(least)));
    }
}

QTEST_MAIN(TestUpgradeProgressBar)
#include "tst_upgradeprogressbar.moc"
