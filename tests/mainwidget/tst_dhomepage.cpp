// The home page: arrangement by device count, tiles from each list, links and QR bubbles,
// the company line, theme and language changes; and the linkage page.
#include "homedevices.h"
#include "ui/mainwidget/dhomedevicelistitem.h"
#include "ui/mainwidget/dhomedevicelistwidget.h"
#include "ui/mainwidget/dhomepage.h"
#include "ui/mainwidget/dlinkagepage.h"
#include "ui/mainwidget/homepagemodel.h"
#include "ui/mainwidget/qrcodeshowtool.h"
#include "ui/widgets/arrowwidget.h"

#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

using hometest::devices;

namespace {

// Receives what the page hands to the desktop URL service.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Holds every address the page opened, in order. init clears it before each test.
    QList<QUrl> opened;
public slots:
    // This slot is registered for http and https in initTestCase, so QDesktopServices::openUrl
    // calls it instead of starting a browser.
    void open(const QUrl &url) { opened.append(url); }
};

// Counts the mouse moves that reach it from its children.
class MoveCounter : public QWidget
{
public:
    int moves = 0;

protected:
    void mouseMoveEvent(QMouseEvent *event) override
    {
        // The move is counted before the base class handles it, so every move delivered here is
        // counted.
        ++moves;
        QWidget::mouseMoveEvent(event);
    }
};

// Looks a child up by object name. If the child is missing, qFatal ends the whole test program, so
// a renamed form widget fails loudly at the lookup.
template <typename T> T *child(const QWidget &page, const char *name)
{
    T *found = page.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

// Returns the home grid's tiles in layout order. The grid is found by its type.
QList<DHomeDeviceListItem *> tilesOf(const DHomePage &page)
{
    QList<DHomeDeviceListItem *> tiles;
    QLayout *layout = page.findChild<DHomeDeviceListWidget *>()->layout();
    for (int i = 0; i < layout->count(); ++i)
        tiles.append(qobject_cast<DHomeDeviceListItem *>(layout->itemAt(i)->widget()));
    return tiles;
}

// The built-in INI from the resources, for tests that want the page as it ships. Tests that need
// their own values call writeIni.
const char ShippedIni[] = ":/images/configDir/DulvexDefaultConfig.ini";

// The words beside a serial number's end in one language.
class SerialWordsTranslator : public QTranslator
{
public:
    // The sentence is kept as UTF-8 text and returned for the one source text the translator
    // knows.
    explicit SerialWordsTranslator(const char *sentence)
        : m_sentence(QString::fromUtf8(sentence))
    {
    }
    // The translator loads no file, yet it answers that it is not empty.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        // Any other text gets a null string, which leaves that text in the source language.
        return QLatin1String(sourceText) == QLatin1String("%1, serial number %2") ? m_sentence : QString();
    }

private:
    QString m_sentence;
};

} // namespace

// Each test builds its own page. The store, the URL catcher and the temporary INI folder are
// shared, and init clears the caught addresses and loads theme 0 before every test.
class TestDHomePage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void formAsBuilt();
    void arrangementByCount_data();
    void arrangementByCount();
    void tipPageThenNewList();
    void sameListRebuildsNothing();
    void tileClickEmitsPath();
    void linkButtonsOpenAddresses_data();
    void linkButtonsOpenAddresses();
    void companyLinkOpensStoredAddress();
    void companyLine_data();
    void companyLine();
    void languageChangeKeepsCompanyLine();
    void languageChangeKeepsTheme();
    void languageChangeRebuildsTileTexts();
    void qrBubble();
    void themeChangeBeforeAnyList();
    void themeChangeRebuildsTiles();
    void mouseMovesStayOnPage();
    void linkagePage();

private:
    QString writeIni(const QVariantMap &values);

    // The shared store from hometest::freshStore. Theme changes made through it are undone by
    // init.
    DDataManager *m_store = nullptr;
    // Holds the INI files that writeIni makes. The folder is removed along with the test object.
    QTemporaryDir m_dir;
    UrlCatcher m_urls;
    // Numbers each INI file so that every page reads a file of its own.
    int m_iniCount = 0;
};

