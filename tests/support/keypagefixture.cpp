// A private profile file and macro library for the key assignment page tests, and a log of the pages' signals.
#include "keypagefixture.h"

#include "data/recordtext.h"
#include "ui/mainwidget/devicePage/keyPages/keyassignmentpage.h"
#include "testsupport.h"
#include "xmlrecordformat.h"

#include <QFile>
#include <QRegularExpression>

namespace vuqtest {

// Both files are made in the temporary folder under the names the program uses. Each profile gets
// empty strings for the two further texts and 0 for the last argument. Each step's result goes to
// require with a label naming that step.
KeyPageFixture::KeyPageFixture(const QList<QPair<QByteArray, QByteArray>> &profiles)
{
    // The paths are kept as encoded bytes because every store call here takes a C string.
    profilePath = QFile::encodeName(dir.filePath(QStringLiteral("dulvexProFile.xml")));
    macroPath = QFile::encodeName(dir.filePath(QStringLiteral("dulvexMacro.xml")));
    require(xml.createXmlFile(profilePath.constData()), "profile file");
    for (const auto &profile : profiles)
        require(xml.addProfileConfig(profilePath.constData(), profile.first.constData(), profile.second.constData(), "", "", 0),
            "profile");
    require(xml.createXmlFile(macroPath.constData()), "macro library");
}

void KeyPageFixture::addLibraryMacro(const QByteArray &index, const QByteArray &name, int events)
{
    require(xml.addMacroNode(macroPath.constData(), index.constData(), name.constData()), "library macro");
    QList<MacroEventInfo> list;
    for (int i = 0; i < events; ++i) {
        MacroEventInfo event;
        // Events pair up by i / 2. With events = 4, i = 0..3 gives marks ending 0, 0, 1, 1, key
        // codes 4, 4, 5, 5, names A, A, B, B, delays 0, 10, 20, 30, and down, up, down, up.
        vuq::setRecordText(event.mark, QByteArray("000000000000000") + QByteArray::number(i / 2));
        vuq::setRecordText(event.delay, QByteArray::number(10 * i));
        vuq::setRecordText(event.type, "key");
        vuq::setRecordText(event.keyCode, QByteArray::number(4 + i / 2));
        vuq::setRecordText(event.codeName, QByteArray(1, char('A' + i / 2)));
        vuq::setRecordText(event.operateExplain, i % 2 ? "up" : "down");
        list << event;
    }
    require(xml.addMacroItems(macroPath.constData(), list, index.constData()), "library macro events");
}

void KeyPageFixture::target(KeyAssignmentPage &page, int keyDec, const QString &caption, int profile)
{
    // The calls go in the device page's order: profile index, interfaces (the first one null),
    // key, then file paths.
    page.setProfileIndex(profile);
    page.setInterface(nullptr, &xml);
    page.setKeyInfo(keyDec, caption);
    page.setXmlFilePath(macroPath.constData(), profilePath.constData());
}

QString KeyPageFixture::item(int keyDec, int profile)
{
    CustomKeyInfo info;
    // The key code is seeded with -1 so that a key the profile lacks reads back as the "-1|||||"
    // item.
    vuq::setRecordText(info.keyCode, "-1");
    xml.getCustomKey(
        profilePath.constData(), QByteArray::number(profile).constData(), QByteArray::number(keyDec).constData(), info);
    return format(info);
}

int KeyPageFixture::itemCount(int keyDec, int profile)
{
    QStringList codes;
    xml.getCustomKeyCodeList(profilePath.constData(), QByteArray::number(profile).constData(), codes);
    // Only exact matches of the decimal key count, so key 4 never matches 40, and a duplicated
    // item counts twice.
    return codes.count(QString::number(keyDec));
}

int KeyPageFixture::totalItems(int profile)
{
    QStringList codes;
    xml.getCustomKeyCodeList(profilePath.constData(), QByteArray::number(profile).constData(), codes);
    return codes.size();
}

QStringList KeyPageFixture::boundMacros(int profile)
{
    // The copies are read straight from the file: the store offers them by index only.
    QFile file(QFile::decodeName(profilePath));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    // The closing quote in the search makes profile 1 not match index "10".
    const int start = text.indexOf(QStringLiteral("<config index=\"%1\"").arg(profile));
    const int end = text.indexOf(QStringLiteral("</config>"), start);
    const QString config = text.mid(start, end - start);
    QStringList copies;
    // Only macro elements after the section's first bindMacro tag are taken as copies; with no
    // such tag the list is empty.
    const int bound = config.indexOf(QStringLiteral("<bindMacro"));
    if (bound < 0)
        return copies;
    // Matches both a self-closing macro and one with a body. The event count is the number of
    // "<item" in group 4, which is 0 for the self-closing form. For example, <macro index="3"
    // name="m"><item/><item/></macro> gives "3:m:2".
    QRegularExpression copy(QStringLiteral("<macro index=\"([^\"]*)\" name=\"([^\"]*)\"\\s*(/>|>(.*?)</macro>)"),
        QRegularExpression::DotMatchesEverythingOption);
    auto matches = copy.globalMatch(config, bound);
    while (matches.hasNext()) {
        const QRegularExpressionMatch m = matches.next();
        // The two-argument arg fills %1 and %2, and the following arg fills %3.
        copies << QStringLiteral("%1:%2:%3")
                      .arg(m.captured(1), m.captured(2))
                      .arg(m.captured(4).count(QStringLiteral("<item")));
    }
    return copies;
}

// Each lambda has this log as its context, so it stops firing once the log is destroyed, even
// while the page lives on.
PageSignalLog::PageSignalLog(KeyAssignmentPage &page)
{
    connect(&page, &KeyAssignmentPage::sigShoudUpdateKeyboard, this,
        [this](int key) { lines << QStringLiteral("update %1").arg(key); });
    connect(&page, &KeyAssignmentPage::sigCustomKeyInfoSaveSuccessful, this, [this] { lines << "success"; });
    connect(&page, &KeyAssignmentPage::sigCustomKeyInfoSaveFailed, this, [this] { lines << "failed"; });
    connect(&page, &KeyAssignmentPage::sigClickedCancel, this, [this] { lines << "cancel"; });
}

} // namespace vuqtest
