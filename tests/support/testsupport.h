// Shared helpers for the tests: fixture files and private user folders.
#pragma once

#include "data/supporthidinfo.h"

#include <QColor>
#include <QString>
#include <QTemporaryDir>

namespace vuqtest {

// Absolute path of a file below tests/fixtures.
QString fixturePath(const QString &relative);

// Reads a whole file; an empty array when it cannot be read.
QByteArray readFile(const QString &path);

// Writes content as the whole file; false when it cannot be written whole.
bool writeFile(const QString &path, const QByteArray &content);

// Lays out something other than a regular file at path, where the program keeps one of its files: "fifo",
// "folder", "node" (a null device node, which only root may make), "link to fifo", "link to node" or "link to
// nothing" (the link's target lies in a folder "elsewhere" beside path, and its path is given in target; for a link
// to nothing only the folder is made). False when it cannot be made (a device node without the right to make one).
bool makeNonRegular(const QString &path, const QString &kind, QString *target = nullptr);

// True when a FIFO lies at path (links followed).
bool isFifo(const QString &path);
// True when a character device node lies at path (links followed).
bool isCharDevice(const QString &path);

// Copies a fixture into dir and returns the copy's path (writable).
QString copyFixture(const QString &relative, const QTemporaryDir &dir, const QString &name = QString());

// The folder of the running test executable, where the program's
// "<executable folder>" files are laid out by the build.
QString binDir();

// Stops the test run when a fixture's set-up step failed (where QVERIFY cannot be used, as in a constructor).
void require(bool ok, const char *step);

// The colour a widget of that object name and style sheet paints at its centre when it lies on white: a
// background meant to be clear shows white, an opaque one its own colour. The stand-in is a QScrollArea when
// scrollArea is set, else a plain widget that draws its styled background.
QColor colourOverWhite(const QString &objectName, const QString &styleSheet, bool scrollArea = false);

// An entry of the supported-device list with only its vendor and product ID texts set.
SupportHidInfo supportEntry(const char *vid, const char *pid);

// A temporary folder that is full, for its lifetime: TMPDIR names a regular file, so that no temporary file or
// folder can be made in it, whoever runs the test (root writes into a read-only folder anyway; a TMPDIR that does
// not exist makes Qt's temporary files go to "/").
class UnusableTemporaryFolder
{
public:
    UnusableTemporaryFolder();
    ~UnusableTemporaryFolder();
    UnusableTemporaryFolder(const UnusableTemporaryFolder &) = delete;
    UnusableTemporaryFolder &operator=(const UnusableTemporaryFolder &) = delete;

    // Whether a temporary folder can indeed not be made now.
    bool isSet() const;

private:
    QByteArray m_oldValue;
    bool m_hadValue = false;
    QString m_blocker;
};

} // namespace vuqtest