void TestDHomePage::initTestCase()
{
    m_store = hometest::freshStore();
    // Addresses the page opens go to m_urls rather than a browser, for both https and http.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_urls, "open");
}

void TestDHomePage::cleanupTestCase()
{
    // The handlers are removed before m_urls, which they point to, is destroyed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void TestDHomePage::init()
{
    m_urls.opened.clear();
    // Loading theme 0 at the start of each test undoes any theme the previous test loaded.
    m_store->loadThemeConfig(0);
}

QString TestDHomePage::writeIni(const QVariantMap &values)
{
    // Each call makes a new file name: builtin1.ini, builtin2.ini, and so on. With an empty map,
    // the page that reads the file finds every key missing.
    const QString path = m_dir.filePath(QStringLiteral("builtin%1.ini").arg(++m_iniCount));
    QSettings ini(path, QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        ini.setValue(it.key(), it.value());
    // The values are flushed to disk before the path is handed to a page.
    ini.sync();
    return path;
}

void TestDHomePage::formAsBuilt()
{
    DHomePage page(nullptr, QString::fromLatin1(ShippedIni));
    // Before any device list arrives, the form's starting page is the tile page.
    QCOMPARE(child<QStackedWidget>(page, "stackedWidget")->currentWidget()->objectName(),
        QStringLiteral("page_DeviceListShow"));
    // All four frames around the content are visible to the page before any list arrives, even
    // though the page itself is not shown.
    for (const char *frame : { "frame_Top", "frame_Bottom", "frame_Left", "frame_Right" })
        QVERIFY2(child<QFrame>(page, frame)->isVisibleTo(&page), frame);
    // The tile page is 1000 pixels wide. arrangementByCount measures a single tile against its
    // middle at 500.
    QCOMPARE(child<QWidget>(page, "page_DeviceListShow")->width(), 1000);

    auto *grid = child<QGridLayout>(page, "gridLayout");
    QCOMPARE(grid->verticalSpacing(), 60);
    // The link buttons sit in column 0 of the grid, one per row in this order, each with a
    // pointing-hand cursor.
    const QStringList order { "pushButton_Dulvex", "pushButton_JD", "pushButton_TaoBao", "pushButton_WeChatPublic",
        "pushButton_WeiBo" };
    for (int row = 0; row < order.size(); ++row) {
        QWidget *button = grid->itemAtPosition(row, 0)->widget();
        QCOMPARE(button->objectName(), order.at(row));
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    }
    // The grid lives in the scroll area.
    QCOMPARE(
        page.findChild<DHomeDeviceListWidget *>()->parentWidget(), child<QWidget>(page, "scrollAreaWidgetContents"));
}

void TestDHomePage::arrangementByCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("topBottom");
    QTest::addColumn<bool>("leftRight");
    // No devices show the tip page. One device keeps all four frames. Two devices drop the left
    // and right frames. Three or more drop all four.
    QTest::newRow("0") << 0 << "page_TipShow" << true << true;
    QTest::newRow("1") << 1 << "page_DeviceListShow" << true << true;
    QTest::newRow("2") << 2 << "page_DeviceListShow" << true << false;
    QTest::newRow("3") << 3 << "page_DeviceListShow" << false << false;
    QTest::newRow("5") << 5 << "page_DeviceListShow" << false << false;
}

void TestDHomePage::arrangementByCount()
{
    QFETCH(int, count);
    QFETCH(bool, topBottom);
    QFETCH(bool, leftRight);
    DHomePage page(nullptr, QString::fromLatin1(ShippedIni));
    // The page size is fixed so that the tile's position can be measured.
    page.resize(1200, 789);
    page.show();
    // The list is sent through the signal rather than updateDeviceList, the route whose list a
    // later theme change still shows.
    emit page.sigHidDeviceListUpdateHome(devices(count));

    QTEST(child<QStackedWidget>(page, "stackedWidget")->currentWidget()->objectName(), "page");
    // isHidden reports the frame's own hidden state, whatever its parents do.
    QCOMPARE(!child<QFrame>(page, "frame_Top")->isHidden(), topBottom);
    QCOMPARE(!child<QFrame>(page, "frame_Bottom")->isHidden(), topBottom);
    QCOMPARE(!child<QFrame>(page, "frame_Left")->isHidden(), leftRight);
    QCOMPARE(!child<QFrame>(page, "frame_Right")->isHidden(), leftRight);
    QCOMPARE(tilesOf(page).size(), count);
    if (count == 0)
        QVERIFY(child<QLabel>(page, "label_Tip")->isVisible());

    if (count == 1) {
        // The single tile sits in the middle of the 1000 pixels wide tile page.
        QTRY_VERIFY(tilesOf(page).at(0)->isVisible());
        auto *listPage = child<QWidget>(page, "page_DeviceListShow");
        // Point 230 is half of a 460 pixel tile, so this is the tile's centre in tile-page
        // coordinates. Within 40 pixels of 500 counts as centred.
        const int tileCentre = tilesOf(page).at(0)->mapTo(listPage, QPoint(230, 0)).x();
        QVERIFY2(qAbs(tileCentre - 500) < 40, qPrintable(QString::number(tileCentre)));
    }
}

void TestDHomePage::tipPageThenNewList()
{
    DHomePage page(nullptr, QString::fromLatin1(ShippedIni));
    auto *stack = child<QStackedWidget>(page, "stackedWidget");
    // Three tiles followed by an empty list must show the tip page even though tiles were there
    // before.
    emit page.sigHidDeviceListUpdateHome(devices(3, "Kbx060"));
    emit page.sigHidDeviceListUpdateHome({});
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_TipShow"));

    // A new list after the tip page switches back and builds one tile, named K104 Pro after its
    // Kbx104 model.
    emit page.sigHidDeviceListUpdateHome({ hometest::device("only", "Kbx104") });
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_DeviceListShow"));
    const QList<DHomeDeviceListItem *> tiles = tilesOf(page);
    QCOMPARE(tiles.size(), 1);
    QCOMPARE(tiles.at(0)->findChild<QLabel *>(QStringLiteral("label_DeviceName"))->text(), QStringLiteral("K104 Pro"));
}

// A scan that finds what the tiles show (a silent device asked again) leaves them; a device that now tells its model
// is a new tile.
void TestDHomePage::sameListRebuildsNothing()
{
    DHomePage page(nullptr, QString::fromLatin1(ShippedIni));
    emit page.sigHidDeviceListUpdateHome(devices(2));
    const QPointer<DHomeDeviceListItem> first = tilesOf(page).at(0);
    emit page.sigHidDeviceListUpdateHome(devices(2));
    hometest::flushDeletes();
    // The QPointer still holds the first tile after the deletes have run, so the same list rebuilt
    // nothing.
    QVERIFY(first);
    QCOMPARE(tilesOf(page).size(), 2);

    // The same paths with another model count as a change, so the old tiles are freed and two new
    // ones made.
    emit page.sigHidDeviceListUpdateHome(devices(2, "Kbx060"));
    hometest::flushDeletes();
    QVERIFY(first.isNull());
    QCOMPARE(tilesOf(page).size(), 2);
}

void TestDHomePage::tileClickEmitsPath()
{
    DHomePage page(nullptr, QString::fromLatin1(ShippedIni));
    // A direct call is enough for tiles to exist and forward clicks. It is only for theme changes
    // that the list is not remembered.
    page.updateDeviceList(devices(3));
    QSignalSpy clicked(&page, &DHomePage::sigHomePage);
    // The third tile is pressed, so the path emitted is path-3.
    QTest::mousePress(tilesOf(page).at(2), Qt::LeftButton, {}, QPoint(40, 40));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("path-3"));
}

