// The keyboard view built from generated layouts: grid, clicks, picks, drags, tips, side LEDs and theme.
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"

#include "data/ddatamanager.h"
#include "data/xmlinterface.h"
#include "testsupport.h"
#include "ui/mainwidget/devicePage/keyboard/dragshowarea.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardkeytool.h"
#include "ui/mainwidget/devicePage/keyboard/sidelightbuttoncustom.h"
#include "ui/widgets/arrowwidget.h"

#include <QLabel>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Key A of the generated full-size layouts: row 4, column 2, at (60, 110), 27 x 27.
constexpr int kDecA = 4;
// The code of key S, which sits in A's row.
constexpr int kDecS = 22;
const QPoint kTestPointA(80, 130); // in the overlay: corner + 10 (origin) + 10 (kept offset)
// This point lies one 30-pixel key step to the right of A's test point, in the same row.
const QPoint kTestPointS(110, 130);

// A view stacked in its container as the device page places it.
struct LoadedView
{
    std::unique_ptr<QWidget> container;
    keyboardPage *view = nullptr;
    // The number of sigKeyboardAlreadyLoad emissions seen while the model was being set.
    int loads = 0;

    keyboardButCustom *key(int dec) const { return view->getKeyButtonMap().value(dec); }
};

// The spy is created before setKeyboardName so that a load signal emitted during the call is
// counted. The view fills the 720 x 260 container.
LoadedView loadView(const QString &model)
{
    LoadedView v;
    v.container = std::make_unique<QWidget>();
    v.container->resize(720, 260);
    v.view = new keyboardPage(v.container.get());
    v.view->setGeometry(v.container->rect());
    QSignalSpy loaded(v.view, &keyboardPage::sigKeyboardAlreadyLoad);
    v.view->setKeyboardName(model, 88);
    v.loads = loaded.count();
    return v;
}

// Sends the event straight to the widget, without a real pointer or a shown window, so tip
// handling can be driven directly.
void enter(QWidget *widget)
{
    QEvent event(QEvent::Enter);
    QCoreApplication::sendEvent(widget, &event);
}

void leave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

// A press and release with no moves in between. The points are in the drag overlay's coordinates.
void drag(keyboardPage *view, QPoint from, QPoint to)
{
    QTest::mousePress(view->dragArea(), Qt::LeftButton, {}, from);
    QTest::mouseRelease(view->dragArea(), Qt::LeftButton, {}, to);
}

// Uses isVisibleTo so a LED counts as shown relative to the view even when the container itself
// was never shown.
int visibleSideLights(const keyboardPage *view)
{
    int n = 0;
    for (sideLightButtonCustom *led : view->getSideLightButtonList())
        n += led->isVisibleTo(view) ? 1 : 0;
    return n;
}

// The reason why a key cannot be remapped, in one language.
class ReasonTranslator : public QTranslator
{
public:
    explicit ReasonTranslator(const QString &reason)
        : m_reason(reason)
    {
    }
    // Reports the translator as not empty even though nothing is loaded into it.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        return QLatin1String(sourceText) == QLatin1String("Cannot be remapped") ? m_reason : QString();
    }

private:
    QString m_reason;
};

} // namespace

class TestKeyboardPage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Resets to theme 0 before each test, because keysFollowTheTheme switches to theme 2.
    void init();
    void buildsTheGridFromTheLayout();
    void specialEnterOnlyWhereTheFileSaysSo();
    void missingLayoutBuildsNothing();
    void keyModeClicks();
    void blockedKeysOfOneModel();
    void lightPageClicksPickOnlyInCustomMode();
    void dragPicksKeysByTheirTestPoint();
    void placeholderIsPickable();
    void clickUnpicksADraggedKeyWhole();
    void leavingCustomModeClearsEveryPick();
    void sideLightsShowOnlyRealOnes();
    void tipNamesTheAssignment();
    void fnTipGivesTheWholeReason_data();
    void fnTipGivesTheWholeReason();
    void tipsAreDeletedWhenHiddenOrReplaced();
    void noTipsOnTheLightPage();
    void keysFollowTheTheme();
    void lightColoursShowInTheView();
    void keysDeletedByTheDevicePageAreForgotten();
};

