// Which lines reach the terminal, and the daily log's form of a line.
#include "app/logrouting.h"

#include <QtTest>

class TestLogRouting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void terminal_data();
    void terminal();
    void dailyLogLine_data();
    void dailyLogLine();
};

// Without user rules, only warnings and criticals reach the terminal. With rules, debug and info
// lines show as well. No row covers warning or critical with rules on.
void TestLogRouting::terminal_data()
{
    // Message types are stored as int and cast back to QtMsgType at the comparison.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("userRules");
    QTest::addColumn<bool>("shown");
    QTest::newRow("debug") << int(QtDebugMsg) << false << false;
    QTest::newRow("info") << int(QtInfoMsg) << false << false;
    QTest::newRow("warning") << int(QtWarningMsg) << false << true;
    QTest::newRow("critical") << int(QtCriticalMsg) << false << true;
    QTest::newRow("debug asked for") << int(QtDebugMsg) << true << true;
    QTest::newRow("info asked for") << int(QtInfoMsg) << true << true;
}

void TestLogRouting::terminal()
{
    QFETCH(int, type);
    QFETCH(bool, userRules);
    QFETCH(bool, shown);
    QCOMPARE(vuq::showsOnTerminal(QtMsgType(type), userRules), shown);
}

void TestLogRouting::dailyLogLine_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<QString>("line");
    // A daily log line has the form "[level] category: message".
    QTest::newRow("debug") << int(QtDebugMsg) << QByteArray("app.ui") << QStringLiteral("[debug] app.ui: text");
    QTest::newRow("warning") << int(QtWarningMsg) << QByteArray("app.hid") << QStringLiteral("[warning] app.hid: text");
    // A missing category is written as "default".
    QTest::newRow("no category") << int(QtCriticalMsg) << QByteArray() << QStringLiteral("[critical] default: text");
}

void TestLogRouting::dailyLogLine()
{
    QFETCH(int, type);
    QFETCH(QByteArray, category);
    QFETCH(QString, line);
    // A null QByteArray becomes a real null pointer here, so the "no category" row passes nullptr
    // rather than an empty string.
    QCOMPARE(vuq::dailyLogText(QtMsgType(type), category.isNull() ? nullptr : category.constData(),
                 QStringLiteral("text")),
        line);
}

QTEST_GUILESS_MAIN(TestLogRouting)
#include "tst_logrouting.moc"