void TestDHomePage::linkButtonsOpenAddresses_data()
{
    QTest::addColumn<QVariantMap>("ini");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("url");
    // The keys are section/key names in the written INI. Each row opens one button's address
    // exactly once.
    const QVariantMap own { { "Web/WebUrl", "https://web.test/" }, { "Jd/JdUrl", "https://jd.test/" },
        { "TaoBao/TaoBaoUrl", "https://tb.test/" } };
    QTest::newRow("web") << own << "pushButton_Dulvex"
                         << "https://web.test/";
    QTest::newRow("JD") << own << "pushButton_JD"
                        << "https://jd.test/";
    QTest::newRow("TaoBao") << own << "pushButton_TaoBao"
                            << "https://tb.test/";
    // With no keys, each button opens its built-in fallback address.
    QTest::newRow("web fallback") << QVariantMap() << "pushButton_Dulvex" << vuq::FallbackWebUrl;
    QTest::newRow("JD fallback") << QVariantMap() << "pushButton_JD" << vuq::FallbackJdUrl;
    QTest::newRow("TaoBao fallback") << QVariantMap() << "pushButton_TaoBao" << vuq::FallbackTaoBaoUrl;
}

void TestDHomePage::linkButtonsOpenAddresses()
{
    QFETCH(QVariantMap, ini);
    QFETCH(QString, button);
    QFETCH(QString, url);
    DHomePage page(nullptr, writeIni(ini));
    // The list of opened addresses must hold this single address and nothing else.
    page.findChild<QPushButton *>(button)->click();
    QCOMPARE(m_urls.opened, QList<QUrl> { QUrl(url) });
}