void TestKeyboardPage::init()
{
    DDataManager::getInstance()->loadThemeConfig(0);
}

void TestKeyboardPage::buildsTheGridFromTheLayout()
{
    const LoadedView v = loadView(QStringLiteral("Kbx022QQ"));
    QCOMPARE(v.loads, 1);
    // Every grid cell holds a key that knows its own row and column.
    for (int row = 0; row < keyboardPage::kRows; ++row) {
        for (int column = 0; column < keyboardPage::kColumns; ++column) {
            keyboardButCustom *key = v.view->keyButtons[row][column];
            QVERIFY(key);
            QCOMPARE(key->getRowIndex(), row);
            QCOMPARE(key->getColumnIndex(), column);
        }
    }
    keyboardButCustom *a = v.view->keyButtons[3][2];
    QCOMPARE(a, v.key(kDecA));
    // The geometry is the layout position (60, 110) moved by the 10-pixel origin, giving (70,
    // 120).
    QCOMPARE(a->geometry(), QRect(70, 120, 27, 27));
    QCOMPARE(QPoint(a->getPosX(), a->getPosY()), QPoint(70, 120));
    QCOMPARE(a->getKeyCharacter(), QStringLiteral("A"));
    QCOMPARE(v.key(52)->getKeyCharacter(), QStringLiteral("' \""));
    QCOMPARE(v.key(-10)->getKeyCharacter(), QStringLiteral("Fn"));
    // All placeholders share one entry, the last one built.
    QCOMPARE(v.key(0), v.view->keyButtons[5][21]);
    // The placeholder entry has zero size.
    QCOMPARE(v.key(0)->size(), QSize(0, 0));
    QVERIFY(v.view->getSideLightHave());
    QVERIFY(!v.view->getSupportOnboard());
    // All 33 side-LED buttons are created, though fewer are shown later.
    QCOMPARE(v.view->getSideLightButtonList().size(), 33);

    // Loaded again, the view holds one set of widgets.
    v.view->setKeyboardName(QStringLiteral("Kbx022QQ"));
    QCOMPARE(v.view->getSideLightButtonList().size(), 33);
    // The child count equals the grid size, so the keys from the first load were removed rather
    // than added to.
    QCOMPARE(v.view->findChildren<keyboardButCustom *>().size(), keyboardPage::kRows * keyboardPage::kColumns);
}

void TestKeyboardPage::specialEnterOnlyWhereTheFileSaysSo()
{
    const LoadedView special = loadView(QStringLiteral("Kbx022QQ"));
    // Key 40 is Enter.
    keyboardButCustom *enterKey = special.key(40);
    // Notch 9 x 23 of this model: the lower-left corner is cut away.
    QVERIFY(enterKey->mask().contains(QPoint(20, 40)));
    QVERIFY(!enterKey->mask().contains(QPoint(4, 40)));
    // Hit testing follows the mask, so childAt at the notch does not return the Enter key.
    QVERIFY(special.view->childAt(enterKey->geometry().topLeft() + QPoint(4, 40)) != enterKey);
    QCOMPARE(special.view->childAt(enterKey->geometry().topLeft() + QPoint(20, 40)), enterKey);

    const LoadedView plain = loadView(QStringLiteral("Kbx029Q"));
    QVERIFY(plain.key(40)->mask().isEmpty());
}

void TestKeyboardPage::missingLayoutBuildsNothing()
{
    const LoadedView v = loadView(QStringLiteral("KbxNoSuchModel"));
    // An unknown model emits no load signal, fills no map and leaves the grid cells null.
    QCOMPARE(v.loads, 0);
    QVERIFY(v.view->getKeyButtonMap().isEmpty());
    QCOMPARE(v.view->keyButtons[0][0], nullptr);
    // Nothing to walk, and nothing breaks.
    v.view->clearAllKeyLightColor();
    v.view->setCustomLightMode(true);
    v.view->setKeysDrawStatus(true, true);
    v.view->setSideLightShow(true);
    v.view->setSelectKeysColor(1, 2, 3);
    v.view->updateTheme();
}

