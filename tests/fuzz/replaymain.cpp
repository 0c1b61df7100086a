// Replays fuzz inputs: every file named on the command line, and every file in every folder named there.
#include "fuzzsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

// Drives the LLVMFuzzerTestOneInput linked into the same program, so corpus and crash files can be
// run again without the fuzzing engine.
int main(int argc, char **argv)
{
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QFile::decodeName(argv[i]);
        QStringList files;
        if (QFileInfo(arg).isDir()) {
            // Folders are walked with their subfolders and the paths sorted, so each run replays
            // in the same order.
            QDirIterator it(arg, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files.append(it.next());
            files.sort();
        } else {
            files.append(arg);
        }
        for (const QString &path : qAsConst(files)) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
                // A file that cannot be opened ends the whole run with status 1 instead of being
                // skipped.
                return 1;
            }
            const QByteArray data = file.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()));
            ++replayed;
        }
    }
    std::printf("replayed %d inputs\n", replayed);
    // Status 1 also when nothing was replayed, as with no arguments or only empty folders.
    return replayed > 0 ? 0 : 1;
}
