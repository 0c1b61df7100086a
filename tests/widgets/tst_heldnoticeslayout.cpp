// Where and how a held notice stands: in the interface's direction (a right-to-left language keeps the order of its
// words around Latin names), whole on as many lines as it needs inside its window, and clear of the window's
// controls.
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/heldnotices.h"
#include "ui/widgets/toastplacement.h"

#include <QLineEdit>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSlider>
#include <QTranslator>
#include <QtTest>

namespace {

// The interface of a language written from right to left: only its direction is translated.
class RightToLeftLanguage : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "InterfaceDirection") == 0 && qstrcmp(source, "LTR") == 0)
            return QStringLiteral("RTL");
        return QString();
    }
};

// The pixels of a picture that are the text's ink rather than the box: far from the box colour.
QVector<bool> inkOf(const QImage &picture, QRgb box)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QVector<bool> ink;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb pixel = rgb.pixel(x, y);
            ink << (qAbs(qRed(pixel) - qRed(box)) + qAbs(qGreen(pixel) - qGreen(box)) > 120);
        }
    return ink;
}

// How many pixels the toast's ink differs from its text drawn in that direction, in its box and font.
int differenceFrom(CbNotice *toast, Qt::LayoutDirection direction)
{
    const QImage shot = toast->grab().toImage();
    const QRgb box = shot.pixel(shot.width() / 2, 2);
    QImage drawn(shot.size(), QImage::Format_RGB32);
    drawn.fill(box);
    {
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::white);
        painter.setFont(toast->font());
        painter.setLayoutDirection(direction);
        painter.drawText(drawn.rect(), Qt::AlignCenter | Qt::TextWordWrap, toast->text());
    }
    const QVector<bool> seen = inkOf(shot, box);
    const QVector<bool> expected = inkOf(drawn, box);
    int differing = 0;
    for (int i = 0; i < seen.size(); ++i)
        differing += seen.at(i) != expected.at(i);
    return differing;
}

// The notice that a profile was set aside, with a long serial number: more than fits on one line of a small window.
QString longNotice()
{
    return QStringLiteral("The profile of Vuq Strike 104, serial number 0123456789ABCDEF0123456789ABCDEF could not be "
                          "read; it was kept as dulvexProFile.xml.broken-20261214-091139-2 and a new one was made");
}

} // namespace

class TestHeldNoticesLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void noticeRunsInTheInterfaceDirection_data();
    void noticeRunsInTheInterfaceDirection();
    void longNoticeIsWholeOnMoreLines_data();
    void longNoticeIsWholeOnMoreLines();
    void noticeKeepsClearOfControls();

private:
    QWidget *m_window = nullptr;
    HeldNotices *m_notices = nullptr;
};

void TestHeldNoticesLayout::init()
{
    m_window = new QWidget;
    m_window->resize(1000, 700);
    m_notices = new HeldNotices(m_window);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestHeldNoticesLayout::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void TestHeldNoticesLayout::noticeRunsInTheInterfaceDirection_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

// A sentence that starts with a Latin name and goes on in Arabic: written from right to left, the name stands at
// the right end.
void TestHeldNoticesLayout::noticeRunsInTheInterfaceDirection()
{
    QFETCH(bool, rightToLeft);
    RightToLeftLanguage language;
    if (rightToLeft)
        QVERIFY(QCoreApplication::installTranslator(&language));
    // A file name, then two words in Arabic letters.
    const QString text
        = QStringLiteral("dulvexMacro.xml %1 %2").arg(QString(6, QChar(0x0628)), QString(4, QChar(0x0644)));
    m_notices->post(text);
    CbNotice *toast = m_notices->toast();
    QTRY_VERIFY(toast->isVisible());
    const int asWritten = differenceFrom(toast, rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    const int otherWay = differenceFrom(toast, rightToLeft ? Qt::LeftToRight : Qt::RightToLeft);
    QCoreApplication::removeTranslator(&language);
    QVERIFY2(asWritten < otherWay, qPrintable(QStringLiteral("%1 pixels off the text written in the interface's "
                                                             "direction, %2 off the other way")
                                                  .arg(asWritten)
                                                  .arg(otherWay)));
}

void TestHeldNoticesLayout::longNoticeIsWholeOnMoreLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("a sentence") << longNotice();
    // A name without a space is broken where it must be.
    QTest::newRow("a long name") << QStringLiteral("%1 could not be read").arg(QString(300, QLatin1Char('x')));
    QTest::newRow("Arabic letters") << QStringLiteral("%1 %2").arg(QString(40, QChar(0x0628)), longNotice());
}

// Every word of a notice too long for one line is shown, on lines that stay inside the window, its count too.
void TestHeldNoticesLayout::longNoticeIsWholeOnMoreLines()
{
    QFETCH(QString, text);
    m_window->resize(600, 500);
    CbNotice *toast = m_notices->toast();
    m_notices->post(text);
    QTRY_VERIFY(toast->isVisible());
    QCOMPARE(toast->text(), text);
    QVERIFY2(toast->height() > 40, qPrintable(QString::number(toast->height())));
    QVERIFY(m_window->rect().contains(toast->geometry()));
    // The box is as large as the lines the text takes.
    QCOMPARE(toast->size(), toast->sizeFor(text));
    // Posted again, it reads whole with its count.
    m_notices->post(text);
    QTRY_COMPARE(toast->text(), QStringLiteral("%1 (%2%3)").arg(text, QChar(0x00d7), QStringLiteral("2")));
    QVERIFY(m_window->rect().contains(toast->geometry()));
}

// A slider, an entry field and a row of a list of settings where the notice would stand stay free to use.
void TestHeldNoticesLayout::noticeKeepsClearOfControls()
{
    CbNotice *toast = m_notices->toast();
    const QString text = longNotice();
    const QPoint anchor = toast->anchorPoint();
    auto *slider = new QSlider(Qt::Horizontal, m_window);
    slider->setGeometry(anchor.x() + 100, anchor.y() - 10, 200, 20);
    auto *edit = new QLineEdit(m_window);
    edit->setGeometry(anchor.x() - 300, anchor.y() + 30, 80, 20);
    auto *row = new QWidget(m_window);
    row->setProperty(vuq::kToastKeepsClearProperty, true);
    row->setGeometry(anchor.x() - 100, anchor.y() - 60, 200, 30);
    const QList<QWidget *> controls { slider, edit, row };
    for (QWidget *control : controls)
        control->show();
    m_notices->post(text);
    QTRY_VERIFY(toast->isVisible());
    for (QWidget *control : controls)
        QVERIFY2(!toast->geometry().intersects(control->geometry()), control->metaObject()->className());
    QVERIFY(m_window->rect().contains(toast->geometry()));
}

QTEST_MAIN(TestHeldNoticesLayout)
#include "tst_heldnoticeslayout.moc"