void TestKeyboardPage::keyModeClicks()
{
    const LoadedView v = loadView(QStringLiteral("Kbx022QQ"));
    QSignalSpy clicked(v.view, &keyboardPage::sigKeyboardClicked);
    keyboardButCustom *a = v.key(kDecA);
    keyboardButCustom *s = v.key(kDecS);

    // The first click emits the key code and label, and marks the key as picked.
    a->click();
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.last(), QVariantList({ kDecA, QStringLiteral("A") }));
    QVERIFY(a->getSelectStatus());

    // Clicking the current key again emits nothing. Fn is never reported in key mode and is not
    // marked as picked.
    a->click(); // the current key again
    v.key(-10)->click(); // Fn
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!v.key(-10)->getSelectStatus());

    s->click();
    QCOMPARE(clicked.count(), 2);
    QVERIFY(!a->getSelectStatus());
    QVERIFY(s->getSelectStatus());

    // Turning drawing off hides the pick without forgetting it: drawing on again shows it again.
    v.view->setKeysDrawStatus(false, false);
    QVERIFY(!s->getSelectStatus());
    v.view->setKeysDrawStatus(true, true);
    QVERIFY(s->getSelectStatus());
    // clearCurrentKey forgets the current key, so a click on the same key is reported again.
    v.view->clearCurrentKey();
    QVERIFY(!s->getSelectStatus());
    s->click(); // forgotten, so it counts again
    QCOMPARE(clicked.count(), 3);
}

void TestKeyboardPage::blockedKeysOfOneModel()
{
    const LoadedView v = loadView(QStringLiteral("Kbx005QQQQ"));
    QSignalSpy clicked(v.view, &keyboardPage::sigKeyboardClicked);
    // On this model, keys 38, 39 and 41 emit nothing when clicked, while 251 is reported with the
    // label FN1.
    for (int dec : { 38, 39, 41 })
        v.key(dec)->click();
    QCOMPARE(clicked.count(), 0);
    v.key(251)->click();
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.last(), QVariantList({ 251, QStringLiteral("FN1") }));
}

void TestKeyboardPage::lightPageClicksPickOnlyInCustomMode()
{
    const LoadedView v = loadView(QStringLiteral("Kbx029Q"));
    QSignalSpy clicked(v.view, &keyboardPage::sigKeyboardClicked);
    QSignalSpy updated(v.view, &keyboardPage::sigUpdateCustomLight);
    keyboardButCustom *a = v.key(kDecA);
    v.view->setLightPageStatus(true);

    // On the light page outside custom mode, a click picks nothing. On this page, no click emits
    // sigKeyboardClicked.
    a->click();
    QVERIFY(!a->getSelectStatus());
    QVERIFY(v.view->getSelectedKeyList().isEmpty());

    v.view->setCustomLightMode(true);
    QVERIFY(v.view->dragArea()->isVisibleTo(v.view));
    a->click();
    QCOMPARE(v.view->getSelectedKeyList(), QList<keyboardButCustom *>({ a }));
    // The chosen colour is stored with alpha 180, and sigUpdateCustomLight fires once per call
    // that has picked keys.
    v.view->setSelectKeysColor(10, 20, 30);
    QCOMPARE(a->getLightColor(), QColor(10, 20, 30, 180));
    QCOMPARE(updated.count(), 1);

    a->click(); // picked again: unpicked
    QVERIFY(!a->getSelectStatus());
    // With nothing picked, setting a colour emits nothing, so the count stays at 1.
    v.view->setSelectKeysColor(1, 1, 1);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(clicked.count(), 0);
}

