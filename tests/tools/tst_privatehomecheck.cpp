// tools/privatehome.sh, the check test.sh and tools/fuzz.sh run around the tests: it fails only on what this
// program or its tests could have written into the real home folders, and names anything else in a note.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Sources the script with a made-up real home, makes the "before" files, enters, makes or extends the "during"
// files, and checks with a build folder holding one executable, "tst_fake".
const char kScript[] = R"sh(
set -euo pipefail
source_dir=$1 home=$2 bin=$3 before=$4 during=$5
export HOME=$home
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME XDG_CACHE_HOME
touchAll() {
  local path
  while IFS= read -r path; do
    [ -n "$path" ] || continue
    mkdir -p "$(dirname "$home/$path")"
    echo more >>"$home/$path"
  done <<<"$1"
}
touchAll "$before"
. "$source_dir/tools/privatehome.sh"
privatehome_enter
touchAll "$during"
privatehome_check "the run" "$bin"
)sh";

} // namespace

class TestPrivateHomeCheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void failsOnlyOnOurs_data();
    void failsOnlyOnOurs();
};

void TestPrivateHomeCheck::failsOnlyOnOurs_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("during");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QString>("named");

    const QStringList none;
    QTest::newRow("other programs at work") << none
                                            << QStringList { ".cache/ccache/0/stats", ".config/pulse/cookie",
                                                   ".bash_history", ".local/share/VuqGamingKeyboardish/x" }
                                            << false << ".config/pulse";
    QTest::newRow("the program's data folder")
        << none << QStringList { ".local/share/VuqGamingKeyboard/UserConfig/DulvexConfig.ini" } << true
        << ".local/share/VuqGamingKeyboard";
    QTest::newRow("a file of the program's folder grew")
        << QStringList { ".local/share/VuqGamingKeyboard/UserConfig/DulvexConfig.ini" }
        << QStringList { ".local/share/VuqGamingKeyboard/UserConfig/DulvexConfig.ini" } << true
        << ".local/share/VuqGamingKeyboard/UserConfig/DulvexConfig.ini";
    QTest::newRow("the autostart entry")
        << none << QStringList { ".config/autostart/VuqGamingKeyboard.desktop" } << true
        << ".config/autostart/VuqGamingKeyboard.desktop";
    QTest::newRow("a test's data folder") << none << QStringList { ".local/share/tst_fake/UserConfig" } << true
                                          << ".local/share/tst_fake";
    QTest::newRow("settings of a nameless organisation")
        << none << QStringList { ".config/Unknown Organization/tst_fake.conf" } << true
        << ".config/Unknown Organization";
}

void TestPrivateHomeCheck::failsOnlyOnOurs()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, during);
    QFETCH(bool, fails);
    QFETCH(QString, named);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString home = root.filePath(QStringLiteral("home"));
    const QString bin = root.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(home) && QDir().mkpath(bin));
    QFile exe(bin + QStringLiteral("/tst_fake"));
    QVERIFY(exe.open(QIODevice::WriteOnly));
    exe.close();
    QVERIFY(exe.setPermissions(exe.permissions() | QFileDevice::ExeOwner));

    QProcess bash;
    bash.start(QStringLiteral("bash"),
        { QStringLiteral("-c"), QString::fromLatin1(kScript), QStringLiteral("check"),
            QStringLiteral(VUQ_SOURCE_DIR), home, bin, before.join(QLatin1Char('\n')),
            during.join(QLatin1Char('\n')) });
    QVERIFY(bash.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(bash.readAllStandardError());
    QCOMPARE(bash.exitCode() != 0, fails);

    // The path is named in the failure when it fails the run, else in the note.
    const int failure = output.indexOf(QStringLiteral("FAILED:"));
    const QString section = fails ? output.mid(failure) : output.left(failure);
    const QString listed = QStringLiteral("  %1/%2\n").arg(QDir(home).canonicalPath(), named);
    QVERIFY2(section.contains(listed), qPrintable(output));
    if (!fails)
        QVERIFY2(failure < 0, qPrintable(output));
}

QTEST_GUILESS_MAIN(TestPrivateHomeCheck)
#include "tst_privatehomecheck.moc"
