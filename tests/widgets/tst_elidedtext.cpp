// Texts that do not fit their label or button: shortened with "…", whole in the tool tip, whole again when
// there is room, and a text set later taken as the new whole text.
#include "ui/widgets/elidedtext.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace {

// U+2026, one QChar, which is why chopped(1) strips exactly the ellipsis.
const QChar Ellipsis(0x2026);

// Returns the label's text, or the button's; the static_cast relies on every non-label widget
// these tests make being a QAbstractButton.
QString shown(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    return static_cast<QAbstractButton *>(widget)->text();
}

} // namespace

class TestElidedText : public QObject
{
    Q_OBJECT
private slots:
    void followsWidthAndText_data();
    void followsWidthAndText();
    void ampersandStaysAnAmpersand();
    void textSetWhileHiddenIsKept();
};

void TestElidedText::followsWidthAndText_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("label") << QStringLiteral("label");
    QTest::newRow("radio button") << QStringLiteral("radio");
    QTest::newRow("push button") << QStringLiteral("push");
}

void TestElidedText::followsWidthAndText()
{
    QFETCH(QString, kind);
    const QString whole = QStringLiteral("Play while assigned key is pressed");
    std::unique_ptr<QWidget> widget;
    if (kind == QLatin1String("label"))
        widget = std::make_unique<QLabel>(whole);
    else if (kind == QLatin1String("radio"))
        widget = std::make_unique<QRadioButton>(whole);
    else
        widget = std::make_unique<QPushButton>(whole);
    // The widget's own tip is set before attaching; it must come back once the whole text fits
    // again.
    widget->setToolTip(QStringLiteral("own tip"));
    widget->setFixedWidth(80);
    ElidedText *elided = ElidedText::attach(widget.get());
    QVERIFY(elided);
    // A second attach returns the same object, so a widget carries at most one ElidedText.
    QCOMPARE(ElidedText::attach(widget.get()), elided);
    widget->show();
    // Waits for the first paint, by which the eliding has been applied.
    QVERIFY(QTest::qWaitForWindowExposed(widget.get()));

    QVERIFY(shown(widget.get()).endsWith(Ellipsis));
    // The shown text without its ellipsis is a prefix of the whole text.
    QVERIFY(whole.startsWith(shown(widget.get()).chopped(1)));
    QCOMPARE(widget->toolTip(), whole);
    QCOMPARE(elided->wholeText(), whole);

    widget->setFixedWidth(600);
    // Compared with no event processing in between, so the whole text is back by the time the
    // width change returns.
    QCOMPARE(shown(widget.get()), whole);
    QCOMPARE(widget->toolTip(), QStringLiteral("own tip"));

    // The owner sets another text (a translation): it is followed from the next paint on.
    const QString other = QStringLiteral("Continuous playback on and off, a much longer text than the room there is");
    if (auto *label = qobject_cast<QLabel *>(widget.get()))
        label->setText(other);
    else
        static_cast<QAbstractButton *>(widget.get())->setText(other);
    // repaint() paints synchronously, which is when the new text is taken up.
    widget->repaint();
    QCOMPARE(elided->wholeText(), other);
    QVERIFY(shown(widget.get()).endsWith(Ellipsis));
    QCOMPARE(widget->toolTip(), other);
}

void TestElidedText::ampersandStaysAnAmpersand()
{
    // "&&" in a button text stands for one literal ampersand, so wholeText holds a single "&".
    QPushButton button(QStringLiteral("Drag && drop the keys of the keyboard here"));
    button.setFixedWidth(90);
    ElidedText *elided = ElidedText::attach(&button);
    button.show();
    QCOMPARE(elided->wholeText(), QStringLiteral("Drag & drop the keys of the keyboard here"));
    // The shortened text either keeps the "&&" escape or drops the ampersand entirely; a lone "&"
    // would underline the next letter as a shortcut.
    QVERIFY(button.text().startsWith(QStringLiteral("Drag &&")) || button.text().count(QLatin1Char('&')) == 0);
    QCOMPARE(button.toolTip(), elided->wholeText());
}

void TestElidedText::textSetWhileHiddenIsKept()
{
    // A page translated while another page is shown: the new text must survive the page being shown again.
    QWidget page;
    auto *choice = new QRadioButton(QStringLiteral("Mouse Left"), &page);
    choice->setFixedWidth(400);
    // Attaches to the radio button on the page; the attach call at the end returns that same
    // object.
    ElidedText::attachToChoices(&page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.hide();
    choice->setText(QStringLiteral("Linke Maustaste"));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(choice->text(), QStringLiteral("Linke Maustaste"));
    QCOMPARE(ElidedText::attach(choice)->wholeText(), QStringLiteral("Linke Maustaste"));
}

QTEST_MAIN(TestElidedText)
#include "tst_elidedtext.moc"