void TestKeyboardPage::dragPicksKeysByTheirTestPoint()
{
    const LoadedView v = loadView(QStringLiteral("Kbx029Q"));
    QSignalSpy updated(v.view, &keyboardPage::sigUpdateCustomLight);
    v.view->setLightPageStatus(true);
    v.view->setCustomLightMode(true);
    keyboardButCustom *a = v.key(kDecA);
    keyboardButCustom *s = v.key(kDecS);

    // Reversed corners, both test points exactly on the edges.
    drag(v.view, kTestPointS, kTestPointA);
    QCOMPARE(v.view->getSelectedKeyList(), QList<keyboardButCustom *>({ a, s }));
    QVERIFY(a->getSelectStatus() && s->getSelectStatus());
    v.view->setSelectKeysColor(200, 0, 0);
    QCOMPARE(s->getLightColor(), QColor(200, 0, 0, 180));
    QCOMPARE(updated.count(), 1);

    // One pixel short of A's test point: the next drag replaces the pick.
    drag(v.view, kTestPointS, kTestPointA + QPoint(1, 0));
    QCOMPARE(v.view->getSelectedKeyList(), QList<keyboardButCustom *>({ s }));
    QVERIFY(!a->getSelectStatus());

    // A drag over an empty area clears the pick, and the next colour then emits nothing.
    drag(v.view, QPoint(700, 5), QPoint(705, 6));
    QVERIFY(v.view->getSelectedKeyList().isEmpty());
    QVERIFY(!s->getSelectStatus());
    v.view->setSelectKeysColor(1, 2, 3);
    QCOMPARE(updated.count(), 1);
}

void TestKeyboardPage::placeholderIsPickable()
{
    const LoadedView v = loadView(QStringLiteral("Kbx029Q"));
    v.view->setLightPageStatus(true);
    v.view->setCustomLightMode(true);
    // A one-point drag at (19, 19) picks the map's placeholder entry, which reports code 0.
    drag(v.view, QPoint(19, 19), QPoint(19, 19));
    QCOMPARE(v.view->getSelectedKeyList(), QList<keyboardButCustom *>({ v.key(0) }));
    QCOMPARE(v.view->getSelectedKeyList().first()->getKeyDec(), 0);
}

// A drag marks its keys as picked; a click that unpicks one must take the pick outline away too.
void TestKeyboardPage::clickUnpicksADraggedKeyWhole()
{
    const LoadedView v = loadView(QStringLiteral("Kbx029Q"));
    v.view->setLightPageStatus(true);
    v.view->setCustomLightMode(true);
    keyboardButCustom *a = v.key(kDecA);
    const QColor blue(0, 0, 255);
    a->setLightColor(blue);
    // The middle of the key's top edge lies on its outline only.
    const auto outline = [a] { return a->grab().toImage().pixelColor(a->width() / 2, 0); };

    drag(v.view, kTestPointA, kTestPointA);
    // While picked, the key's outline is drawn in (255, 49, 53).
    QCOMPARE(outline(), QColor(255, 49, 53));

    a->click();
    QVERIFY(v.view->getSelectedKeyList().isEmpty());
    // After the click, the top edge shows the key's light colour again, so the pick outline is
    // gone as well.
    QCOMPARE(outline(), blue);
}

void TestKeyboardPage::leavingCustomModeClearsEveryPick()
{
    const LoadedView v = loadView(QStringLiteral("Kbx029Q"));
    v.view->setLightPageStatus(true);
    v.view->setCustomLightMode(true);
    drag(v.view, kTestPointA, kTestPointS);
    // On the light page in custom mode, clicking Fn picks it too, adding a third key to the two
    // from the drag.
    v.key(-10)->click();
    QCOMPARE(v.view->getSelectedKeyList().size(), 3);

    // Leaving custom mode empties the list, hides the overlay and clears the pick mark on every
    // key in the map.
    v.view->setCustomLightMode(false);
    QVERIFY(v.view->getSelectedKeyList().isEmpty());
    QVERIFY(!v.view->dragArea()->isVisibleTo(v.view));
    for (keyboardButCustom *key : v.view->getKeyButtonMap())
        QVERIFY(!key->getSelectStatus());
}

