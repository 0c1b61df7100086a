// The macro tab: the macro library, the events of the selected macro, recording through the global
// capture, editing of events and the import and export of single macros.
#pragma once

#include "data/macroeventinfo.h"
#include "hid/windowshookinterface.h"
#include "ui/mainwidget/macro/macrokeytable.h"
#include "ui/mainwidget/macro/macrolibraryrules.h"

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

class CbNotice;
struct ThemeColors;
class DCatchKeyAndMouseItem;
class DMacroListItem;
class QButtonGroup;
class QIntValidator;
class QVBoxLayout;
class xmlInterface;

namespace Ui {
class DMacroPage;
}

class DMacroPage : public QWidget
{
    Q_OBJECT
public:
    // At most this many key presses are recorded into a macro (its events are bounded by kLargestMacroEvents).
    static constexpr int MaxKeyPresses = 20;
    static constexpr int MaxDelayMs = 65535;

    explicit DMacroPage(QWidget *parent = nullptr);
    ~DMacroPage() override;

    // The macro library's path (local 8-bit encoding, copied) and the shared XML store.
    void setXmlInterface(const char *macroFilePath, xmlInterface *xml);
    // Whether the macro tab is the shown one; while it is not, captured keys go to the device page.
    void setPageActive(bool active);
    bool isPageActive() const { return m_isPageActive; }
    void loadKeyboardInfo();
    void loadMacroList();
    bool isRecording() const { return m_isRecording; }
    // Starts recording into the selected macro, or stops and saves it.
    void switchRecordStatus();
    void updataAllUI();
    void refreshPage();
    void changAppTheme();

    // A new event mark: 16 lower-case hexadecimal digits.
    static QString createEventMark();