void TestDHomePage::companyLinkOpensStoredAddress()
{
    DHomePage page(nullptr,
        writeIni(
            { { "MainPageCompanyLinkFrame/showStatus", true }, { "MainPageCompanyLink/ComLink", "https://c.test/" },
                { "MainPageCompanyLinkEN/ComLink", "https://c.test/en" } }));
    // A translation may point the link elsewhere; the stored address wins.
    emit child<QLabel>(page, "label_CompanyLink")->linkActivated(QStringLiteral("Company|https://other.test/|"));
    // The English label's link opens its own stored address even when the link text is empty.
    emit child<QLabel>(page, "label_CompanyLink_EN")->linkActivated(QString());
    QCOMPARE(m_urls.opened, (QList<QUrl> { QUrl("https://c.test/"), QUrl("https://c.test/en") }));

    // An INI without company keys opens the web fallback address.
    DHomePage fallback(nullptr, writeIni({}));
    emit child<QLabel>(fallback, "label_CompanyLink")->linkActivated(QString());
    QCOMPARE(m_urls.opened.last(), QUrl(vuq::FallbackWebUrl));
}

void TestDHomePage::companyLine_data()
{
    QTest::addColumn<QString>("ini"); // empty: the shipped built-in INI
    QTest::addColumn<bool>("linkColumn");
    QTest::addColumn<bool>("companyLine");
    QTest::addColumn<QString>("address"); // in the label's text; empty: the form's placeholder stays
    QTest::newRow("as shipped") << QString() << false << true << "https://www.example.com/";
    // writeIni runs while the rows are built, so each row carries a file path of its own.
    QTest::newRow("keys missing") << writeIni({}) << false << false << "";
    QTest::newRow("both switched on") << writeIni({ { "HomeLinkFrame/showStatus", true },
        { "MainPageCompanyLinkFrame/showStatus", true }, { "MainPageCompanyLink/ComLink", "https://c.test/" } })
                                      << true << true << "https://c.test/";
    // With the line switched off, the label is not filled in even though an address is stored.
    QTest::newRow("company line off") << writeIni({ { "HomeLinkFrame/showStatus", true },
        { "MainPageCompanyLinkFrame/showStatus", false }, { "MainPageCompanyLink/ComLink", "https://c.test/" } })
                                      << true << false << "";
}