void TestKeyboardPage::sideLightsShowOnlyRealOnes()
{
    const LoadedView lit = loadView(QStringLiteral("Kbx022QQ"));
    QCOMPARE(visibleSideLights(lit.view), 0);
    lit.view->setSideLightShow(true);
    // Only 16 of the 33 LED buttons are shown, and the first one is a thin upright bar at (2, 11).
    QCOMPARE(visibleSideLights(lit.view), 16);
    sideLightButtonCustom *first = lit.view->getSideLightButtonList().first();
    QCOMPARE(first->geometry(), QRect(2, 11, 5, 51));
    lit.view->setSideLightShow(false);
    QCOMPARE(visibleSideLights(lit.view), 0);

    const LoadedView plain = loadView(QStringLiteral("Kbx029Q"));
    QVERIFY(!plain.view->getSideLightHave());
    plain.view->setSideLightShow(true);
    // A model without side lights keeps its LED list empty even after being asked to show them.
    QVERIFY(plain.view->getSideLightButtonList().isEmpty());

    // Rounded ends only for the listed models, and only where the file asks for them.
    const LoadedView rounded = loadView(QStringLiteral("Kbx048QQQ"));
    QVERIFY(rounded.view->getSideLightButtonList().first()->getDrawRounded());
    QVERIFY(!lit.view->getSideLightButtonList().first()->getDrawRounded());
}

void TestKeyboardPage::tipNamesTheAssignment()
{
    // The tip profile is copied into a temporary folder, and the view reads it from there.
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(vuqtest::copyFixture(QStringLiteral("keyboard/tip-profile.xml"), dir));
    xmlInterface xml;
    LoadedView v = loadView(QStringLiteral("Kbx029Q"));
    v.view->setXmlInfo(path.constData(), "", &xml);
    v.view->setProfileIndex(1);
    v.view->setKeyNameMap({ { kDecA, QStringLiteral("A") } });
    v.container->show();
    keyboardButCustom *a = v.key(kDecA);

    enter(a);
    ArrowWidget *bubble = v.view->currentKeyTip();
    QVERIFY(bubble);
    QVERIFY(bubble->isVisible());
    QCOMPARE(bubble->size(), QSize(230, 120));
    // For a 27 x 27 key, the arrow point sits at the key's bottom centre (13, 27). The bubble is
    // shifted left by half its 230 width (115) and up by its 120 height plus the key's 27 (147).
    QCOMPARE(bubble->pos(), a->mapToGlobal(QPoint(13, 27)) - QPoint(115, 147));
    auto *tool = bubble->findChild<keyboardKeyTool *>();
    QVERIFY(tool);
    QCOMPARE(tool->kindText(), QStringLiteral("key combination"));
    QCOMPARE(tool->keyNameText(), QStringLiteral("A"));
    // An assignable key's first label does not use the pick red.
    QVERIFY(!tool->findChildren<QLabel *>().first()->styleSheet().contains(QLatin1String("255, 49, 53")));

    const QString plainStyle = tool->findChildren<QLabel *>().first()->styleSheet();

    // The Fn key cannot be assigned: its tip uses the accent's red (made lighter where the bubble needs it).
    enter(v.key(-10));
    tool = v.view->currentKeyTip()->findChild<keyboardKeyTool *>();
    QCOMPARE(tool->detailText().left(6), QStringLiteral("Cannot"));
    const QString fixedStyle = tool->findChildren<QLabel *>().first()->styleSheet();
    QVERIFY(fixedStyle != plainStyle);
    const QRegularExpressionMatch ink
        = QRegularExpression(QStringLiteral("color: rgb\\((\\d+),(\\d+),(\\d+)\\)")).match(fixedStyle);
    QVERIFY2(ink.hasMatch(), qPrintable(fixedStyle));
    const QColor accent(ink.captured(1).toInt(), ink.captured(2).toInt(), ink.captured(3).toInt());
    QVERIFY2(accent.red() > accent.green() + 100 && accent.red() > accent.blue() + 100, qPrintable(fixedStyle));
}

