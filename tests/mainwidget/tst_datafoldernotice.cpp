// A data folder in which the program can make none of its folders: the window says once, naming the folder, that
// settings, profiles and the log are not kept.
#include "data/ddatamanager.h"
#include "hidsim.h"
#include "testsupport.h"
#include "textfit.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/heldnotices.h"

#include <QDir>
#include <QStandardPaths>
#include <QTranslator>

#include <QtTest>

#include <algorithm>
#include <memory>

class TestDataFolderNotice : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void saidOnceWithTheFolder();
    void folderReadsLeftToRightInArabic();

private:
    // The notices the window holds once built over a data folder in which no folder can be made.
    QStringList noticesOverUnusableFolder(QString *data);
};

namespace {

const char kSentence[] = "Settings, profiles and the log are not kept: the folder %1 could not be made";

// The Arabic sentence of the notice, as the Arabic language file has it.
class ArabicTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        if (QLatin1String(sourceText) == QLatin1String(kSentence))
            return QString::fromUtf8("\u0644\u0627 \u064a\u062a\u0645 \u0627\u0644\u0627\u062d\u062a\u0641\u0627\u0638 "
                                     "\u0628\u0627\u0644\u0633\u062c\u0644: \u062a\u0639\u0630\u0651\u0631 "
                                     "\u0625\u0646\u0634\u0627\u0621 \u0627\u0644\u0645\u062c\u0644\u062f %1");
        return QString();
    }
};

} // namespace

QStringList TestDataFolderNotice::noticesOverUnusableFolder(QString *data)
{
    // Where the settings folder and the log folder go, files stand: no folder can be made there, for root neither,
    // as in a data folder without write permission.
    *data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!QDir().mkpath(*data))
        return {};
    for (const char *folder : { "UserConfig", "LogCollect" })
        vuqtest::writeFile(*data + QLatin1Char('/') + QLatin1String(folder), QByteArray());
    hidsim::reset();

    const auto window = std::make_unique<DMainWidget>();
    QStringList notices = window->notices()->waiting();
    if (window->notices()->toast()->isVisible())
        notices.prepend(window->notices()->toast()->text());
    return notices;
}

void TestDataFolderNotice::saidOnceWithTheFolder()
{
    QString data;
    const QStringList notices = noticesOverUnusableFolder(&data);
    const QString said
        = QString::fromLatin1(kSentence).arg(QDir::toNativeSeparators(data + QStringLiteral("/UserConfig")));
    QVERIFY2(notices.count(said) == 1, qPrintable(notices.join(QLatin1Char('|'))));
}

// In a right-to-left sentence the folder's path is one left-to-right run: read from its left end it is the path,
// its leading "/" first, wherever the sentence puts it.
void TestDataFolderNotice::folderReadsLeftToRightInArabic()
{
    ArabicTranslator arabic;
    QCoreApplication::installTranslator(&arabic);
    QString data;
    const QStringList notices = noticesOverUnusableFolder(&data);
    QCoreApplication::removeTranslator(&arabic);
    const QString folder = QDir::toNativeSeparators(data + QStringLiteral("/UserConfig"));
    QVERIFY(folder.startsWith(QLatin1Char('/')));
    const auto said = std::find_if(
        notices.cbegin(), notices.cend(), [&folder](const QString &notice) { return notice.contains(folder); });
    QVERIFY2(said != notices.cend(), qPrintable(notices.join(QLatin1Char('|'))));

    // Each character of the path stands to the right of the one before it.
    const QString broken = vuqtest::leftToRightBreak(*said, said->indexOf(folder), folder.size());
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
}

QTEST_MAIN(TestDataFolderNotice)
#include "tst_datafoldernotice.moc"
