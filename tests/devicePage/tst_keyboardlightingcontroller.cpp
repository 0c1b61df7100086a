// The keyboard lighting controller without the device page: a profile's music effect passes the page through its
// lighting area only when the profile list is not the area shown, and always runs synchronised.
#include "data/colorinfodata.h"
#include "data/devicefacts.h"
#include "data/xmlinterface.h"
#include "ui/mainwidget/devicePage/customlightcontroller.h"
#include "ui/mainwidget/devicePage/keyboard/colorwheeltool.h"
#include "ui/mainwidget/devicePage/keyboardlightingcontroller.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "ui/mainwidget/devicePage/profiledefaults.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

#include <memory>

// Each test builds its own fake page in init: a fresh profile file in a temporary folder, bare
// widgets standing in for the page's parts, and a keyboard lighting controller joined to a custom
// light controller. cleanup tears them down again.
class tst_KeyboardLightingController : public QObject
{
    Q_OBJECT
private:
    // Lives as long as the test object, so every row reuses the same file name inside it; init
    // deletes the file first.
    QTemporaryDir m_dir;
    xmlInterface m_xml;
    QByteArray m_path;
    std::unique_ptr<QWidget> m_page;
    QCheckBox *m_synchronizeBox = nullptr;
    std::unique_ptr<KeyboardLightingController> m_controller;
    std::unique_ptr<CustomLightController> m_customLight;
    // Read by the opened callback at each call, so a test changes what the controller sees without
    // rebuilding it.
    bool m_profileAreaShown = false;
    // Counts calls of the page's second callback, the pass through the lighting area; init sets it
    // back to zero.
    int m_passes = 0;

private Q_SLOTS:
    void init()
    {
        m_path = QFile::encodeName(m_dir.filePath(QStringLiteral("keyboard.xml")));
        // Removes the file of the previous row so createProfileFile writes a new one and each row
        // starts from the same defaults.
        QFile::remove(QFile::decodeName(m_path));
        // A keyboard profile file for model Kbx027QQQQ with 104 keys and light synchronisation
        // off.
        QVERIFY(
            vuq::createProfileFile(&m_xml, m_path, vuq::kDeviceTypeKeyboard, QStringLiteral("Kbx027QQQQ"), 104, false));
        m_page = std::make_unique<QWidget>();
        auto *editorHost = new QWidget(m_page.get());
        new QVBoxLayout(editorHost);
        // The editor pages hold the key area first and the side strip second.
        auto *pages = new QStackedWidget(m_page.get());
        auto *keyAreaPage = new QWidget(pages);
        auto *sideStripPage = new QWidget(pages);
        pages->addWidget(keyAreaPage);
        pages->addWidget(sideStripPage);
        m_synchronizeBox = new QCheckBox(m_page.get());
        auto *listFrame = new QWidget(m_page.get());
        m_passes = 0;
        KeyboardLightingController::Widgets widgets;
        widgets.buttonHost = m_page.get();
        widgets.editorHost = editorHost;
        widgets.lightSwitch = new QPushButton(m_page.get());
        widgets.synchronizeBox = m_synchronizeBox;
        widgets.sidePanel = new QWidget(m_page.get());
        widgets.sideEffectFrame = new QWidget(m_page.get());
        widgets.customLightFrame = listFrame;
        widgets.editorPages = pages;
        widgets.keyAreaPage = keyAreaPage;
        widgets.sideStripPage = sideStripPage;
        // The first argument is asked what is open: the keyboard, its file, profile 1, and whether
        // the profile list is the area shown, taken from m_profileAreaShown at call time.
        m_controller = std::make_unique<KeyboardLightingController>(
            [this] {
                KeyboardLightingController::Opened opened;
                opened.deviceType = vuq::kDeviceTypeKeyboard;
                opened.profilePath = m_path;
                opened.profileIndex = 1;
                opened.profileAreaShown = m_profileAreaShown;
                return opened;
            },
            widgets, KeyboardLightingController::Page { [](const QString &) {}, [this] { ++m_passes; } });
        auto *listHost = new QWidget(m_page.get());
        auto *listLayout = new QVBoxLayout(listHost);
        listLayout->addStretch();
        CustomLightController::Widgets customWidgets;
        customWidgets.listHost = listHost;
        customWidgets.listLayout = listLayout;
        customWidgets.listFrame = listFrame;
        // The custom light controller shares the keyboard controller's editor and engine, so both
        // work on the same objects.
        customWidgets.editor = m_controller->editor();
        customWidgets.engine = m_controller->engine();
        // Its opened callback returns an empty Opened, and its page callbacks do nothing.
        m_customLight = std::make_unique<CustomLightController>([] { return CustomLightController::Opened {}; },
            customWidgets, CustomLightController::Page { [](const QString &) {}, [](DCustomLightListItem *) {} });
        m_controller->setStore(&m_xml);
        m_customLight->setStore(&m_xml);
        m_controller->setPartners(nullptr, m_customLight.get());
        // The editor is pointed at the same file and profile index 1 that the opened callback
        // reports.
        m_controller->editor()->setDeviceInfo(m_path.constData(), &m_xml, 1);
    }
    void cleanup()
    {
        // The controllers go before the page, since the widgets they were given are children of
        // m_page.
        m_customLight.reset();
        m_controller.reset();
        m_page.reset();
    }

    void musicPassesTheLightingAreaOutsideTheProfileList_data()
    {
        QTest::addColumn<int>("effect");
        QTest::addColumn<bool>("profileAreaShown");
        QTest::addColumn<int>("passes");
        QTest::addColumn<int>("synchronised");
        // Music in the key area passes once and turns synchronisation on; music with the profile
        // list shown passes zero times but still synchronises; breath does neither.
        QTest::newRow("music, key area") << vuq::effect::Music << false << 1 << 1;
        QTest::newRow("music, profile list") << vuq::effect::Music << true << 0 << 1;
        QTest::newRow("breath, key area") << vuq::effect::Breath << false << 0 << 0;
    }
    void musicPassesTheLightingAreaOutsideTheProfileList()
    {
        QFETCH(int, effect);
        QFETCH(bool, profileAreaShown);
        QFETCH(int, passes);
        QFETCH(int, synchronised);
        colorInfoData setting = {};
        setting.ledKeyboardOrSide = 0;
        setting.ledType = effect;
        setting.ledBrightness = 3;
        setting.ledSpeed = 3;
        colorInfoData stored;
        // A light item is added only when none is stored for this effect, so repeated rows do not
        // duplicate it.
        if (!m_xml.getLightItem(m_path.constData(), "1", 0, effect, stored))
            QVERIFY(m_xml.addLightItem(m_path.constData(), "1", setting));
        QVERIFY(m_xml.setLightUsingIndex(m_path.constData(), "1", 0, effect));
        // Synchronisation is written as 0 before loading, so a 1 afterwards can only come from
        // loadProfileLighting.
        QVERIFY(m_xml.setSynchronizeStatus(m_path.constData(), "1", 0));
        m_profileAreaShown = profileAreaShown;

        m_controller->loadProfileLighting();
        QCOMPARE(m_passes, passes);
        QCOMPARE(m_synchronizeBox->isChecked(), synchronised == 1);
        // Both the check box and the stored file must agree with the expected status.
        QCOMPARE(m_xml.getSynchronizeStatus(m_path.constData(), "1"), synchronised);
    }
};

QTEST_MAIN(tst_KeyboardLightingController)
#include "tst_keyboardlightingcontroller.moc"
