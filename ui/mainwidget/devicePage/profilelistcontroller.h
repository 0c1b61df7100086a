// The device page's profile list: the rows of the opened device's profiles, the selected row and the name and
// linked-program fields that show it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QTextEdit;
class QVBoxLayout;
class QWidget;
class profileListItem;
struct ProfileInfo;
class xmlInterface;

// Owns the rows; the page keeps the profile slots and forwards the list's part of them here. It reads the opened
// device's profile file through a source the page gives it.
class ProfileListController : public QObject
{
    Q_OBJECT
public:
    // The opened device's profile file, its active profile and the model it reports.
    struct Opened
    {
        QByteArray profilePath;
        int profileIndex = 1;
        QString model;
    };
    using OpenedSource = std::function<Opened()>;
    // The list's host and layout, and the editor's name and linked-program fields.
    struct Widgets
    {
        QWidget *listHost = nullptr;
        QVBoxLayout *listLayout = nullptr;
        QTextEdit *nameEdit = nullptr;
        QTextEdit *programEdit = nullptr;
    };
    // Each new row, to be wired to the page's slots.
    using RowWiring = std::function<void(profileListItem *)>;

    ProfileListController(OpenedSource source, const Widgets &widgets, RowWiring wireRow, QObject *parent = nullptr);

    void setStore(xmlInterface *xml) { m_xml = xml; }

    // Rebuilds the rows from the profile file; the active profile's row is selected and shown in the editor.
    void load();
    // The rows in list order.
    QList<profileListItem *> rows() const;
    profileListItem *selectedRow() const;
    // The row a click on the list chose: the sender, or the first row when a deletion asked for it.
    profileListItem *clickedRow(QObject *source);
    // The next click handled is taken as one on the first row.
    void chooseFirstRowNext() { m_firstRowPending = true; }
    // The row becomes the only selected one.
    void select(profileListItem *row);
    // Highlight and editor follow the profile `indexText`; returns its name.
    QString follow(const QString &indexText);
    void forgetSelection();
    void showEditor(const ProfileInfo &info);
    void removeRow(profileListItem *row);

    // The profile file's defaults of a profile: a keyboard's key-area and side-strip effects, a mouse's settings.
    [[nodiscard]] bool writeKeyboardLightDefaults(int profileIndex);
    [[nodiscard]] bool writeMouseDefaults(int profileIndex);
    // Makes the active profile anew under its index and name; false when the file could not be changed.
    [[nodiscard]] bool rewriteCurrent(int deviceType);

private:
    void clear();

    OpenedSource m_source;
    Widgets m_widgets;
    RowWiring m_wireRow;
    xmlInterface *m_xml = nullptr;
    QList<QPointer<profileListItem>> m_rows;
    QPointer<profileListItem> m_selectedRow;
    bool m_firstRowPending = false;
};
