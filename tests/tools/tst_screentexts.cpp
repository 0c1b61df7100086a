// The every-text reader reads a text's own ink: a weak text beside a strong icon, indicator or frame is found weak,
// and the widgets it reads are left as they were, without a signal.
#include "screentexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A text at 1.6:1 on white, and one at 16:1.
const QColor kWeak(0xc8, 0xc8, 0xc8);
const QColor kStrong(0x20, 0x20, 0x20);

// A white ground with a black frame at the left and right, which the text's box reaches.
QString sheet(const char *kind, const QColor &text)
{
    // Zero padding and spacing put the 3px black left and right borders right against the text's
    // box. The box then holds black pixels that are not the text's, which the reader has to leave
    // out of the ink.
    return QStringLiteral("%1 { color: %2; background: #ffffff; border: none; border-left: 3px solid #000000; "
                          "border-right: 3px solid #000000; padding: 0px; spacing: 0px; font-size: 16px; }")
        .arg(QLatin1String(kind), text.name());
}

// A solid black 16×16 square, the darkest thing the button shows beside its text.
QIcon blackIcon()
{
    QPixmap square(16, 16);
    square.fill(Qt::black);
    return QIcon(square);
}

// The widget of each kind, its text in the colour given, beside a black frame, icon or indicator.
QWidget *makeWidget(const QString &kind, const QColor &text)
{
    if (kind == QLatin1String("button")) {
        auto *button = new QPushButton(QStringLiteral("Apply"));
        button->setIcon(blackIcon());
        button->setStyleSheet(sheet("QPushButton", text));
        return button;
    }
    if (kind == QLatin1String("tick box")) {
        auto *check = new QCheckBox(QStringLiteral("Remember"));
        check->setChecked(true);
        check->setStyleSheet(sheet("QCheckBox", text)
            + QStringLiteral(" QCheckBox::indicator { width: 16px; height: 16px; background: #000000; }"));
        return check;
    }
    if (kind == QLatin1String("radio button")) {
        auto *radio = new QRadioButton(QStringLiteral("Wave"));
        radio->setStyleSheet(sheet("QRadioButton", text)
            + QStringLiteral(" QRadioButton::indicator { width: 16px; height: 16px; background: #000000; }"));
        return radio;
    }
    if (kind == QLatin1String("line edit")) {
        auto *edit = new QLineEdit(QStringLiteral("255"));
        edit->setStyleSheet(sheet("QLineEdit", text));
        return edit;
    }
    // Any kind not matched above, "combo box" included, ends here with two items, the first one
    // shown.
    auto *combo = new QComboBox;
    combo->addItems({ QStringLiteral("NewConfig1"), QStringLiteral("NewConfig2") });
    combo->setStyleSheet(sheet("QComboBox", text));
    return combo;
}

} // namespace

class TestScreenTexts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void inkIsTheTextsOwn_data();
    void inkIsTheTextsOwn();
    void readingLeavesTheWidgetsAsTheyWere();
};

void TestScreenTexts::inkIsTheTextsOwn_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QColor>("text");
    // Ten rows, a weak one and a strong one for each of the five kinds; the kind string is both in
    // the row name and the value makeWidget matches.
    for (const char *kind : { "button", "tick box", "radio button", "line edit", "combo box" }) {
        QTest::addRow("%s, weak text", kind) << QString::fromLatin1(kind) << kWeak;
        QTest::addRow("%s, strong text", kind) << QString::fromLatin1(kind) << kStrong;
    }
}

void TestScreenTexts::inkIsTheTextsOwn()
{
    QFETCH(QString, kind);
    QFETCH(QColor, text);
    QWidget top;
    // A white palette with auto-filled background makes the ground around the widget white as
    // well, so the reading's ground is white for every kind.
    top.setPalette(QPalette(Qt::white));
    top.setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(&top);
    QWidget *widget = makeWidget(kind, text);
    layout->addWidget(widget);
    // 240×80 leaves the short texts room, so none is cut off; the grab waits until the window is
    // exposed.
    top.resize(240, 80);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));

    // The combo box shows only its current item, so each widget gives exactly one text.
    const QList<vuqtest::ScreenText> texts = vuqtest::readScreenTexts(&top, top.grab().toImage(), kind);
    QCOMPARE(texts.size(), 1);
    const vuqtest::ScreenText &reading = texts.first();
    QCOMPARE(reading.ground, QColor(Qt::white));
    // The glyphs' cores are drawn in the text's own colour.
    QCOMPARE(reading.ink, text);
    // weakScreenTexts lists the weak readings, so its result is empty only for the 16:1 text.
    QCOMPARE(vuqtest::weakScreenTexts(texts).isEmpty(), text == kStrong);
}

void TestScreenTexts::readingLeavesTheWidgetsAsTheyWere()
{
    QWidget top;
    auto *layout = new QVBoxLayout(&top);
    auto *edit = new QLineEdit;
    layout->addWidget(edit);
    // makeWidget returns a QWidget, so the cast recovers the combo box for the item calls below.
    auto *combo = qobject_cast<QComboBox *>(makeWidget(QStringLiteral("combo box"), kStrong));
    layout->addWidget(combo);
    auto *button = qobject_cast<QPushButton *>(makeWidget(QStringLiteral("button"), kStrong));
    layout->addWidget(button);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    edit->setFocus();
    // Typing, unlike setText, leaves the edit modified with an undo step, and the checks below
    // expect both to survive the reading.
    QTest::keyClicks(edit, QStringLiteral("120"));
    edit->setCursorPosition(1);
    combo->setCurrentIndex(1);
    // The icon's cache key changes if the icon is replaced, so comparing it later shows whether
    // the reader swapped the button's icon.
    const qint64 icon = button->icon().cacheKey();

    // The spies are made after all the setup, so they count only signals raised while reading.
    const QSignalSpy edited(edit, &QLineEdit::textChanged);
    const QSignalSpy chosen(combo, &QComboBox::currentTextChanged);
    const QSignalSpy itemChanged(combo->model(), &QAbstractItemModel::dataChanged);
    // Three readings: the edit, the combo box's current item and the button.
    QCOMPARE(vuqtest::readScreenTexts(&top, top.grab().toImage(), QStringLiteral("form")).size(), 3);

    QCOMPARE(edit->text(), QStringLiteral("120"));
    QCOMPARE(edit->echoMode(), QLineEdit::Normal);
    QVERIFY(!edit->isReadOnly());
    QCOMPARE(edit->cursorPosition(), 1);
    QVERIFY(edit->isModified());
    QVERIFY(edit->isUndoAvailable());
    QCOMPARE(combo->currentText(), QStringLiteral("NewConfig2"));
    QCOMPARE(combo->itemText(1), QStringLiteral("NewConfig2"));
    QCOMPARE(button->text(), QStringLiteral("Apply"));
    QCOMPARE(button->icon().cacheKey(), icon);
    QCOMPARE(edited.count(), 0);
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(itemChanged.count(), 0);
}

// QTEST_MAIN rather than the guiless form, since the test shows and grabs widgets.
QTEST_MAIN(TestScreenTexts)
#include "tst_screentexts.moc"
