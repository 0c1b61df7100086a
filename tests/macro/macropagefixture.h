// A macro page on a library file of its own, with the capture, the tick count and the file chooser faked.
#pragma once

#include "data/xmlinterface.h"
#include "fakefilechooser.h"
#include "hid/windowshookinterface.h"
#include "platform/inputcapture_fake.h"
#include "platform/tickclock_fake.h"
#include "ui/mainwidget/macro/dcatchkeyandmouseitem.h"
#include "ui/mainwidget/macro/dmacrolistitem.h"
#include "ui/mainwidget/macro/dmacropage.h"
#include "ui/widgets/cbnotice.h"

#include <QFile>
#include <QLayout>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace macrotest {

// One item of a macro file.
inline QString item(
    const QString &mark, int delay, const QString &type, int code, const QString &name, const QString &explain)
{
    // The template's %1 to %4 are filled one by one, and %5 and %6 are filled together by a single
    // arg call, so text in name or explain is put in once and never searched again for markers.
    return QStringLiteral("<item mark=\"%1\" delay=\"%2\" type=\"%3\" keyCode=\"%4\" codeName=\"%5\" "
                          "operateExplain=\"%6\"/>")
        .arg(mark)
        .arg(delay)
        .arg(type)
        .arg(code)
        .arg(name, explain);
}

// A key pressed and released: two items sharing the mark.
inline QString keyPair(const QString &mark, int code, const QString &name, int downDelay = 0, int upDelay = 0)
{
    // The down item comes before the up item, so a pair reads back as press then release; each
    // delay defaults to 0.
    return item(mark, downDelay, QStringLiteral("key"), code, name, QStringLiteral("down"))
        + item(mark, upDelay, QStringLiteral("key"), code, name, QStringLiteral("up"));
}

// With no items the macro element is empty, which is how the tests write a macro with no events.
// Because name and items go in through one arg call, a name such as "50%1 off" stays as written.
inline QString macro(int index, const QString &name, const QString &items = QString())
{
    return QStringLiteral("<macro index=\"%1\" name=\"%2\">%3</macro>").arg(index).arg(name, items);
}

inline QString library(const QString &macros)
{
    // Every library file written by the tests has profileIndex 1 and ends with a newline after the
    // closing Parameters tag.
    return QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Parameters profileIndex=\"1\">%1</Parameters>\n")
        .arg(macros);
}

