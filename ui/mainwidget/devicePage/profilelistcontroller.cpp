// The profile list behind the device page: its rows, the selected row and the editor fields that show it.
#include "ui/mainwidget/devicePage/profilelistcontroller.h"

#include "data/profileinfo.h"
#include "data/xmlinterface.h"
#include "ui/mainwidget/devicePage/profiledefaults.h"
#include "ui/mainwidget/devicePage/profilelistitem.h"
#include "ui/widgets/layoutrows.h"

#include <QTextEdit>
#include <QVBoxLayout>

#include <utility>

// Nothing is read here. The store arrives later through setStore, and load shows no rows until it
// is set.
ProfileListController::ProfileListController(
    OpenedSource source, const Widgets &widgets, RowWiring wireRow, QObject *parent)
    : QObject(parent)
    , m_source(std::move(source))
    , m_widgets(widgets)
    , m_wireRow(std::move(wireRow))
{
}

// The layout's last item stays, because load inserts every row before it.
void ProfileListController::clear()
{
    vuq::removeRowsAboveLast(m_widgets.listLayout);
}

void ProfileListController::load()
{
    // The old rows and the selection are dropped before the file is read, so a missing store or
    // path leaves an empty list.
    clear();
    m_rows.clear();
    m_selectedRow = nullptr;
    // The source is asked each time, so the list follows whatever device and profile are open now.
    const Opened opened = m_source();
    if (!m_xml || opened.profilePath.isEmpty())
        return;
    xmlInterface::IndexNameList list;
    m_xml->getProfileList(opened.profilePath.constData(), list);
    for (const auto &entry : qAsConst(list)) {
        auto *row = new profileListItem(m_widgets.listHost);
        m_wireRow(row);
        row->setProfileInfo(entry.first, entry.second);
        // Inserting at count() - 1 keeps the layout's last item below the rows and keeps the rows
        // in file order.
        m_widgets.listLayout->insertWidget(m_widgets.listLayout->count() - 1, row);
        m_rows << row;
        // Indexes are compared as numbers. The active row is highlighted and shown in the editor,
        // but m_selectedRow stays null until select or follow sets it.
        if (entry.first.toInt() == opened.profileIndex) {
            row->setSelected(true);
            ProfileInfo info;
            m_xml->getProfileInfo(opened.profilePath.constData(), entry.first.toUtf8().constData(), info);
            showEditor(info);
        }
    }
}

// Rows that were destroyed elsewhere drop out here, because their QPointer has turned null.
QList<profileListItem *> ProfileListController::rows() const
{
    QList<profileListItem *> rows;
    for (const QPointer<profileListItem> &row : m_rows)
        if (row)
            rows << row.data();
    return rows;
}

profileListItem *ProfileListController::selectedRow() const
{
    return m_selectedRow;
}

void ProfileListController::forgetSelection()
{
    m_selectedRow = nullptr;
}

// A pending first-row request is used up by one click. With no rows, value(0) returns null.
profileListItem *ProfileListController::clickedRow(QObject *source)
{
    if (!m_firstRowPending)
        return qobject_cast<profileListItem *>(source);
    m_firstRowPending = false;
    return m_rows.value(0);
}

// Destroyed rows are skipped. Passing null clears every highlight and the selection.
void ProfileListController::select(profileListItem *row)
{
    for (const QPointer<profileListItem> &other : qAsConst(m_rows))
        if (other)
            other->setSelected(other == row);
    m_selectedRow = row;
}

// Rows are matched by numeric index. m_selectedRow becomes the first match, or stays null when no
// row matches.
QString ProfileListController::follow(const QString &indexText)
{
    ProfileInfo info;
    m_xml->getProfileInfo(m_source().profilePath.constData(), indexText.toUtf8().constData(), info);
    showEditor(info);
    m_selectedRow = nullptr;
    for (const QPointer<profileListItem> &row : qAsConst(m_rows)) {
        if (!row)
            continue;
        const bool active = row->profileIndex().toInt() == indexText.toInt();
        row->setSelected(active);
        if (active && !m_selectedRow)
            m_selectedRow = row;
    }
    return QString::fromUtf8(info.name);
}

void ProfileListController::showEditor(const ProfileInfo &info)
{
    m_widgets.nameEdit->setPlainText(QString::fromUtf8(info.name));
    m_widgets.programEdit->setPlainText(QString::fromUtf8(info.proFileAppName));
}

// The row is hidden at once but deleted only on a later event-loop pass, so a caller still inside
// one of the row's signals keeps a live object.
void ProfileListController::removeRow(profileListItem *row)
{
    m_widgets.listLayout->removeWidget(row);
    row->hide();
    row->deleteLater();
    m_rows.removeAll(row);
}

bool ProfileListController::writeKeyboardLightDefaults(int profileIndex)
{
    const Opened opened = m_source();
    return vuq::writeKeyboardLightDefaults(m_xml, opened.profilePath, profileIndex, opened.model);
}

bool ProfileListController::writeMouseDefaults(int profileIndex)
{
    return vuq::writeMouseProfileDefaults(m_xml, m_source().profilePath, profileIndex);
}

// The name is read before the node is deleted, because the new profile reuses it. A failed delete
// returns false before anything is added.
bool ProfileListController::rewriteCurrent(int deviceType)
{
    const Opened opened = m_source();
    const QByteArray index = QByteArray::number(opened.profileIndex);
    ProfileInfo info;
    m_xml->getProfileInfo(opened.profilePath.constData(), index.constData(), info);
    // The profile is made anew under its own index and name: nothing else of it is kept.
    return m_xml->deleteNodeByValue(opened.profilePath.constData(), index.constData())
        && m_xml->addProfileConfig(opened.profilePath.constData(), index.constData(), info.name, "", "", deviceType);
}