// The reason in the Fn key's tip is longer than the tip's one detail line in several languages: it is shown whole,
// on as many lines as it needs, inside the bubble, and the bubble's arrow still touches the key.
void TestKeyboardPage::fnTipGivesTheWholeReason_data()
{
    QTest::addColumn<QString>("reason");
    QTest::newRow("English") << QStringLiteral("Cannot be remapped");
    // This row and the next supply non-English reasons as Unicode escapes.
    QTest::newRow("Japanese") << QString::fromUtf8("\u5272\u308a\u5f53\u3066\u5909\u66f4\u3067\u304d\u307e\u305b\u3093");
    QTest::newRow("Arabic") << QString::fromUtf8(
        "\u0644\u0627 \u064a\u0645\u0643\u0646 \u0625\u0639\u0627\u062f\u0629 \u062a\u0639\u064a\u064a\u0646\u0647");
}

void TestKeyboardPage::fnTipGivesTheWholeReason()
{
    QFETCH(QString, reason);
    ReasonTranslator language(reason);
    // The translator is installed only while the tip is built and removed right after. The text
    // checked later must therefore have been fixed when the tip was created.
    QCoreApplication::installTranslator(&language);
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(vuqtest::copyFixture(QStringLiteral("keyboard/tip-profile.xml"), dir));
    xmlInterface xml;
    LoadedView v = loadView(QStringLiteral("Kbx029Q"));
    v.view->setXmlInfo(path.constData(), "", &xml);
    v.view->setProfileIndex(1);
    v.container->show();
    keyboardButCustom *fn = v.key(-10);
    enter(fn);
    QCoreApplication::removeTranslator(&language);

    ArrowWidget *bubble = v.view->currentKeyTip();
    QVERIFY(bubble);
    auto *tool = bubble->findChild<keyboardKeyTool *>();
    QCOMPARE(tool->detailText(), reason);
    // The third label of the tool holds the detail text.
    QLabel *detail = tool->findChildren<QLabel *>().at(2);
    // Every line of the reason lies inside the label, and the label inside the bubble's content.
    const QRect needed = QFontMetrics(detail->font())
                             .boundingRect(QRect(0, 0, detail->width(), 1000), Qt::AlignCenter | Qt::TextWordWrap,
                                 reason);
    QVERIFY2(needed.width() <= detail->width() && needed.height() <= detail->height(),
        qPrintable(QStringLiteral("%1 x %2 in %3 x %4")
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(detail->width())
                       .arg(detail->height())));
    // Either the label wraps, or the whole reason fits on one line.
    QVERIFY(detail->wordWrap() || QFontMetrics(detail->font()).horizontalAdvance(reason) <= detail->width());
    const QRect shown(detail->mapTo(bubble, QPoint(0, 0)), detail->size());
    // The detail label ends at least 15 pixels above the bubble's bottom edge.
    QVERIFY2(shown.bottom() < bubble->height() - 15,
        qPrintable(QStringLiteral("bottom %1 of %2").arg(shown.bottom()).arg(bubble->height())));
    // The bubble grows only in height. The position formula places the arrow at the key's bottom
    // centre for any bubble height.
    QCOMPARE(bubble->width(), 230);
    QCOMPARE(bubble->pos(),
        fn->mapToGlobal(QPoint(fn->width() / 2, fn->height())) - QPoint(115, fn->height() + bubble->height()));
}

void TestKeyboardPage::tipsAreDeletedWhenHiddenOrReplaced()
{
    LoadedView v = loadView(QStringLiteral("Kbx029Q"));
    keyboardButCustom *a = v.key(kDecA);
    keyboardButCustom *s = v.key(kDecS);

    enter(a);
    QPointer<ArrowWidget> first = v.view->currentKeyTip();
    QVERIFY(first);
    // The QPointer becomes null, which shows that leaving deletes the tip rather than hiding it.
    leave(a);
    QVERIFY(!first);
    QCOMPARE(v.view->currentKeyTip(), nullptr);

    enter(a);
    first = v.view->currentKeyTip();
    // Entering a second key deletes the first tip even though no leave was sent.
    enter(s); // entered before the first key reported leaving
    QVERIFY(!first);
    QPointer<ArrowWidget> second = v.view->currentKeyTip();
    v.view->hideKeyTips();
    QVERIFY(!second);

    enter(s);
    QPointer<ArrowWidget> open = v.view->currentKeyTip();
    // Destroying the container also deletes a tip that is still open.
    v.container.reset();
    QVERIFY(!open);
}

