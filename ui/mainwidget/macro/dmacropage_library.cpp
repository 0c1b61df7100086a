// The macro page's library: the list of macros, selecting, adding, deleting, exporting and importing.
#include "ui/mainwidget/macro/dmacropage.h"
#include "ui_dmacropage.h"

#include "base/logging.h"
#include "data/recordtext.h"
#include "data/xmldocument.h"
#include "data/xmlfilelimits.h"
#include "data/xmlinterface.h"
#include "ui/mainwidget/macro/dcatchkeyandmouseitem.h"
#include "ui/mainwidget/macro/dmacrolistitem.h"
#include "ui/mainwidget/macro/macrolibraryrules.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/filechooser.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <climits>

namespace {

QByteArray latin1(const QString &text)
{
    return text.toLatin1();
}

// Event fields but the caption are plain 8-bit texts; the caption is UTF-8.
template <std::size_t N> QString latin1Field(const char (&field)[N])
{
    const std::string text = vuq::fieldText(field);
    return QString::fromLatin1(text.data(), int(text.size()));
}

// The macro list keeps the start of a long name; the name shown ends with an ellipsis when the file's own is longer.
// The list finds a macro by its index text cut the same way, the first of equal ones.
QString markedWhenCut(const QPair<QString, QString> &listed, const TiXmlDocument &doc)
{
    const TiXmlElement *root = doc.RootElement();
    for (const TiXmlElement *e = root ? root->FirstChildElement() : nullptr; e; e = e->NextSiblingElement()) {
        const char *index = vuq::orEmpty(e->Attribute("index"));
        if (QString::fromUtf8(index, int(vuq::utf8PrefixLength(index, xmlInterface::ListTextBytes))) == listed.first) {
            const QString whole = QString::fromUtf8(vuq::orEmpty(e->Attribute("name")));
            return whole.size() > listed.second.size() ? listed.second + QChar(0x2026) : listed.second;
        }
    }
    return listed.second;
}
} // namespace

void DMacroPage::loadMacroList()
{
    xmlInterface::IndexNameList macros;
    if (m_xmlInterface)
        m_xmlInterface->getMacroList(m_macroFilePath.constData(), macros);
    // Rows that show the file's list as it is are kept (the page lists its library at every showing, and a
    // library of a thousand macros takes seconds to build as rows).
    const bool rowsShowList = !macros.isEmpty() && macros.size() == m_macroListItemList.size()
        && std::equal(macros.cbegin(), macros.cend(), m_macroListItemList.cbegin(),
            [](const auto &macro, const DMacroListItem *row) {
                return row->macroIndex() == macro.first && row->macroName() == macro.second;
            });
    if (rowsShowList) {
        if (m_currentMacroItem)
            m_currentMacroItem->setSelected(false);
    } else {
        clearMacroListRows();
    }
    m_currentMacroItem = nullptr;
    if (macros.isEmpty()) {
        // Nothing left to show or to write into: no macro stays selected.
        forgetCurrentMacro();
        return;
    }
    if (!rowsShowList) {
        for (const auto &macro : macros) {
            auto *row = new DMacroListItem(ui->scrollAreaWidgetContents_2);
            connect(row, &DMacroListItem::sigMacroItemMouseClicked, this, &DMacroPage::onMacroItemMouseClicked);
            connect(row, &DMacroListItem::sigModifyMacroItemNameIsEmpty, this, &DMacroPage::onModifyMacroItemNameIsEmpty);
            connect(row, &DMacroListItem::sigModifyMacroItemNameSuccess, this, &DMacroPage::onModifyMacroItemNameSuccess);
            connect(row, &DMacroListItem::sigExportMacroChildList, this, &DMacroPage::onExportMacroChildList);
            connect(row, &DMacroListItem::sigDeleteMacro, this, &DMacroPage::onDeleteMacro);
            row->setXmlInterface(m_macroFilePath.constData(), m_xmlInterface);
            row->setMacroInfo(macro.first, macro.second);
            m_macroListLayout->insertWidget(m_macroListLayout->count() - 1, row);
            m_macroListItemList.append(row);
        }
    }
    // A list rebuilt during a recording (an add or an import) keeps the macro being recorded.
    DMacroListItem *current = m_macroListItemList.first();
    if (m_isRecording) {
        for (DMacroListItem *row : m_macroListItemList) {
            if (row->macroIndex() == m_currentMacroIndex)
                current = row;
        }
    }
    m_currentMacroItem = current;
    current->setSelected(true);
    onMacroItemMouseClicked(current->macroIndex(), current->macroName());
}

