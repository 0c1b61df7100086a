// Writes the largest file of one kind that the program's own operations write, through the store:
//   vuq-largestfile <profile-texts|profile-macros|macro-library|onboard-list|onboard-layer> <folder>
// Prints the file's path. The same writer makes the files of the read-back test and the benchmarks.
#include "data/xmlinterface.h"
#include "largestfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QHash<QString, vuqtest::LargestFile> kinds {
        { QStringLiteral("profile-texts"), vuqtest::LargestFile::ProfileTexts },
        { QStringLiteral("profile-macros"), vuqtest::LargestFile::ProfileMacros },
        { QStringLiteral("macro-library"), vuqtest::LargestFile::MacroLibrary },
        { QStringLiteral("onboard-list"), vuqtest::LargestFile::OnboardList },
        { QStringLiteral("onboard-layer"), vuqtest::LargestFile::OnboardLayer },
    };
    const QStringList args = app.arguments();
    if (args.size() != 3 || !kinds.contains(args.at(1))) {
        std::fprintf(stderr, "usage: vuq-largestfile <%s> <folder>\n",
            qPrintable(QStringList(kinds.keys()).join(QLatin1Char('|'))));
        return 2;
    }
    if (!QDir().mkpath(args.at(2))) {
        std::fprintf(stderr, "cannot make the folder %s\n", qPrintable(args.at(2)));
        return 1;
    }
    xmlInterface xml;
    const QByteArray path = vuqtest::writeLargestFile(kinds.value(args.at(1)), args.at(2), xml);
    if (path.isEmpty()) {
        std::fprintf(stderr, "the file could not be written\n");
        return 1;
    }
    std::printf("%s\n", path.constData());
    return 0;
}
