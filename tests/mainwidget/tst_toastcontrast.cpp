// Every toast of the program (the main window's held notices, the device and macro pages', the settings and upgrade
// dialogs') reads at 4.5:1 or better in every built-in theme, on a box that hides whatever lies beneath it.
#include "contrastreading.h"
#include "data/ddatamanager.h"
#include "homedevices.h"
#include "ui/firmware/dupdatefirmwaredia.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/mainwidget/macro/dmacropage.h"
#include "ui/settings/dsettingsdia.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/heldnotices.h"

#include <QLabel>
#include <QPropertyAnimation>
#include <QStackedWidget>
#include <QStyle>
#include <QtTest>

#include <memory>

namespace {

const char kText[] = "Set light effect successfully";
// The box's rounded ends show the ground beside it: the reading keeps to the straight middle.
constexpr int kRoundedEnd = 22;

// Shows the toast centred on centre and keeps it opaque while it is looked at.
void showStill(CbNotice *toast, QPoint centre)
{
    toast->showNotice(QString::fromLatin1(kText), centre);
    toast->findChild<QPropertyAnimation *>()->pause();
}

QRect middleOf(CbNotice *toast, QWidget *top)
{
    return QRect(toast->mapTo(top, QPoint()), toast->size()).adjusted(kRoundedEnd, 0, -kRoundedEnd, 0);
}

CbNotice *ownToast(QWidget *owner)
{
    return owner->findChild<CbNotice *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

class TestToastContrast : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyToastReads_data();
    void everyToastReads();
    void nothingShowsThroughTheMacroPageToast();
    void cleanupTestCase();

private:
    void showPage(QWidget *page);

    DMainWidget *m_window = nullptr;
};

void TestToastContrast::initTestCase()
{
    hometest::freshStore();
    m_window = new DMainWidget();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestToastContrast::showPage(QWidget *page)
{
    auto *pages = m_window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Main"));
    QVERIFY(pages);
    // The stack's entry that holds the page (a page is placed in its entry when the entry is first shown).
    const QString entry = qobject_cast<DMacroPage *>(page) ? QStringLiteral("page_Macro") : QStringLiteral("page_Device");
    pages->setCurrentWidget(pages->findChild<QWidget *>(entry));
    QVERIFY(page->isVisible());
}

void TestToastContrast::everyToastReads_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("owner");
    const QStringList owners = { "main window", "device page", "macro page", "settings dialog", "upgrade dialog" };
    for (int theme = 0; theme < vuqtest::kBuiltInThemeCount; ++theme)
        for (const QString &owner : owners)
            QTest::addRow("%s, %s", vuqtest::themeName(theme), qPrintable(owner)) << theme << owner;
}

void TestToastContrast::everyToastReads()
{
    QFETCH(int, theme);
    QFETCH(QString, owner);
    DDataManager::getInstance()->loadThemeConfig(theme);
    m_window->onChangAppTheme(theme);

    QWidget *top = m_window;
    CbNotice *toast = nullptr;
    QPoint centre;
    std::unique_ptr<QWidget> dialog;
    if (owner == QLatin1String("main window")) {
        toast = m_window->notices()->toast();
        centre = QPoint(top->width() / 2, top->height() * 2 / 3);
    } else if (owner == QLatin1String("device page")) {
        showPage(m_window->devicePage());
        toast = ownToast(m_window->devicePage());
        centre = m_window->devicePage()->noticePosition();
    } else if (owner == QLatin1String("macro page")) {
        auto *page = m_window->findChild<DMacroPage *>();
        showPage(page);
        toast = ownToast(page);
        centre = page->rect().center();
    } else {
        if (owner == QLatin1String("settings dialog"))
            dialog = std::make_unique<DSettingsDia>(top);
        else
            dialog = std::make_unique<DUpdateFirmwareDia>(top);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        top = dialog.get();
        toast = ownToast(top);
        centre = top->rect().center();
    }
    QVERIFY(toast);
    showStill(toast, centre);

    const vuqtest::Reading reading = vuqtest::readArea(top->grab().toImage(), middleOf(toast, top), owner);
    toast->hide();
    QVERIFY2(reading.contrast >= vuq::kBodyTextContrast, qPrintable(reading.describe()));
}

void TestToastContrast::nothingShowsThroughTheMacroPageToast()
{
    DDataManager::getInstance()->loadThemeConfig(0);
    m_window->onChangAppTheme(0);
    auto *page = m_window->findChild<DMacroPage *>();
    showPage(page);
    auto *empty = page->findChild<QLabel *>(QStringLiteral("label_14"));
    QVERIFY(empty && empty->isVisible());
    CbNotice *toast = ownToast(page);
    showStill(toast, page->rect().center());

    // The toast lies over the words "Record is empty" of an empty macro list.
    const QRect words = QStyle::alignedRect(empty->layoutDirection(), empty->alignment(),
        empty->fontMetrics().size(0, empty->text()), empty->contentsRect());
    const QRect wordsInWindow(empty->mapTo(m_window, words.topLeft()), words.size());
    const QRect box = middleOf(toast, m_window);
    QVERIFY2(box.intersects(wordsInWindow), "the toast no longer lies over the empty list's words");

    const QImage over = m_window->grab(box).toImage();
    empty->hide();
    const QImage without = m_window->grab(box).toImage();
    empty->show();
    toast->hide();
    QVERIFY(over == without);
}

void TestToastContrast::cleanupTestCase()
{
    QTimer::singleShot(0, m_window, &DMainWidget::onQuitApp);
    QCOMPARE(QCoreApplication::exec(), 0);
}

QTEST_MAIN(TestToastContrast)
#include "tst_toastcontrast.moc"