void DMacroPage::forgetCurrentMacro()
{
    m_currentMacroItem = nullptr;
    m_currentMacroIndex.clear();
    m_currentMacroName.clear();
    m_isEventSelected = false;
    m_selectedEventItem = nullptr;
    m_recordMacroListDownOperateNum = 0;
    m_totalDelay = 0;
    clearEventRows();
    m_CatchKeyAndMouseItemList.clear();
    showTotalDelay();
    ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
}

void DMacroPage::onMacroItemMouseClicked(QString strMacroIndex, QString strMacroName)
{
    if (m_isRecording)
        return;
    DMacroListItem *row = nullptr;
    if (m_selectFirstMacro && !m_macroListItemList.isEmpty()) {
        row = m_macroListItemList.first();
        m_selectFirstMacro = false;
    } else {
        row = qobject_cast<DMacroListItem *>(sender());
    }
    showMacro(row, strMacroIndex, strMacroName);
}

void DMacroPage::selectMacro(const QString &index)
{
    for (DMacroListItem *row : qAsConst(m_macroListItemList)) {
        if (row->macroIndex() == index) {
            showMacro(row, row->macroIndex(), row->macroName());
            return;
        }
    }
}

void DMacroPage::showMacro(DMacroListItem *row, const QString &strMacroIndex, const QString &strMacroName)
{
    if (row && row != m_currentMacroItem) {
        // The current row is the only one drawn as chosen.
        if (m_currentMacroItem)
            m_currentMacroItem->setSelected(false);
        row->setSelected(true);
        m_selectedEventPos = 0;
        m_currentMacroItem = row;
        m_macroInfoList.clear();
    }

    m_isEventSelected = false;
    m_selectedEventItem = nullptr;
    m_currentMacroIndex = strMacroIndex;
    m_currentMacroName = strMacroName;
    m_recordMacroListDownOperateNum = 0;
    m_lastEventTick = 0;
    m_eventDelay = 0;
    m_totalDelay = 0;
    clearEventRows();
    m_CatchKeyAndMouseItemList.clear();
    showTotalDelay();

    QList<MacroEventInfo> events;
    if (m_xmlInterface)
        m_xmlInterface->getMacroItems(m_macroFilePath.constData(), latin1(strMacroIndex).constData(), events);
    showMacroEvents(events);
}

void DMacroPage::showMacroEvents(const QList<MacroEventInfo> &events)
{
    if (events.isEmpty()) {
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
        return;
    }
    ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
    for (const MacroEventInfo &event : events) {
        const QString explain = latin1Field(event.operateExplain);
        if (explain == QLatin1String("down"))
            ++m_recordMacroListDownOperateNum;
        const int delay = latin1Field(event.delay).toInt();
        insertEventRow(latin1Field(event.mark), delay, latin1Field(event.type), latin1Field(event.keyCode).toInt(),
            vuq::fieldString(event.codeName), explain, eventRowCount());
        m_eventDelay = quint32(std::max(delay, 0));
        m_totalDelay += delay;
    }
    showTotalDelay();
}

void DMacroPage::on_pushButton_Add_clicked()
{
    if (!m_xmlInterface)
        return;
    xmlInterface::IndexNameList macros;
    m_xmlInterface->getMacroList(m_macroFilePath.constData(), macros);
    if (libraryIsFull(macros))
        return;
    const int index = vuq::newMacroIndex(macros);
    const bool added = m_xmlInterface->addMacroNode(m_macroFilePath.constData(), QByteArray::number(index).constData(),
        vuq::defaultMacroName(index).toUtf8().constData());
    if (!added)
        warnLibraryNotWritten();
    loadMacroList();
    showNotice(added ? tr("Add macro successful") : tr("Add macro failed"));
}