inline bool writeText(const QString &path, const QString &text)
{
    QFile file(path);
    // Truncate replaces whatever the file held before. The result is false when the file cannot be
    // opened or write returns -1; writing an empty text returns 0 and counts as success.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

// Every event as "type keyCode codeName explain delay"; the marks are compared apart.
inline QStringList describe(const QList<MacroEventInfo> &events)
{
    QStringList out;
    for (const MacroEventInfo &e : events) {
        // Each field is converted from UTF-8 and the mark is left out, so events copied into
        // another file compare equal even where their marks differ.
        out << QStringLiteral("%1 %2 %3 %4 %5")
                   .arg(QString::fromUtf8(e.type), QString::fromUtf8(e.keyCode), QString::fromUtf8(e.codeName),
                       QString::fromUtf8(e.operateExplain), QString::fromUtf8(e.delay));
    }
    return out;
}

// The warnings written while it lives, passed on to the handler before it.
class WarningLog
{
public:
    // The list pointer is set before the handler is installed, so a warning raised straight after
    // installation already has somewhere to go.
    WarningLog()
    {
        s_lines = &m_lines;
        // qInstallMessageHandler hands back the handler it replaces; it is kept so every message
        // can be passed on and then put back on destruction.
        s_previous = qInstallMessageHandler(&take);
    }
    ~WarningLog()
    {
        // The previous handler is restored first, so no message can reach take after s_lines has
        // been cleared.
        qInstallMessageHandler(s_previous);
        s_lines = nullptr;
    }
    WarningLog(const WarningLog &) = delete;
    WarningLog &operator=(const WarningLog &) = delete;

    // The warnings that contain part.
    int count(const QString &part) const
    {
        // Each stored line counts at most once, however many times part appears in it.
        return int(
            std::count_if(m_lines.cbegin(), m_lines.cend(), [&](const QString &line) { return line.contains(part); }));
    }

private:
    // take has to be a plain function to be installed as a handler, so it reaches the log only
    // through the static pointers.
    static void take(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        // Only QtWarningMsg text is recorded. Every message, warnings included, still goes to the
        // previous handler, so the test framework sees it as well.
        if (type == QtWarningMsg && s_lines)
            s_lines->append(text);
        if (s_previous)
            s_previous(type, context, text);
    }

    QStringList m_lines;
    // These two pointers are static and shared by every WarningLog, so a second log alive at the
    // same time would take over the first one's list.
    static inline QStringList *s_lines = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
};

class Fixture
{
public:
    // dir is declared before path, so the temporary directory already exists when its file path is
    // built. The path is stored as encoded bytes because the page and xmlInterface take a const
    // char pointer.
    Fixture()
        : path(QFile::encodeName(dir.filePath(QStringLiteral("dulvexMacro.xml"))))
        // The device page's capture object exists before the macro page, as in the main window.
        , deviceHook(std::make_unique<WindowsHookInterface>())
    {
    }

    ~Fixture()
    {
        // The page is destroyed before the device hook, the reverse of the order they were made
        // in.
        page.reset();
        deviceHook.reset();
    }

    // open returns false only when the library cannot be written. Each call builds a fresh page
    // bound to path and xml. With active false the page is marked inactive and loads neither the
    // keyboard info nor the macro list, as when its tab is hidden.
    bool open(const QString &libraryText, bool active = true)
    {
        if (!writeText(QFile::decodeName(path), libraryText))
            return false;
        page = std::make_unique<DMacroPage>();
        page->setXmlInterface(path.constData(), &xml);
        page->resize(1200, 791);
        page->setPageActive(active);
        if (active) {
            page->loadKeyboardInfo();
            page->loadMacroList();
        }
        return true;
    }

    template <class T> T *child(const char *name) const
    {
        T *widget = page->findChild<T *>(QLatin1String(name));
        // A missing child is reported by name and null is returned, so the failing lookup can be
        // read in the log.
        if (!widget)
            qWarning("no child %s", name);
        return widget;
    }

    // The page must already hold a CbNotice; the text of the first one found is returned.
    QString toast() const { return page->findChild<CbNotice *>()->text(); }

    QList<DCatchKeyAndMouseItem *> eventRows() const
    {
        QList<DCatchKeyAndMouseItem *> rows;
        QLayout *layout = child<QLayout>("verticalLayout_20");
        for (int i = 0; i < layout->count(); ++i) {
            // Layout items with no widget, such as spacers, give null, which qobject_cast passes
            // through as null, so only real event rows are kept.
            if (auto *row = qobject_cast<DCatchKeyAndMouseItem *>(layout->itemAt(i)->widget()))
                rows << row;
        }
        return rows;
    }

    // Each event row as "caption explain delay".
    QStringList shownEvents() const
    {
        QStringList out;
        for (const DCatchKeyAndMouseItem *row : eventRows())
            out << row->shownCaption() + QLatin1Char(' ') + row->getOperateExplain() + QLatin1Char(' ')
                    + row->getDelay();
        return out;
    }

    // Macro rows are gathered the same way as event rows, from the layout named verticalLayout_17.
    QList<DMacroListItem *> macroRows() const
    {
        QList<DMacroListItem *> rows;
        QLayout *layout = child<QLayout>("verticalLayout_17");
        for (int i = 0; i < layout->count(); ++i) {
            if (auto *row = qobject_cast<DMacroListItem *>(layout->itemAt(i)->widget()))
                rows << row;
        }
        return rows;
    }

    QStringList macroList(const QByteArray &file = QByteArray())
    {
        xmlInterface::IndexNameList macros;
        // Entries are read from the file, not from the widgets. An empty file argument means the
        // fixture's own library, and each entry is rendered as "index name".
        xml.getMacroList(file.isEmpty() ? path.constData() : file.constData(), macros);
        QStringList out;
        for (const auto &m : macros)
            out << m.first + QLatin1Char(' ') + m.second;
        return out;
    }

    QList<MacroEventInfo> events(const char *index, const QByteArray &file = QByteArray())
    {
        QList<MacroEventInfo> list;
        // index is the macro's index attribute as text, for example "6".
        xml.getMacroItems(file.isEmpty() ? path.constData() : file.constData(), index, list);
        return list;
    }

    // The click lands at (5, 5), just inside the row's top-left corner.
    void clickRow(QWidget *row) { QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(5, 5)); }

    // A key as the capture reports it: press then release.
    void tap(int vk, int scan, int extended = 0)
    {
        capture.key(vk, scan, extended);
        // The release is the same key with KeyFlagUp added to whatever extended flags were given.
        capture.key(vk, scan, extended | vuq::KeyFlagUp);
    }

    QTemporaryDir dir;
    QByteArray path;
    xmlInterface xml;
    // These fakes stand in for the real capture, tick clock and file chooser. Tests drive key
    // events through capture and choose files by setting chooser.answer before pressing a button.
    vuq::FakeInputCapture capture;
    vuq::FakeTickClock clock;
    vuqtest::FakeFileChooser chooser;
    // deviceHook is created in the constructor, before any page, to match the order used in the
    // main window.
    std::unique_ptr<WindowsHookInterface> deviceHook;
    std::unique_ptr<DMacroPage> page;
};

} // namespace macrotest
