// A data folder in which the program can make none of its folders: the window says once, naming the folder, that
// settings, profiles and the log are not kept.
#include "data/ddatamanager.h"
#include "hidsim.h"
#include "testsupport.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/heldnotices.h"

#include <QDir>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

class TestDataFolderNotice : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void saidOnceWithTheFolder();
};

void TestDataFolderNotice::saidOnceWithTheFolder()
{
    // Where the settings folder and the log folder go, files stand: no folder can be made there, for root neither,
    // as in a data folder without write permission.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(QDir().mkpath(data));
    for (const char *folder : { "UserConfig", "LogCollect" })
        QVERIFY(vuqtest::writeFile(data + QLatin1Char('/') + QLatin1String(folder), QByteArray()));
    hidsim::reset();

    const auto window = std::make_unique<DMainWidget>();
    QStringList notices = window->notices()->waiting();
    if (window->notices()->toast()->isVisible())
        notices.prepend(window->notices()->toast()->text());
    const QString said = QStringLiteral("Settings, profiles and the log are not kept: the folder %1 could not be made")
                             .arg(QDir::toNativeSeparators(data + QStringLiteral("/UserConfig")));
    QVERIFY2(notices.count(said) == 1, qPrintable(notices.join(QLatin1Char('|'))));
}

QTEST_MAIN(TestDataFolderNotice)
#include "tst_datafoldernotice.moc"