void TestDHomePage::companyLine()
{
    QFETCH(QString, ini);
    QFETCH(QString, address);
    DHomePage page(nullptr, ini.isEmpty() ? QString::fromLatin1(ShippedIni) : ini);
    // The page is shown so that isVisible reflects each frame's own state.
    page.show();
    QTEST(child<QFrame>(page, "frame_Link")->isVisible(), "linkColumn");
    QTEST(child<QFrame>(page, "frame_4")->isVisible(), "companyLine");
    // The English label stays hidden in every row.
    QVERIFY(!child<QLabel>(page, "label_CompanyLink_EN")->isVisible());

    auto *label = child<QLabel>(page, "label_CompanyLink");
    if (address.isEmpty()) {
        QVERIFY(!label->text().contains(QLatin1String("Company|")));
    } else {
        // The expected text is built from the template, the address, and the theme's checked text
        // colour and text font.
        const QString expected = vuq::companyLinkText(QString::fromLatin1(vuq::CompanyLinkTemplate), address,
            m_store->getThemeColors().TextCheckedColor, m_store->getThemeColors().TextFont);
        QCOMPARE(label->text(), expected);
        QCOMPARE(label->alignment(), Qt::AlignCenter);
    }

    // The theme rebuilds both labels whatever the switch said, and shows neither the hidden line nor the EN label.
    page.changAppTheme();
    QVERIFY(label->text().contains(QLatin1String("Company|")));
    QTEST(child<QFrame>(page, "frame_4")->isVisible(), "companyLine");
    QVERIFY(!child<QLabel>(page, "label_CompanyLink_EN")->isVisible());
}

void TestDHomePage::languageChangeKeepsCompanyLine()
{
    DHomePage page(nullptr, QString::fromLatin1(ShippedIni));
    auto *label = child<QLabel>(page, "label_CompanyLink");
    // This is the text before the language change, filled in from the INI.
    const QString filled = label->text();
    // updataAllUI re-translates the page, and the company line must come back exactly as it was.
    page.updataAllUI();
    QCOMPARE(label->text(), filled);
    // With no translator installed, the tip reads in English.
    QCOMPARE(child<QLabel>(page, "label_Tip")->text(), QStringLiteral("Device not connected"));
}

void TestDHomePage::languageChangeKeepsTheme()
{
    // Re-translating sets texts only: the theme's colours stay on every styled widget.
    m_store->loadThemeConfig(1);
    DHomePage page(nullptr, QString::fromLatin1(ShippedIni));
    // changAppTheme writes the loaded theme's colours into the stylesheets before they are
    // recorded.
    page.changAppTheme();
    const char *const styled[]
        = { "frame", "widget_4", "scrollArea", "scrollAreaWidgetContents", "frame_Link", "label_Tip" };
    QStringList themed;
    for (const char *name : styled)
        themed.append(child<QWidget>(page, name)->styleSheet());
    // The first entry, frame, carries the home background colour, which shows that the recorded
    // sheets are the theme's.
    QVERIFY(themed.first().contains(QStringLiteral("rgb(%1)").arg(m_store->getThemeColors().HomeBgColor)));

    // After re-translating, every sheet must be unchanged, widget by widget.
    page.updataAllUI();
    for (int i = 0; i < themed.size(); ++i)
        QCOMPARE(child<QWidget>(page, styled[i])->styleSheet(), themed.at(i));
}

