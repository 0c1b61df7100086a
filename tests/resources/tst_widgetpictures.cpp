// The pictures the device page's widgets name are in the resource tree: the device list's entries, the menus'
// icons in both states and the lights switch.
#include "devicepagefixture.h"
#include "ui/mainwidget/devicePage/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/effectbuttons.h"
#include "ui/widgets/custombutton.h"

#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

using vuqtest::DevicePageFixture;

namespace {

// The picture a style sheet's border-image names (":/..." resource path); empty when it names none.
QString borderImageOf(const QString &styleSheet)
{
    static const QRegularExpression url(QStringLiteral("border-image\\s*:\\s*url\\(([^)]+)\\)"));
    return url.match(styleSheet).captured(1);
}

// The mean grey of a picture's visible pixels, weighted by their opacity.
double meanGrey(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    double weight = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            sum += qGray(pixel) * qAlpha(pixel);
            weight += qAlpha(pixel);
        }
    }
    return weight > 0 ? sum / weight : 0;
}

} // namespace

class tst_WidgetPictures : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void deviceListEntriesShowTheirPicture();
    void menuIconsExistInBothStates();
    void lightsSwitchPictures();
    void selectedPicturesAreNotDarker_data();
    void selectedPicturesAreNotDarker();
};

void tst_WidgetPictures::deviceListEntriesShowTheirPicture()
{
    DevicePageFixture f;
    f.scan({ f.addKeyboard(), f.addMouse() }, 1);
    QTRY_COMPARE(f.page()->findChildren<DDeviceListItem *>().size(), 2);
    QStringList pictures;
    for (DDeviceListItem *entry : f.page()->findChildren<DDeviceListItem *>()) {
        QPushButton *logo = entry->findChild<QPushButton *>(QStringLiteral("pushButton_DeviceLogo"));
        QVERIFY(logo);
        pictures << borderImageOf(logo->styleSheet());
    }
    pictures.sort();
    QCOMPARE(pictures, QStringList({ ":/images/MouseDef.png", ":/images/softKeyboardDef.png" }));
    for (const QString &picture : pictures)
        QVERIFY2(!QImage(picture).isNull(), qPrintable(picture));
}

void tst_WidgetPictures::menuIconsExistInBothStates()
{
    // The side-menu entries show their "Def" picture and, while selected, the "Sel" one.
    QStringList pictures;
    for (const char *function : { "default", "macro", "RemapKey", "mouse", "text", "disable", "multimedia",
             "combinationKey", "openApp", "Shortcuts", "SwitchProfile" })
        pictures << QStringLiteral(":/images/device/%1Def.png").arg(QLatin1String(function));
    for (const vuq::EffectButtonInfo &info :
        vuq::keyEffectButtons() + vuq::sideEffectButtons() + vuq::scrollAndLogoEffectButtons())
        pictures << vuq::effectIconPath(info);
    QStringList missing;
    for (const QString &picture : pictures) {
        for (const QString &state : { picture, vuq::selectedIconPath(picture) })
            if (QImage(state).isNull())
                missing << state;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

void tst_WidgetPictures::lightsSwitchPictures()
{
    for (const char *picture : { ":/images/deviceLed/ledOn.png", ":/images/deviceLed/ledOff.png" })
        QVERIFY2(!QImage(QLatin1String(picture)).isNull(), picture);
}

void tst_WidgetPictures::selectedPicturesAreNotDarker_data()
{
    QTest::addColumn<QString>("picture");
    // The mouse light page's zone bar shows its choice by these pictures alone.
    for (const char *zone : { "Around", "Scroll", "Logo" })
        QTest::newRow(zone) << QStringLiteral(":/images/MouseImg/mouse_%1Def.png").arg(QLatin1String(zone));
    QTest::newRow("menu entry") << QStringLiteral(":/images/device/RemapKeyDef.png");
}

void tst_WidgetPictures::selectedPicturesAreNotDarker()
{
    QFETCH(QString, picture);
    const QImage normal(picture);
    const QImage selected(vuq::selectedIconPath(picture));
    QVERIFY(!normal.isNull() && !selected.isNull());
    QVERIFY2(meanGrey(selected) > meanGrey(normal),
        qPrintable(QStringLiteral("%1 vs %2").arg(meanGrey(selected)).arg(meanGrey(normal))));
}

QTEST_MAIN(tst_WidgetPictures)
#include "tst_widgetpictures.moc"