void DMacroPage::onDeleteMacro(QString strMacroIndex, QString strMacroName)
{
    Q_UNUSED(strMacroName)
    auto *row = qobject_cast<DMacroListItem *>(sender());
    if (m_isRecording || !row || !m_xmlInterface)
        return;
    if (!m_xmlInterface->deleteNodeByValue(m_macroFilePath.constData(), latin1(strMacroIndex).constData())) {
        // Another program took the macro out already: nothing was left to delete, and nothing failed.
        if (macroIsGone(strMacroIndex)) {
            rereadMacroList(strMacroIndex);
            showNotice(tr("The macro is no longer in the macro file; the list was read again"));
            return;
        }
        warnLibraryNotWritten();
        showNotice(tr("Delete macro failed"));
        return;
    }
    m_macroListLayout->removeWidget(row);
    row->hide();
    row->deleteLater();
    m_macroListItemList.removeOne(row);
    showNotice(tr("Delete macro successful"));

    if (strMacroIndex != m_currentMacroIndex)
        return;
    m_currentMacroItem = nullptr;
    xmlInterface::IndexNameList macros;
    m_xmlInterface->getMacroList(m_macroFilePath.constData(), macros);
    if (macros.isEmpty()) {
        forgetCurrentMacro();
        return;
    }
    m_selectFirstMacro = true;
    onMacroItemMouseClicked(macros.first().first, macros.first().second);
}

void DMacroPage::onModifyMacroItemNameIsEmpty()
{
    showNotice(tr("Macro name can't be empty"));
}

void DMacroPage::onModifyMacroItemNameSuccess()
{
    // The selected macro keeps its new name when insert or clear write its entry again.
    if (auto *row = qobject_cast<DMacroListItem *>(sender())) {
        if (row->macroIndex() == m_currentMacroIndex)
            m_currentMacroName = row->macroName();
    }
    showNotice(tr("Modify macro name successful"));
}

void DMacroPage::onExportMacroChildList(QString strMacroIndex, QString strMacroName)
{
    const QString folder = vuq::fileChooser().existingDirectory(this, tr("Save directory"), vuq::desktopOrHomeFolder());
    if (folder.isEmpty()) {
        showNotice(tr("Please select save directory first"));
        return;
    }
    // A list of its own: the recording's list must not be touched by an export during a recording.
    QList<MacroEventInfo> events;
    if (m_xmlInterface)
        m_xmlInterface->getMacroItems(m_macroFilePath.constData(), latin1(strMacroIndex).constData(), events);

    const QString path = vuq::exportedMacroPath(folder, strMacroName);
    const QByteArray localPath = QFile::encodeName(path);
    const QByteArray index = latin1(strMacroIndex);
    const bool written = m_xmlInterface && !path.isEmpty() && m_xmlInterface->createXmlFile(localPath.constData())
        && m_xmlInterface->addMacroNode(localPath.constData(), index.constData(), strMacroName.toUtf8().constData())
        && (events.isEmpty() || m_xmlInterface->addMacroItems(localPath.constData(), events, index.constData()));
    if (!written) {
        qCWarning(lcUi) << "macro export failed:" << path;
        showNotice(tr("Export macro failed"));
        return;
    }
    showNotice(tr("Export macro successful"));
}

void DMacroPage::on_pushButton_Import_clicked()
{
    const QString file
        = vuq::fileChooser().openFileName(this, tr("Open macro file"), vuq::desktopOrHomeFolder(), tr("Macro files(*.xml)"));
    if (file.isEmpty() || !m_xmlInterface)
        return;
    // The file is read once, here, and its parse goes when the import ends. A file far larger or deeper than any
    // macro file is not read at all.
    const vuq::XmlImportSource importSource(file);
    if (!importSource.refusal().isEmpty()) {
        showNotice(tr("The file is too large or too deeply nested to be imported"));
        return;
    }
    const QByteArray sourcePath = importSource.localPath();

    // The source macro is the last one of the file (an exported file holds one).
    xmlInterface::IndexNameList sourceMacros;
    m_xmlInterface->getMacroList(sourcePath.constData(), sourceMacros);
    if (sourceMacros.isEmpty()) {
        showNotice(tr("The file holds no macro"));
        return;
    }
    // A list of its own, as for the export.
    QList<MacroEventInfo> events;
    m_xmlInterface->getMacroItems(sourcePath.constData(), latin1(sourceMacros.last().first).constData(), events);
    // A hand-made file may hold a macro longer than any the editor makes; the library is sized for those only.
    if (events.size() > vuq::kLargestMacroEvents) {
        const QString sourceName = sourceMacros.last().second.isEmpty()
            ? QFileInfo(file).fileName()
            : markedWhenCut(sourceMacros.last(), importSource.document());
        qCWarning(lcUi) << "macro import refused:" << sourceName << "has" << events.size() << "events, more than"
                        << vuq::kLargestMacroEvents << "- in" << file;
        // The name is the file's own text: it is filled in at one pass with the numbers, so that a "%1" in it stays.
        showNotice(
            tr("The macro \"%1\" was not imported: it has %L2 events, a macro holds at most %L3")
                .arg(sourceName, QLocale().toString(events.size()), QLocale().toString(vuq::kLargestMacroEvents)));
        return;
    }

    xmlInterface::IndexNameList macros;
    m_xmlInterface->getMacroList(m_macroFilePath.constData(), macros);
    if (libraryIsFull(macros))
        return;
    // A hand-edited library may hold the largest number: there is none after it.
    const std::optional<int> index = vuq::importedMacroIndex(macros);
    if (!index) {
        qCWarning(lcUi) << "the macro is not imported: no macro number left after" << INT_MAX;
        showNotice(tr("Import macro failed"));
        return;
    }
    const QByteArray indexText = QByteArray::number(*index);
    const QString name = vuq::importedMacroName(file, *index);
    bool imported
        = m_xmlInterface->addMacroNode(m_macroFilePath.constData(), indexText.constData(), name.toUtf8().constData());
    if (imported && !events.isEmpty())
        imported = m_xmlInterface->addMacroItems(m_macroFilePath.constData(), events, indexText.constData());
    if (!imported)
        warnLibraryNotWritten();
    loadMacroList();
    showNotice(imported ? tr("Import macro successful") : tr("Import macro failed"));
}