// Twins' tiles show the serial number's end in a sentence of the language: after a change at run time every tile
// says it in the new one, as the device tabs do.
void TestDHomePage::languageChangeRebuildsTileTexts()
{
    DHomePage page(nullptr, QString::fromLatin1(ShippedIni));
    emit page.sigHidDeviceListUpdateHome(devices(2));
    // The serial numbers are given per path, so each tile of the shared model can show the end of
    // its own number.
    page.setSerialNumbers({ { "path-1", "SN00ABCDEF" }, { "path-2", "SN00C0FFEE" } });

    SerialWordsTranslator german("%1, Seriennummer %2");
    SerialWordsTranslator italian("%1, numero di serie %2");
    // Each language is installed only while updataAllUI runs. The tiles must end with the last
    // change's sentence, not keep the first.
    QCoreApplication::installTranslator(&german);
    page.updataAllUI();
    QCoreApplication::removeTranslator(&german);
    QCoreApplication::installTranslator(&italian);
    page.updataAllUI();
    QCoreApplication::removeTranslator(&italian);

    const QList<DHomeDeviceListItem *> tiles = tilesOf(page);
    QCOMPARE(tiles.size(), 2);
    // Each tile shows an ellipsis and the last six characters of its serial number: SN00ABCDEF
    // ends in ABCDEF and SN00C0FFEE in C0FFEE.
    const char *const ends[] = { "\u2026ABCDEF", "\u2026C0FFEE" };
    for (int i = 0; i < tiles.size(); ++i) {
        // The end as it reads: the word joiner that keeps it on one line is not seen.
        const QString name
            = tiles.at(i)->findChild<QLabel *>(QStringLiteral("label_DeviceName"))->text().remove(QChar(0x2060));
        QCOMPARE(name, QStringLiteral("K104 Pro, numero di serie ") + QString::fromUtf8(ends[i]));
    }
    // With no translator left, one more change brings back the English sentence.
    page.updataAllUI();
    QCOMPARE(tilesOf(page).at(0)->findChild<QLabel *>(QStringLiteral("label_DeviceName"))->text().remove(QChar(0x2060)),
        QStringLiteral("K104 Pro, serial number \u2026ABCDEF"));
}

void TestDHomePage::qrBubble()
{
    // The link column is switched on so that the QR buttons are visible and clickable.
    DHomePage page(nullptr, writeIni({ { "HomeLinkFrame/showStatus", true } }));
    page.resize(1200, 789);
    page.show();
    // The bubble is placed in global coordinates, so the page must be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    auto *weChat = child<QPushButton>(page, "pushButton_WeChatPublic");
    QTest::mouseClick(weChat, Qt::LeftButton);
    QList<ArrowWidget *> bubbles = page.findChildren<ArrowWidget *>();
    QCOMPARE(bubbles.size(), 1);
    QPointer<ArrowWidget> first = bubbles.at(0);
    QVERIFY(first->isVisible());
    // The position check relies on this 200 pixel square: x is the button's centre minus 100, y is
    // the button's top minus 200.
    QCOMPARE(first->size(), QSize(200, 200));
    // Centred over the button, its bottom on the button's top.
    QCOMPARE(first->pos(), weChat->mapToGlobal(QPoint(weChat->width() / 2 - 100, -200)));
    auto *tool = first->findChild<QRcodeShowTool *>();
    QVERIFY(tool);
    // The QR picture is the image in the stylesheet of the frame inside the tool.
    QVERIFY(tool->findChild<QFrame *>()->styleSheet().contains(QLatin1String(":/images/LoadImages/WeChatQR.png")));

    // A second bubble replaces the first.
    QTest::mouseClick(child<QPushButton>(page, "pushButton_WeiBo"), Qt::LeftButton);
    // Pending deletes are run so that a deferred deletion of the first bubble has happened before
    // it is checked.
    hometest::flushDeletes();
    QVERIFY(first.isNull());
    bubbles = page.findChildren<ArrowWidget *>();
    QCOMPARE(bubbles.size(), 1);
    QVERIFY(bubbles.at(0)->findChild<QRcodeShowTool *>()->findChild<QFrame *>()->styleSheet().contains(
        QLatin1String("WeiBoQR.png")));
}