    // The selected macro's index and name; empty when none is selected.
    QString currentMacroIndex() const { return m_currentMacroIndex; }
    QString currentMacroName() const { return m_currentMacroName; }

Q_SIGNALS:
    // The events of a macro changed (index, name).
    void sigMacroListHaveChanged(QString strMacroIndex, QString strMacroName);
    // A key captured while the tab is hidden: source 0, HID usage (-1 unknown), 1 press / 0 release.
    void sigHookKeyboardRecviveStream(int dataFrom, int keyCode, int flag);

public Q_SLOTS:
    void onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag);
    void onMouseRecviveStream(int nCode, WPARAM wParam, LPARAM lParam);

    // Library (selection, add, delete, rename messages, export, import).
    void onMacroItemMouseClicked(QString strMacroIndex, QString strMacroName);
    void on_pushButton_Add_clicked();
    void onDeleteMacro(QString strMacroIndex, QString strMacroName);
    void onModifyMacroItemNameIsEmpty();
    void onModifyMacroItemNameSuccess();
    void onExportMacroChildList(QString strMacroIndex, QString strMacroName);
    void on_pushButton_Import_clicked();
    void onScrollSheetSet();

    // Event list editing.
    void onKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName, QString operateExplain);
    void onMouseEnter(QString selectMark, QString selectOperateExplain);
    void onMouseLeave(QString selectMark, QString selectOperateExplain);
    void onDeleteKeyAndMouseEvent();
    void on_pushButton_InsertMacro_clicked();
    void on_pushButton_ModifyMacro_clicked();
    void on_pushButton_MoveUp_clicked();
    void on_pushButton_MoveDown_clicked();
    void on_pushButton_ClearMacroLst_clicked();
    void on_radioButton_Key_clicked();
    void on_radioButton_Mouse_clicked();
    void on_radioButton_Delay_clicked();
    void on_radioButton_KeyboardEvent_clicked();
    void on_radioButton_MouseEvent_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The theme's parts beside the style sheets: the toast's colours, the fonts.
    void styleNotice(const ThemeColors &c);
    void applyFonts();

    // Rows.
    void clearMacroListRows();
    void clearEventRows();
    DCatchKeyAndMouseItem *insertEventRow(const QString &mark, int delay, const QString &type, int keyCode,
        const QString &codeName, const QString &operateExplain, int position);
    DCatchKeyAndMouseItem *eventRowAt(int position) const;
    DCatchKeyAndMouseItem *partnerOf(const DCatchKeyAndMouseItem *row) const;
    void removeEventRow(DCatchKeyAndMouseItem *row);
    int eventRowCount() const;
    void showTotalDelay();
    void emitMacroListHaveChanged();
    void showNotice(const QString &text);
    void forgetCurrentMacro();

    // Library helpers.
    void showMacroEvents(const QList<MacroEventInfo> &events);
    [[nodiscard]] bool rewriteCurrentMacro();
    // A change of the current macro's events could not be written: the rows are shown again as the file holds
    // them, and the toast says what failed.
    // When the macro is no longer in the file (another program took it out), the list is read again instead and
    // the toast says so.
    void showEventWriteFailure(const QString &notice);
    // Whether the selected macro is missing from the macro file.
    bool currentMacroIsGone() const;
    // Whether the macro file can be read and holds no macro of that index.
    bool macroIsGone(const QString &index) const;
    // The list as the file holds it, after the macro goneIndex was found gone; the first macro is selected.
    void rereadMacroList(const QString &goneIndex);
    // A recording whose macro is gone is saved as a new macro, which is then selected.
    void keepRecordingAsNewMacro();
    // The row of that index is selected and its events shown, as by a click on it.
    void selectMacro(const QString &index);
    void showMacro(DMacroListItem *row, const QString &strMacroIndex, const QString &strMacroName);
    // The mouse button the editor's buttons choose for a mouse event (0 left, 1 centre, 2 right); -1 for a key
    // event or when none is chosen.
    int chosenMouseButton() const;
    // Writes one event of the selected pair (isUp 0 or 1) into the current macro; false when the file was not changed.
    [[nodiscard]] bool writeSelectedEvent(int isUp, const DCatchKeyAndMouseItem *row, const QString &delay,
        const QString &type, int keyCode, const QString &codeName);
    // The selected event's partner (its press or release) follows a modified event: the same key, or the chosen
    // mouse button's other half; true when there is none or the file holds the change.
    [[nodiscard]] bool modifyPartner(
        const DCatchKeyAndMouseItem *row, int button, const QString &type, int keyCode, QString codeName);
    void warnLibraryNotWritten() const;
    // Says so when the library holds as many macros as it may; nothing is added then.
    bool libraryIsFull(const vuq::MacroIndexNameList &macros);
    void moveSelectedEvent(bool up);

    // Recording.
    void startRecording();
    void stopRecording();
    void recordKeyDown(const QString &caption, int usage);
    void recordKeyUp();
    void recordMouseDown(const QString &name, int message);
    void recordMouseUp(const QString &name, int message);
    bool appendRecordedEvent(const QString &mark, quint32 delay, const QString &type, int keyCode,
        const QString &codeName, const QString &operateExplain);
    void saveRecordedEvents();
    // Whether a press can still be recorded with room left for its release.
    bool pressFits() const;
    void applyRecordLook(bool recording);

    Ui::DMacroPage *ui;
    QVBoxLayout *m_macroListLayout = nullptr;
    QVBoxLayout *m_eventListLayout = nullptr;
    bool m_isRecording = false;
    CbNotice *m_notice = nullptr;
    QByteArray m_macroFilePath;
    xmlInterface *m_xmlInterface = nullptr;
    WindowsHookInterface m_hookInterface;
    QMap<int, QString> m_keyDownMarkMap;
    // The mark of each mouse button press (by its press message) whose release is not recorded yet.
    QMap<int, QString> m_mouseDownMarkMap;
    vuq::MacroKeyTable m_keyTable;
    QList<MacroEventInfo> m_macroInfoList;
    quint32 m_eventDelay = 0;
    quint32 m_lastEventTick = 0;
    QString m_lastKeyName;
    int m_lastKeyCode = -1;
    qint64 m_totalDelay = 0;
    int m_recordMacroListDownOperateNum = 0;
    QList<DCatchKeyAndMouseItem *> m_CatchKeyAndMouseItemList;
    bool m_ignoreMouseEvent = false;
    QPointer<DMacroListItem> m_currentMacroItem;
    QList<DMacroListItem *> m_macroListItemList;
    QString m_currentMacroIndex;
    QString m_currentMacroName;
    bool m_selectFirstMacro = false;
    bool m_isEventSelected = false;
    int m_selectedEventPos = 0;
    QString m_insertKeyName;
    int m_insertKeyCode = -1;
    QString m_currentMark;
    bool m_isPageActive = false;
    QString m_scrollBarStyle;
    QPointer<DCatchKeyAndMouseItem> m_selectedEventItem;
    QString m_selectedEventMark;
    int m_selectedEventIsUp = -1;
    QFont m_font;
    QButtonGroup *m_delayGroup = nullptr;
    QIntValidator *m_delayValidator = nullptr;
};