void TestKeyboardPage::noTipsOnTheLightPage()
{
    const LoadedView v = loadView(QStringLiteral("Kbx029Q"));
    keyboardButCustom *a = v.key(kDecA);
    enter(a);
    QPointer<ArrowWidget> open = v.view->currentKeyTip();
    // After the switch to the light page, entering a key opens no tip, but one already open still
    // closes on leave.
    v.view->setLightPageStatus(true);
    leave(a); // the tip opened before the switch still goes
    QVERIFY(!open);
    enter(a);
    QCOMPARE(v.view->currentKeyTip(), nullptr);
}

void TestKeyboardPage::keysFollowTheTheme()
{
    DDataManager::getInstance()->loadThemeConfig(2);
    const LoadedView v = loadView(QStringLiteral("Kbx029Q"));
    keyboardButCustom *a = v.key(kDecA);
    // A custom key is filled in the theme's colour. In theme 2 the key's centre (13, 13) is
    // bluish.
    a->setCustomKeyStatus(true);
    QImage image = a->grab().toImage();
    const QColor blue = image.pixelColor(13, 13);
    QVERIFY(blue.blue() > blue.red());

    DDataManager::getInstance()->loadThemeConfig(0);
    // After theme 0 is loaded, updateTheme repaints the existing keys in that theme's reddish
    // colour.
    v.view->updateTheme();
    image = a->grab().toImage();
    const QColor red = image.pixelColor(13, 13);
    QVERIFY(red.red() > red.blue());
}

void TestKeyboardPage::lightColoursShowInTheView()
{
    const LoadedView v = loadView(QStringLiteral("Kbx029Q"));
    v.view->setKeysDrawStatus(false, false);
    keyboardButCustom *a = v.key(kDecA);
    // The refresh status is needed for setLightColor to repaint.
    a->setLightRefreshStatus(true);
    a->setLightColor(QColor(0, 200, 0));
    // Container point (83, 133) is A's top-left (70, 120) plus (13, 13), the middle of the key.
    QCOMPARE(v.container->grab().toImage().pixelColor(83, 133), QColor(0, 200, 0));

    v.view->clearAllKeyLightColor();
    for (int row = 0; row < keyboardPage::kRows; ++row) {
        for (int column = 0; column < keyboardPage::kColumns; ++column)
            QCOMPARE(v.view->keyButtons[row][column]->getLightColor(), QColor(0, 0, 0, 255));
    }
    QCOMPARE(v.container->grab().toImage().pixelColor(83, 133), QColor(0, 0, 0));
}

void TestKeyboardPage::keysDeletedByTheDevicePageAreForgotten()
{
    const LoadedView v = loadView(QStringLiteral("Kbx029Q"));
    v.view->setLightPageStatus(true);
    v.view->setCustomLightMode(true);
    drag(v.view, kTestPointA, kTestPointS);
    // A is unpicked first, so S is the only pick left when the widgets are deleted.
    v.key(kDecA)->click(); // unpicks A; S stays picked
    delete v.view->keyButtons[3][2];
    delete v.view->keyButtons[3][3];
    // Deleting the key widgets directly nulls their grid cells, removes them from the map and
    // drops S from the pick list.
    QCOMPARE(v.view->keyButtons[3][2], nullptr);
    QVERIFY(!v.view->getKeyButtonMap().contains(kDecA));
    QVERIFY(!v.view->getKeyButtonMap().contains(kDecS));
    QVERIFY(v.view->getSelectedKeyList().isEmpty());
    // These calls must not touch the deleted keys.
    v.view->clearAllKeyLightColor();
    v.view->setCustomLightMode(false);
}

QTEST_MAIN(TestKeyboardPage)
#include "tst_keyboardpage.moc"