void TestDHomePage::themeChangeBeforeAnyList()
{
    // The main window's first direct call is not remembered, so a theme change shows the tip page.
    DHomePage page(nullptr, QString::fromLatin1(ShippedIni));
    page.updateDeviceList(devices(2));
    page.changAppTheme();
    QCOMPARE(
        child<QStackedWidget>(page, "stackedWidget")->currentWidget()->objectName(), QStringLiteral("page_TipShow"));
    const QFont tipFont = child<QLabel>(page, "label_Tip")->font();
    // The theme change gives the tip label store font 0 at 22 points.
    QCOMPARE(tipFont.pointSize(), 22);
    QCOMPARE(tipFont.family(), m_store->getFont(0).family());
}

void TestDHomePage::themeChangeRebuildsTiles()
{
    DHomePage page(nullptr, QString::fromLatin1(ShippedIni));
    // The list sent after this theme change comes through the signal, so the page remembers it.
    page.changAppTheme();
    emit page.sigHidDeviceListUpdateHome(devices(3));
    QList<QPointer<DHomeDeviceListItem>> old;
    for (DHomeDeviceListItem *tile : tilesOf(page))
        old.append(tile);

    // Theme 2 is loaded and applied. Every tile must be a new object carrying that theme's tile
    // background.
    m_store->loadThemeConfig(2);
    const ThemeColors blue = m_store->getThemeColors();
    page.changAppTheme();
    hometest::flushDeletes();
    for (const QPointer<DHomeDeviceListItem> &tile : old)
        QVERIFY(tile.isNull());

    const QList<DHomeDeviceListItem *> tiles = tilesOf(page);
    QCOMPARE(tiles.size(), 3);
    for (DHomeDeviceListItem *tile : tiles)
        QVERIFY(tile->findChild<QFrame *>(QStringLiteral("frame"))
                    ->styleSheet()
                    .contains(QStringLiteral("rgb(%1)").arg(blue.HomeDeviceItemBgColor)));
    // The page's own sheets are compared whole, the tab included, so any change of format shows
    // up.
    QCOMPARE(child<QFrame>(page, "frame")->styleSheet(),
        QStringLiteral("QFrame#frame{ background-color: rgb(%1);}").arg(blue.HomeBgColor));
    QCOMPARE(child<QFrame>(page, "frame_Link")->styleSheet(),
        QStringLiteral("QFrame#frame_Link{\tborder: none; border-left:3px solid rgb(%1);}")
            .arg(blue.HomeScrollBarBgColor));
    QCOMPARE(child<QLabel>(page, "label_Tip")->styleSheet(),
        QStringLiteral("QLabel#label_Tip { color:rgb(%1);}").arg(blue.TextCheckedColor));
    QVERIFY(child<QWidget>(page, "widget_4")
                ->styleSheet()
                .contains(QStringLiteral("background: rgb(%1)").arg(blue.HomeScrollBarBgColor)));
    QVERIFY(
        child<QScrollArea>(page, "scrollArea")->styleSheet().contains(QStringLiteral("rgb(%1)").arg(blue.HomeBgColor)));
}

void TestDHomePage::mouseMovesStayOnPage()
{
    MoveCounter window;
    // The page is a child of the counter, so any move the page passes on reaches the counter.
    auto *page = new DHomePage(&window, QString::fromLatin1(ShippedIni));
    auto *plain = new QWidget(&window);
    const auto move = [](QWidget *target) {
        // A drag: the main window moves itself while the left button is held.
        QMouseEvent event(QEvent::MouseMove, QPointF(10, 10), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    move(plain);
    QCOMPARE(window.moves, 1); // a plain child passes moves on
    move(page);
    // The move sent to the page never reaches the window, so the count stays at 1.
    QCOMPARE(window.moves, 1);
}

void TestDHomePage::linkagePage()
{
    DLinkagePage page;
    // The page's object name is its class name, and its title label reads Linkage, centred.
    QCOMPARE(page.objectName(), QStringLiteral("DLinkagePage"));
    auto *title = child<QLabel>(page, "label_4");
    QCOMPARE(title->text(), QStringLiteral("Linkage"));
    QCOMPARE(title->alignment(), Qt::AlignCenter);
}

QTEST_MAIN(TestDHomePage)
#include "tst_dhomepage.moc"
