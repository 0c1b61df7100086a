// The home page's rules without widgets: arrangement by device count, built-in links,
// company link text, tile picture and names.
#include "testsupport.h"
#include "ui/mainwidget/devicetilemodel.h"
#include "ui/mainwidget/homepagemodel.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>

// Each _data slot adds rows and its matching test slot runs once per row, with QFETCH and QTEST
// reading that row's columns; no widgets are built, so the guiless main is enough.
class TestHomePageModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void arrangement_data();
    void arrangement();
    void links_data();
    void links();
    void linksCommaAndMissingFile();
    void companyLinkText();
    void pictureWidth_data();
    void pictureWidth();
    void picturePath_data();
    void picturePath();
    void tileText_data();
    void tileText();
};

void TestHomePageModel::arrangement_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("showTiles");
    QTest::addColumn<bool>("padTopBottom");
    QTest::addColumn<bool>("padLeftRight");
    // Worked rows: one device keeps all padding, two keep only top and bottom padding, and three
    // or more (twelve here) fill the page with no padding.
    QTest::newRow("none") << 0 << false << false << false;
    QTest::newRow("one") << 1 << true << true << true;
    QTest::newRow("two") << 2 << true << true << false;
    QTest::newRow("three") << 3 << true << false << false;
    QTest::newRow("twelve") << 12 << true << false << false;
}

void TestHomePageModel::arrangement()
{
    QFETCH(int, count);
    const vuq::HomeArrangement arrangement = vuq::homeArrangement(count);
    QTEST(arrangement.showTiles, "showTiles");
    // The padding columns are compared only when tiles show, so the values in the "none" row are
    // never checked.
    if (arrangement.showTiles) {
        QTEST(arrangement.padTopBottom, "padTopBottom");
        QTEST(arrangement.padLeftRight, "padLeftRight");
    }
}

void TestHomePageModel::links_data()
{
    QTest::addColumn<QVariantMap>("ini");
    QTest::addColumn<QStringList>("urls"); // web, JD, TaoBao, company, company EN
    QTest::addColumn<bool>("showLinkButtons");
    QTest::addColumn<bool>("showCompanyLine");

    const QString web = QString::fromLatin1(vuq::FallbackWebUrl);
    const QString jd = QString::fromLatin1(vuq::FallbackJdUrl);
    const QString tb = QString::fromLatin1(vuq::FallbackTaoBaoUrl);

    // With no keys written, all three shop addresses use their fallbacks, and both company
    // addresses fall back to the web address.
    QTest::newRow("empty file: fallbacks, both hidden")
        << QVariantMap() << QStringList { web, jd, tb, web, web } << false << false;
    QTest::newRow("all keys") << QVariantMap { { "Web/WebUrl", "https://w.test/" }, { "Jd/JdUrl", "https://jd.test/" },
        { "TaoBao/TaoBaoUrl", "https://tb.test/" }, { "HomeLinkFrame/showStatus", true },
        { "MainPageCompanyLinkFrame/showStatus", true }, { "MainPageCompanyLink/ComLink", "https://c.test/" },
        { "MainPageCompanyLinkEN/ComLink", "https://c.test/en" } }
                              << QStringList { "https://w.test/", "https://jd.test/", "https://tb.test/",
                                     "https://c.test/", "https://c.test/en" }
                              << true << true;
    // While the company line is switched off, a company address in the file is not used: both
    // company columns still hold the web fallback.
    QTest::newRow("company addresses ignored while the line is off") << QVariantMap {
        { "MainPageCompanyLinkFrame/showStatus", false }, { "MainPageCompanyLink/ComLink", "https://c.test/" }
    } << QStringList { web, jd, tb, web, web } << false << false;
    // Only the English company address is set, so the other company address falls back to the web
    // address; the link buttons stay hidden because HomeLinkFrame/showStatus is absent.
    QTest::newRow("only the English company address")
        << QVariantMap { { "MainPageCompanyLinkFrame/showStatus", true },
               { "MainPageCompanyLinkEN/ComLink", "https://c.test/en" } }
        << QStringList { web, jd, tb, web, "https://c.test/en" } << false << true;
}

void TestHomePageModel::links()
{
    QFETCH(QVariantMap, ini);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("builtin.ini"));
    {
        QSettings settings(path, QSettings::IniFormat);
        for (auto it = ini.cbegin(); it != ini.cend(); ++it)
            settings.setValue(it.key(), it.value());
    }
    const vuq::HomeLinks links = vuq::readHomeLinks(path);
    const QStringList urls { links.webUrl, links.jdUrl, links.taoBaoUrl, links.companyUrl, links.companyUrlEN };
    QTEST(urls, "urls");
    QTEST(links.showLinkButtons, "showLinkButtons");
    QTEST(links.showCompanyLine, "showCompanyLine");
}

