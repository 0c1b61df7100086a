// A private profile file and macro library for the key assignment page tests, and a log of the pages' signals.
#pragma once

#include "data/xmlinterface.h"

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

class KeyAssignmentPage;

namespace vuqtest {

// One profile file with the profiles given (index, name), each with empty key and bound-macro lists, and a
// macro library file holding the macros given.
class KeyPageFixture
{
public:
    explicit KeyPageFixture(const QList<QPair<QByteArray, QByteArray>> &profiles = { { "1", "Profile1" } });

    xmlInterface xml;
    QTemporaryDir dir;
    QByteArray profilePath;
    QByteArray macroPath;

    // Adds a library macro with `events` key events (alternating down/up of usage 4 + i).
    void addLibraryMacro(const QByteArray &index, const QByteArray &name, int events);
    // Drives a page as the device page does: interfaces, key, files, profile.
    void target(KeyAssignmentPage &page, int keyDec, const QString &caption, int profile = 1);

    // "keyCode|keyChar|operateType|repeatNum|mode|Value" of the key's item; "-1|||||" when it has none.
    QString item(int keyDec, int profile = 1);
    // How many items of the profile carry this key.
    int itemCount(int keyDec, int profile = 1);
    int totalItems(int profile = 1);
    // Index and name of the profile's bound macro copies, "index:name:events" each.
    QStringList boundMacros(int profile = 1);
};

// Records the common signals of a page in order: "update <key>", "success", "failed", "cancel".
class PageSignalLog : public QObject
{
public:
    explicit PageSignalLog(KeyAssignmentPage &page);
    QStringList lines;
};

} // namespace vuqtest