bool DMacroPage::libraryIsFull(const vuq::MacroIndexNameList &macros)
{
    if (macros.size() < vuq::kMaxMacroLibraryMacros)
        return false;
    showNotice(tr("The macro library is full: %L1 macros").arg(vuq::kMaxMacroLibraryMacros));
    return true;
}

void DMacroPage::warnLibraryNotWritten() const
{
    qCWarning(lcXml) << "the macro library could not be written:" << QFile::decodeName(m_macroFilePath);
}

void DMacroPage::showEventWriteFailure(const QString &notice)
{
    // A macro that is gone was not written to: that is said instead of a failed write.
    if (currentMacroIsGone()) {
        rereadMacroList(m_currentMacroIndex);
        showNotice(tr("The macro is no longer in the macro file; the list was read again"));
        return;
    }
    warnLibraryNotWritten();
    onMacroItemMouseClicked(m_currentMacroIndex, m_currentMacroName);
    showNotice(notice);
}

bool DMacroPage::currentMacroIsGone() const
{
    return m_xmlInterface && !m_currentMacroIndex.isEmpty()
        && !m_xmlInterface->findNodeByValue(m_macroFilePath.constData(), latin1(m_currentMacroIndex).constData());
}

bool DMacroPage::macroIsGone(const QString &index) const
{
    vuq::XmlDocument library(m_macroFilePath.constData(), vuq::XmlDocument::Read);
    return library.root() && !vuq::findByValue(library.root(), latin1(index).constData(), "index");
}

void DMacroPage::rereadMacroList(const QString &goneIndex)
{
    qCWarning(lcUi) << "the macro" << goneIndex << "is no longer in the macro library; the list is read again";
    // The property panel showed an event of the macro that is gone.
    ui->lineEdit_DelayNum->clear();
    ui->lineEdit_PressKey->clear();
    loadMacroList();
}

void DMacroPage::keepRecordingAsNewMacro()
{
    if (m_macroInfoList.isEmpty()) {
        rereadMacroList(m_currentMacroIndex);
        showNotice(tr("The macro is no longer in the macro file; the list was read again"));
        return;
    }
    // The recorded events go into a macro of their own, as an added macro would be numbered and named.
    xmlInterface::IndexNameList macros;
    m_xmlInterface->getMacroList(m_macroFilePath.constData(), macros);
    const int index = vuq::newMacroIndex(macros);
    const QByteArray indexText = QByteArray::number(index);
    const QString name = vuq::defaultMacroName(index);
    const bool kept = macros.size() < vuq::kMaxMacroLibraryMacros
        && m_xmlInterface->addMacroNode(m_macroFilePath.constData(), indexText.constData(), name.toUtf8().constData())
        && m_xmlInterface->addMacroItems(m_macroFilePath.constData(), m_macroInfoList, indexText.constData());
    if (!kept)
        warnLibraryNotWritten();
    rereadMacroList(m_currentMacroIndex);
    if (kept) {
        selectMacro(QString::fromLatin1(indexText));
        showNotice(tr("The macro is no longer in the macro file; the recording was kept as %1").arg(name));
        return;
    }
    showNotice(tr("The macro is no longer in the macro file; the recording could not be saved"));
}