void TestHomePageModel::linksCommaAndMissingFile()
{
    // A shop address with an unquoted comma is still the whole address.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("builtin.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is written by hand because QSettings would quote the value; unquoted, QSettings
    // would read the comma-separated value as a list, and the whole address must still come back.
    file.write("[Jd]\nJdUrl=https://shop.test/?a=1,2\n");
    file.close();
    QCOMPARE(vuq::readHomeLinks(path).jdUrl, QStringLiteral("https://shop.test/?a=1,2"));

    // none.ini is never created, so this covers the missing file: fallbacks, with both switches
    // off.
    const vuq::HomeLinks missing = vuq::readHomeLinks(dir.filePath(QStringLiteral("none.ini")));
    QCOMPARE(missing.webUrl, QString::fromLatin1(vuq::FallbackWebUrl));
    QVERIFY(!missing.showLinkButtons);
    QVERIFY(!missing.showCompanyLine);
}

void TestHomePageModel::companyLinkText()
{
    // The "%20" and "%2" in the address must come through unchanged in both the link target and
    // the shown text, the font name is wrapped in quotes, and the colour becomes rgb(1,2,3).
    const QString text = vuq::companyLinkText(QString::fromLatin1(vuq::CompanyLinkTemplate),
        QStringLiteral("https://c.test/%20x%2"), QStringLiteral("1,2,3"), QStringLiteral("Font A"));
    QCOMPARE(text,
        QStringLiteral("<span style=\"font-family:\"Font A\";font-size:14pt; color:#ff6666;\"></span>"
                       "<a href=\"Company|https://c.test/%20x%2|\"><span style=\"font-size:14pt; "
                       "text-decoration:underline; color:rgb(1,2,3);\">https://c.test/%20x%2</span>"));
}

void TestHomePageModel::pictureWidth_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("width");
    // The width depends on both the type and the exact model: type 0 gets a fixed width only for
    // the listed models, and the lowercase "kbx060" misses, so the match is case-sensitive.
    QTest::newRow("Kbx005QQQQ") << 0 << "Kbx005QQQQ" << 155;
    QTest::newRow("Kbx060") << 0 << "Kbx060" << 90;
    QTest::newRow("other keyboard") << 0 << "Kbx104" << vuq::KeepPictureWidth;
    QTest::newRow("near miss") << 0 << "kbx060" << vuq::KeepPictureWidth;
    // Type 1 always gets 80 whatever the model, and an unknown type keeps the picture's width.
    QTest::newRow("mouse") << 1 << "Mx01" << 80;
    QTest::newRow("mouse named like a keyboard") << 1 << "Kbx060" << 80;
    QTest::newRow("unknown type") << 2 << "Kbx060" << vuq::KeepPictureWidth;
}

void TestHomePageModel::pictureWidth()
{
    QFETCH(int, type);
    QFETCH(QString, model);
    QTEST(vuq::devicePictureWidth(type, model), "width");
}

void TestHomePageModel::picturePath_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("own"); // the model's own picture, else the generic one
    // Only a model whose Keyboard_<model>.png exists under images/hidImages gets its own picture;
    // an empty name, a name with path separators or one with style sheet characters gets the
    // generic picture.
    QTest::newRow("present") << "Kbx104" << true;
    QTest::newRow("missing") << "Kbx999" << false;
    QTest::newRow("empty name") << "" << false;
    QTest::newRow("path separator") << "../hidImages/Keyboard_Kbx104" << false;
    QTest::newRow("style sheet break-out") << "Kbx104);}" << false;
}

void TestHomePageModel::picturePath()
{
    QFETCH(QString, model);
    QFETCH(bool, own);
    QTemporaryDir dir;
    // An empty file is enough, because being present, not its content, chooses the model's own
    // picture.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("images/hidImages")));
    const QString picture = dir.filePath(QStringLiteral("images/hidImages/Keyboard_Kbx104.png"));
    QFile file(picture);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    QCOMPARE(vuq::devicePicturePath(dir.path(), model), own ? picture : QString::fromLatin1(vuq::GenericDevicePicture));
}

void TestHomePageModel::tileText_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("productName");
    QTest::addColumn<QString>("deviceName");
    // The device name is the model's entry in the second map when that entry is not empty,
    // otherwise the model itself. An unknown model gets an empty product name.
    QTest::newRow("both names") << "Kbx104"
                                << "VUQ"
                                << "K104 Pro";
    QTest::newRow("product only") << "Kbx060"
                                  << "VUQ"
                                  << "Kbx060";
    QTest::newRow("unknown model") << "Hid Name"
                                   << ""
                                   << "Hid Name";
}

void TestHomePageModel::tileText()
{
    // Kbx060 maps to an empty name, so the "product only" row checks the fallback to the model
    // name.
    const QMap<QString, QString> products { { "Kbx104", "VUQ" }, { "Kbx060", "VUQ" } };
    const QMap<QString, QString> likes { { "Kbx104", "K104 Pro" }, { "Kbx060", "" } };
    QFETCH(QString, model);
    const vuq::DeviceTileText text = vuq::deviceTileText(model, products, likes);
    QTEST(text.productName, "productName");
    QTEST(text.deviceName, "deviceName");
}

QTEST_GUILESS_MAIN(TestHomePageModel)
#include "tst_homepagemodel.moc"
