// Prints the udev rule for the supported devices: vuq-udevrule <hidListSupport.xml> <rule file>.
#include "udevrule.h"

#include "data/xmlinterface.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

// Reads the supported-device list from the XML file named first, builds the udev rule text from it
// and writes that text to the file named second. It exits with 2 on a wrong argument count, and
// with 1 on an empty list, any invalid entry or a failed write.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: vuq-udevrule <hidListSupport.xml> <rule file>\n");
        return 2;
    }
    QList<SupportHidInfo> supported;
    xmlInterface xml;
    xml.readSupportHidList(QFile::encodeName(args[1]).constData(), supported);
    if (supported.isEmpty()) {
        std::fprintf(stderr, "vuq-udevrule: no supported devices in %s\n", qPrintable(args[1]));
        return 1;
    }
    QStringList problems;
    // Any reported entry stops the run before writing, so no rule that silently leaves out a
    // device is produced.
    const QString rule = vuq::udevRuleText(supported, &problems);
    if (!problems.isEmpty()) {
        for (const QString &problem : qAsConst(problems))
            std::fprintf(stderr, "vuq-udevrule: %s: %s\n", qPrintable(args[1]), qPrintable(problem));
        return 1;
    }
    QSaveFile out(args[2]);
    // QSaveFile replaces the target only on commit, so a failed write leaves an existing rule file
    // as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(rule.toUtf8()) < 0 || !out.commit()) {
        std::fprintf(stderr, "vuq-udevrule: cannot write %s: %s\n", qPrintable(args[2]), qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
