// The macro page's construction, its key tables and key capture, the event rows and the theme.
#include "ui/mainwidget/macro/dmacropage.h"
#include "ui_dmacropage.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "data/xmlinterface.h"
#include "ui/mainwidget/macro/dcatchkeyandmouseitem.h"
#include "ui/mainwidget/macro/dmacrolistitem.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/layoutrows.h"
#include "ui/widgets/noticetheme.h"
#include "ui/widgets/stylesheeturl.h"
#include "ui/widgets/readableonground.h"
#include "ui/widgets/themetemplate.h"

#include <QButtonGroup>
#include <QEvent>
#include <QIntValidator>
#include <QRegExpValidator>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>

namespace {

// Half a second after a theme change, onScrollSheetSet gives widget_4 the scroll bar sheet that
// changAppTheme has just filled into m_scrollBarStyle.
constexpr int kScrollSheetDelayMs = 500;

// Column widths, in tenths of the page's width.
constexpr double kSideColumnShare = 2.8;
// The two side columns (2.8 each) and the centre (4.4) add up to the ten tenths of the page, so
// together they can take its whole width.
constexpr double kCentreColumnShare = 4.4;

// %1 is the colour of the track above and below the handle: changAppTheme fills it with the
// theme's HomeScrollBarBgColor, and the widget_5 row fills it again from the same entry.
const char kScrollBarTemplate[]
    = "QScrollBar:vertical{ width: 3px; margin: 3px 0px 3px 0px; background: transparent; }"
      "QScrollBar::handle:vertical{ background: rgba(0, 0, 0, 20%); min-height: 20px; border-radius: 1px; }"
      "QScrollBar::handle:vertical:hover{ background: rgba(0, 0, 0, 30% ); }"
      "QScrollBar::add-line:vertical{ height: 0px; subcontrol-position: bottom; subcontrol-origin: margin; }"
      "QScrollBar::sub-line:vertical{ height: 0px; subcontrol-position: top; subcontrol-origin: margin; }"
      "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{ background: rgb(%1); border-radius: 3px; }";

// The look of a panel with radio buttons and fields: %1 background, %2 text, %3 checked text, %4 font.
const char kPanelTemplate[]
    = "QFrame#%5{background-color: rgb(%1);}"
      "QLabel{color: rgb(%2);}"
      "QLabel#label_10{color: rgb(%3);}"
      "QRadioButton{color: rgb(%2); font: bold 10pt \"%4\";}"
      "QRadioButton:checked{color: rgb(%3);}"
      "QRadioButton::indicator:checked{background-color: rgb(%3); border-radius: 6px; border: 2px solid white;}"
      "QRadioButton::indicator:unchecked{background-color: transparent; border-radius: 6px; border: 2px solid rgb(%2);}"
      "QLabel#label_11{color: rgb(%2); font: bold 11pt \"%4\";}"
      "QLabel#label_9{font: bold 10pt \"%4\";}"
      "QLineEdit{color: rgb(%2); font: bold 8pt \"%4\"; background-color: rgb(%1); border: 1px solid rgb(%2);}"
      "QLineEdit:hover{border: 1px solid rgb(%3);}"
      "QLineEdit:pressed{border: 1px solid rgb(%3);}";

// Uses the same %1 to %4 as kPanelTemplate (background, text, checked text, font), so the
// line-edit rows pass a panel's values without the frame name.
const char kLineEditTemplate[]
    = "QLineEdit{color: rgb(%2); font: bold 8pt \"%4\"; background-color: rgb(%1); border: 1px solid rgb(%2);}"
      "QLineEdit:hover{border: 1px solid rgb(%3);}"
      "QLineEdit:pressed{border: 1px solid rgb(%3);}";

// %1 border, %2 background, %3 text, %4 hover background, %5 pressed background, %6 the hover and
// pressed border and the pressed text; the Insert and Modify rows pass exactly six values in that
// order.
const char kPushButtonTemplate[]
    = "QPushButton{border-radius: 8px; border: 1px solid rgb(%1); background-color: rgb(%2); color: rgb(%3);}"
      "QPushButton:hover{background-color: rgb(%4); border: 1px solid rgb(%6);}"
      "QPushButton:pressed{color: rgb(%6); background-color: rgb(%5); border: 1px solid rgb(%6);}";

// A theme entry, or a fixed text, that fills one placeholder of a style row.
struct MacroThemeValue
{
    // The three constructors are implicit, so one brace list of a row can mix theme members,
    // literal names such as "frame_2" and functions such as recordFrame.
    MacroThemeValue(QString ThemeColors::*themeEntry)
        : entry(themeEntry)
    {
    }
    MacroThemeValue(const char *text)
        : fixed(text)
    {
    }
    MacroThemeValue(QString (*derived)(const ThemeColors &))
        : compute(derived)
    {
    }
    // A function wins over a theme entry, and a theme entry over fixed text; each constructor sets
    // exactly one of the three.
    QString of(const ThemeColors &theme) const
    {
        if (compute)
            return compute(theme);
        // The pointer-to-member reads the entry of the theme passed in, so one static row serves
        // whatever theme is current.
        return entry ? theme.*entry : QString::fromLatin1(fixed);
    }

    QString ThemeColors::*entry = nullptr;
    const char *fixed = nullptr;
    QString (*compute)(const ThemeColors &) = nullptr;
};

// The frames of the Record panel and of the Insert and Modify buttons, on the panels they stand on.
QString recordFrame(const ThemeColors &theme)
{
    // The Record frame's colour is worked out by vuq::frameOnGround from the border colour and the
    // left panel's background, the ground it stands on.
    return vuq::frameOnGround(theme.MacroBorderColor, theme.MacroLeftBgColor);
}

QString rightPanelButtonFrame(const ThemeColors &theme)
{
    // As recordFrame, but against the right panel's background, where the Insert and Modify
    // buttons stand.
    return vuq::frameOnGround(theme.MacroBorderColor, theme.MacroRightBgColor);
}

// Whether a row's filled sheet has every four-number "rgb(" written "rgba(" (so a theme entry's alpha holds)
// or is set as filled.
enum class Alpha { AsFilled, Kept };

// One themed widget of the macro page: the template, what fills %1, %2, ..., and how its alpha is written.
struct MacroStyleRow
{
    // An accessor, not a widget pointer: the row table is static, and the widget is looked up in
    // the form passed to applyRow each time.
    QWidget *(*widget)(const Ui::DMacroPage &);
    const char *styleTemplate;
    // Fills %1, %2, ... in order: the first value is %1.
    std::vector<MacroThemeValue> values;
    Alpha alpha;
};

const char kTopBorderTemplate[] = "QFrame#%2{ border: none; border-top: 2px solid rgb(%1);}";
const char kLabelTemplate[] = "QLabel{ color: rgb(%1);}";

// A capture-free lambda, so it converts to the plain function pointer that MacroStyleRow::widget
// holds.
#define FORM(name) [](const Ui::DMacroPage &form) -> QWidget * { return form.name; }

// From the left list over the centre to the right panel, in the order they are applied.
const std::vector<MacroStyleRow> &macroStyleRows()
{
    using T = ThemeColors;
    // Built once, on the first call, and shared by every later changAppTheme.
    static const std::vector<MacroStyleRow> rows {
        { FORM(frame_29), "QFrame#frame_29{ background-color: rgb(%1);}", { &T::MacroLeftBgColor }, Alpha::Kept },
        { FORM(scrollArea_2), "QScrollArea#scrollArea_2{ background-color: rgba(%1);}", { vuq::kNearlyClear },
            Alpha::AsFilled },
        { FORM(scrollAreaWidgetContents_2), "QWidget#scrollAreaWidgetContents_2{ background-color: rgba(%1);}",
            { vuq::kNearlyClear }, Alpha::AsFilled },
        { FORM(frame_2), kTopBorderTemplate, { &T::MacroBorderColor, "frame_2" }, Alpha::Kept },
        { FORM(label_MacroGroup), kLabelTemplate, { &T::TextCheckedColor }, Alpha::AsFilled },
        { FORM(frame_26), "QFrame#frame_26{ border: none; border-bottom: 2px solid rgb(%1);}", { &T::MacroBorderColor },
            Alpha::Kept },
        { FORM(frame_24), kPanelTemplate,
            { &T::MacroLeftBgColor, &T::TextDefaultColor, &T::TextCheckedColor, &T::TextFont, "frame_24" },
            Alpha::Kept },
        { FORM(label), "QLabel#label{color: rgb(%1);}", { &T::TextDefaultColor }, Alpha::AsFilled },
        { FORM(frame_Record),
            "QFrame#frame_Record{ border-radius: 8px; border: 2px solid rgb(%1);}"
            "QFrame#frame_Record:hover{ border: 2px solid rgb(%2);}",
            { &recordFrame, &T::TextCheckedColor }, Alpha::Kept },
        { FORM(frame_4), kTopBorderTemplate, { &T::MacroBorderColor, "frame_4" }, Alpha::Kept },
        { FORM(frame_Center), "QFrame#frame_Center{ background-color: rgb(%1);}", { &T::MacroCenterBgColor },
            Alpha::Kept },
        { FORM(scrollArea_3), "QScrollArea#scrollArea_3{ background-color: rgba(%1);}", { vuq::kNearlyClear },
            Alpha::AsFilled },
        { FORM(scrollAreaWidgetContents_3), "QWidget#scrollAreaWidgetContents_3{ background-color: rgba(%1);}",
            { vuq::kNearlyClear }, Alpha::AsFilled },
        { FORM(widget_5), kScrollBarTemplate, { &T::HomeScrollBarBgColor }, Alpha::Kept },
        { FORM(label_12), kLabelTemplate, { &T::TextCheckedColor }, Alpha::AsFilled },
        { FORM(label_14), kLabelTemplate, { &T::TextCheckedColor }, Alpha::AsFilled },
        { FORM(label_TotalTime), "QLabel{ color: rgb(%1); font: bold 11pt \"%2\";}",
            { &T::TextDefaultColor, &T::TextFont }, Alpha::AsFilled },
        { FORM(label_InsertMacro), kLabelTemplate, { &T::TextCheckedColor }, Alpha::AsFilled },
        { FORM(frame_8), kTopBorderTemplate, { &T::MacroBorderColor, "frame_8" }, Alpha::Kept },
        { FORM(frame_6), kPanelTemplate,
            { &T::MacroRightBgColor, &T::TextDefaultColor, &T::TextCheckedColor, &T::TextFont, "frame_6" },
            Alpha::Kept },
        { FORM(pushButton_InsertMacro), kPushButtonTemplate,
            { &rightPanelButtonFrame, &T::MacroRightBgColor, &T::TextDefaultColor, &T::MacroListItemSelectedColor,
                &T::MacroListItemHoverColor, &T::TextCheckedColor },
            Alpha::Kept },
        { FORM(pushButton_ModifyMacro), kPushButtonTemplate,
            { &rightPanelButtonFrame, &T::MacroRightBgColor, &T::TextDefaultColor, &T::MacroListItemSelectedColor,
                &T::MacroListItemHoverColor, &T::TextCheckedColor },
            Alpha::Kept },
        { FORM(label_Property), kLabelTemplate, { &T::TextCheckedColor }, Alpha::AsFilled },
        { FORM(frame_10), kTopBorderTemplate, { &T::MacroBorderColor, "frame_10" }, Alpha::Kept },
        { FORM(frame_5), kPanelTemplate,
            { &T::MacroRightBgColor, &T::TextDefaultColor, &T::TextCheckedColor, &T::TextFont, "frame_5" },
            Alpha::Kept },
        { FORM(lineEdit_EnterKey), kLineEditTemplate,
            { &T::MacroRightBgColor, &T::TextDefaultColor, &T::TextCheckedColor, &T::TextFont }, Alpha::Kept },
        { FORM(lineEdit_PressKey), kLineEditTemplate,
            { &T::MacroRightBgColor, &T::TextDefaultColor, &T::TextCheckedColor, &T::TextFont }, Alpha::Kept },
    };
    return rows;
}

#undef FORM

// Collects the row's values for the current theme, then fills the template one of two ways, chosen
// by the row's Alpha.
void applyRow(const MacroStyleRow &row, const Ui::DMacroPage &form, const ThemeColors &theme)
{
    QStringList values;
    for (const MacroThemeValue &value : row.values)
        values << value.of(theme);
    if (row.alpha == Alpha::Kept) {
        // Kept rows go through vuq::fillThemeTemplate, the path that keeps a theme entry's alpha.
        row.widget(form)->setStyleSheet(vuq::fillThemeTemplate(QString::fromLatin1(row.styleTemplate), values));
        return;
    }
    // Theme entries are numbers and font names: no value holds a placeholder of its own.
    QString filled = QString::fromLatin1(row.styleTemplate);
    // Runs from the highest number down so that %1 cannot eat the front of %10: with ten values,
    // "%10" is replaced first, whereas replacing "%1" first would leave the first value followed
    // by a stray "0".
    for (int i = values.size(); i >= 1; --i)
        filled.replace(QLatin1Char('%') + QString::number(i), values.at(i - 1));
    row.widget(form)->setStyleSheet(filled);
}

} // namespace

// setupUi must run first, since every later step reaches widgets through ui.
DMacroPage::DMacroPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMacroPage)
{
    ui->setupUi(this);
    ui->radioButton_Delay->hide();

    // One validator, owned by the page, limits all three delay fields to 0..65535 ms.
    m_delayValidator = new QIntValidator(0, MaxDelayMs, this);
    for (QLineEdit *field : { ui->lineEdit_EnterDelayNum, ui->lineEdit_DelayNum, ui->lineEdit_DefaultDelayNum })
        field->setValidator(m_delayValidator);
    // The key table must be loaded before any captured key can be given a usage and a caption.
    loadKeyboardInfo();

    m_delayGroup = new QButtonGroup(this);
    // The ids 0, 1 and 2 name the three delay choices: recorded delays, no delay, and the default
    // delay.
    m_delayGroup->addButton(ui->radioButton_RecordDelay, 0);
    m_delayGroup->addButton(ui->radioButton_NoDelay, 1);
    m_delayGroup->addButton(ui->radioButton_DefaultDelay, 2);
    m_delayGroup->setExclusive(true);
    ui->radioButton_RecordDelay->setChecked(true);
    ui->stackedWidget->setCurrentWidget(ui->page_Key);

    // The Record frame is a plain frame, so the filter turns its mouse release into a start or
    // stop of recording.
    ui->frame_Record->installEventFilter(this);
    ui->frame_Record->setCursor(Qt::PointingHandCursor);
    // Focus on either key field starts the global capture, and the next key captured is written
    // into that field.
    ui->lineEdit_EnterKey->installEventFilter(this);
    ui->lineEdit_PressKey->installEventFilter(this);

    // At construction no macro is selected and there is no store yet, so this only sets the
    // default radio buttons and the tooltips.
    refreshPage();
    m_macroListLayout = ui->verticalLayout_17;
    m_eventListLayout = ui->verticalLayout_20;

    // The toast is a child of the page and is styled on each theme change by styleNotice.
    m_notice = new CbNotice(this);
    m_notice->setTextPixelSize(kNoticePixelSize);

    // Keys and mouse events from the global capture reach the page only through these two
    // connections.
    connect(&m_hookInterface, &WindowsHookInterface::sigKeyboardRecviveStreamEX, this,
        &DMacroPage::onKeyboardRecviveStream);
    connect(&m_hookInterface, &WindowsHookInterface::sigMouseRecviveStream, this, &DMacroPage::onMouseRecviveStream);
}

// A recording still running keeps the capture on, so it is stopped here; the field-focus capture
// is stopped on FocusOut.
DMacroPage::~DMacroPage()
{
    // Keys must not stay withheld from the desktop behind a page that is gone.
    if (m_isRecording)
        m_hookInterface.stopHook();
    // ui is a plain pointer owned by the page.
    delete ui;
}

void DMacroPage::setXmlInterface(const char *macroFilePath, xmlInterface *xml)
{
    m_macroFilePath = QByteArray(macroFilePath);
    // The page keeps the store pointer but never deletes it.
    m_xmlInterface = xml;
}

void DMacroPage::setPageActive(bool active)
{
    // onKeyboardRecviveStream reads this first: while the tab is hidden, every key is passed on
    // and nothing is recorded or typed into a field.
    m_isPageActive = active;
}

QString DMacroPage::createEventMark()
{
    // Both halves of a press and release pair carry the same mark, which is how partnerOf finds
    // one row from the other.
    return QString::fromLatin1(vuq::newMacroEventMark());
}

void DMacroPage::loadKeyboardInfo()
{
    // A table already loaded is kept, so repeated calls do no work.
    if (!m_keyTable.isEmpty())
        return;
    // Without the table a captured key has no usage and is left out of the macro; the log says why.
    if (!m_keyTable.loadBuiltIn())
        qCWarning(lcUi) << "macro page: the built-in key table is missing; captured keys cannot be recorded";
}

// ---- key capture ------------------------------------------------------------

void DMacroPage::onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag)
{
    qCDebug(lcUi) << "macro page key" << keyCode << scCode << flag << hookFlag;
    const vuq::MacroHookKey key = vuq::MacroKeyTable::translate(keyCode, scCode, flag, hookFlag);
    // An unknown key gives usage -1, which the recording branch drops and the hidden-tab branch
    // passes on as it is.
    const int usage = m_keyTable.usage(key.code);
    const QString caption = m_keyTable.caption(key.code);

    if (!m_isPageActive) {
        emit sigHookKeyboardRecviveStream(0, usage, key.flag);
        return;
    }
    // Only presses are held back at the limit, so the release of a press already recorded still
    // gets in. The check comes before the recording branch, so it also applies when not recording.
    if (m_recordMacroListDownOperateNum >= MaxKeyPresses && key.flag == 1) {
        qCDebug(lcUi) << "key press dropped: the macro holds" << m_recordMacroListDownOperateNum << "presses";
        return;
    }
    if (m_isRecording) {
        // A key the tables do not know could not be played back.
        if (usage < 0)
            return;
        if (key.flag == 1) {
            // A press is refused when there would be no room left for its release, so a macro
            // cannot end with a key held down.
            if (!pressFits())
                return;
            qCDebug(lcUi) << "recorded events:" << m_macroInfoList.size();
            ++m_recordMacroListDownOperateNum;
            recordKeyDown(caption, usage);
        } else {
            // A release finds its press's mark in m_keyDownMarkMap; a release whose press was not
            // recorded (held before recording began, or refused) has no mark and is left out.
            m_lastKeyCode = usage;
            m_lastKeyName = caption;
            const auto held = m_keyDownMarkMap.find(usage);
            if (held != m_keyDownMarkMap.end()) {
                m_currentMark = held.value();
                // Erasing the mark means a second release of the same key records nothing until
                // the key is pressed again.
                m_keyDownMarkMap.erase(held);
                recordKeyUp();
            }
        }
        return;
    }
    m_insertKeyName = caption;
    m_insertKeyCode = usage;
    qCDebug(lcUi) << "key field takes" << caption << usage;
    // The key goes to the Enter Key field when it has the focus, and otherwise to the Press Key
    // field.
    QLineEdit *field = ui->lineEdit_EnterKey->hasFocus() ? ui->lineEdit_EnterKey : ui->lineEdit_PressKey;
    // QLineEdit cuts setText to its maximum length, so the limit is raised first: after "A" (limit
    // 1), "Space" would otherwise show as "S".
    field->setMaxLength(caption.size());
    field->setText(caption);
}

bool DMacroPage::eventFilter(QObject *watched, QEvent *event)
{
    // Recording toggles on the button's release inside the frame, and the pointer entering or
    // leaving the frame flips m_ignoreMouseEvent.
    if (watched == ui->frame_Record) {
        if (event->type() == QEvent::Enter)
            m_ignoreMouseEvent = true;
        else if (event->type() == QEvent::Leave)
            m_ignoreMouseEvent = false;
        else if (event->type() == QEvent::MouseButtonRelease)
            switchRecordStatus();
    } else if (watched == ui->lineEdit_EnterKey || watched == ui->lineEdit_PressKey) {
        // While recording the capture belongs to the recording: a key field losing the focus (the panels
        // are disabled then) must neither stop it nor forget the keys held.
        if (event->type() == QEvent::FocusIn && !m_isRecording) {
            qCDebug(lcUi) << "---------------- QEvent::FocusIn -------------------";
            m_ignoreMouseEvent = true;
            // Starting the capture here is what lets a key pressed in a focused field arrive in
            // onKeyboardRecviveStream's field branch.
            m_hookInterface.startHook(WindowsHookInterface::MacroEditorRequester);
        } else if (event->type() == QEvent::FocusOut && !m_isRecording) {
            qCDebug(lcUi) << "---------------- QEvent::FocusOut -------------------";
            m_hookInterface.stopHook();
        }
    }
    // The event is handed on to the base filter in every case, so the watched widgets still get
    // their focus and mouse events.
    return QWidget::eventFilter(watched, event);
}

void DMacroPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Integer tenths: a width of 1005 gives a tenth of 100, so the sides may reach 280 and the
    // centre 440.
    const int tenth = contentsRect().width() / 10;
    ui->frame_Left->setMaximumWidth(int(tenth * kSideColumnShare));
    ui->frame_Right->setMaximumWidth(int(tenth * kSideColumnShare));
    ui->frame_Center->setMaximumWidth(int(tenth * kCentreColumnShare));
}

// ---- rows -------------------------------------------------------------------

void DMacroPage::clearMacroListRows()
{
    // The layout pointer is taken from the form again before the rows are removed.
    m_macroListLayout = ui->verticalLayout_17;
    // The layout's last item is not a row: it is left in place, and eventRowCount does not count
    // it.
    vuq::removeRowsAboveLast(m_macroListLayout);
    m_macroListItemList.clear();
    // The selected row has just been removed, so the pointer to it is cleared too.
    m_currentMacroItem = nullptr;
}

void DMacroPage::clearEventRows()
{
    m_eventListLayout = ui->verticalLayout_20;
    vuq::removeRowsAboveLast(m_eventListLayout);
}

int DMacroPage::eventRowCount() const
{
    // Minus the trailing item that is not a row.
    return m_eventListLayout->count() - 1;
}

DCatchKeyAndMouseItem *DMacroPage::eventRowAt(int position) const
{
    if (position < 0 || position >= eventRowCount())
        return nullptr;
    // qobject_cast gives nullptr when the widget at that place is not an event row.
    return qobject_cast<DCatchKeyAndMouseItem *>(m_eventListLayout->itemAt(position)->widget());
}

DCatchKeyAndMouseItem *DMacroPage::insertEventRow(const QString &mark, int delay, const QString &type, int keyCode,
    const QString &codeName, const QString &operateExplain, int position)
{
    // The scroll area's contents widget owns the row.
    auto *row = new DCatchKeyAndMouseItem(mark, ui->scrollAreaWidgetContents_3);
    row->setItemInfo(delay, type, keyCode, codeName, operateExplain);
    connect(row, &DCatchKeyAndMouseItem::sigKeyOrMouseEventClick, this, &DMacroPage::onKeyOrMouseEventClick);
    connect(row, &DCatchKeyAndMouseItem::sigMouseEnter, this, &DMacroPage::onMouseEnter);
    connect(row, &DCatchKeyAndMouseItem::sigMouseLeave, this, &DMacroPage::onMouseLeave);
    connect(row, &DCatchKeyAndMouseItem::sigDeleteKeyAndMouseEvent, this, &DMacroPage::onDeleteKeyAndMouseEvent);
    // The position is clamped to the rows: with three rows, 10 becomes 3 (after the last row,
    // still above the trailing item), and -1 becomes 0.
    m_eventListLayout->insertWidget(qBound(0, position, eventRowCount()), row);
    // The list keeps the order in which rows were made, not the order they are shown in;
    // eventRowAt goes by the layout instead.
    m_CatchKeyAndMouseItemList.append(row);
    return row;
}

DCatchKeyAndMouseItem *DMacroPage::partnerOf(const DCatchKeyAndMouseItem *row) const
{
    for (DCatchKeyAndMouseItem *other : m_CatchKeyAndMouseItemList) {
        // The partner is the other row with the same mark and a different operate text (the press
        // of a release, or the release of a press); the first one found is returned.
        if (other != row && other->getMark() == row->getMark()
            && other->getOperateExplain() != row->getOperateExplain())
            return other;
    }
    return nullptr;
}

void DMacroPage::removeEventRow(DCatchKeyAndMouseItem *row)
{
    m_CatchKeyAndMouseItemList.removeOne(row);
    m_eventListLayout->removeWidget(row);
    // Hidden at once, while deleteLater leaves the actual deletion to the event loop, so the row
    // still exists when the slot that its own signal started returns.
    row->hide();
    row->deleteLater();
}

void DMacroPage::showTotalDelay()
{
    // The total is shown in milliseconds, e.g. 1500 becomes "1500 MS".
    ui->label_TotalTime->setText(QString::number(m_totalDelay) + QStringLiteral(" MS"));
}

void DMacroPage::emitMacroListHaveChanged()
{
    emit sigMacroListHaveChanged(m_currentMacroIndex, m_currentMacroName);
}

void DMacroPage::showNotice(const QString &text)
{
    // A long refusal (it names the macro) takes more lines rather than run past the page, and the toast stands
    // clear of the buttons and fields the user may want next.
    m_notice->showIn(*this, text, rect().center());
}

// ---- texts and theme ----------------------------------------------------------

void DMacroPage::updataAllUI()
{
    // The tooltips are set in code with tr, which retranslateUi does not cover, so refreshPage
    // sets them again in the new language.
    ui->retranslateUi(this);
    refreshPage();
}

void DMacroPage::refreshPage()
{
    // The editor's choices go back to their defaults on every refresh.
    ui->radioButton_InsertAfter->setChecked(true);
    ui->radioButton_Key->setChecked(true);
    ui->radioButton_MouseLeft->setChecked(true);

    ui->pushButton_Import->setToolTip(tr("Import"));
    ui->pushButton_Add->setToolTip(tr("Add"));
    ui->pushButton_ClearMacroLst->setToolTip(tr("Clear"));
    ui->pushButton_MoveUp->setToolTip(tr("Up"));
    ui->pushButton_MoveDown->setToolTip(tr("Down"));

    // With no macro selected, or no store yet, there is nothing to show again.
    if (m_currentMacroName.isEmpty() || !m_xmlInterface)
        return;
    // The selected macro is shown again only while the file still holds its index.
    if (m_xmlInterface->findNodeByValue(m_macroFilePath.constData(), m_currentMacroIndex.toLatin1().constData()))
        onMacroItemMouseClicked(m_currentMacroIndex, m_currentMacroName);
}

void DMacroPage::changAppTheme()
{
    // The current theme is read once, and everything below is drawn from that copy.
    const ThemeColors c = DDataManager::getInstance()->getThemeColors();
    styleNotice(c);

    // Kept in m_scrollBarStyle until onScrollSheetSet applies it to widget_4 after
    // kScrollSheetDelayMs.
    m_scrollBarStyle = vuq::withRgbaForAlpha(QString::fromLatin1(kScrollBarTemplate).arg(c.HomeScrollBarBgColor));
    // The rows are applied in the table's order.
    for (const MacroStyleRow &row : macroStyleRows())
        applyRow(row, *ui, c);
    // Buttons drawn as pictures take the dark strokes where the theme's grounds are light.
    vuq::usePicturesForGround(this, c.MacroLeftBgColor);

    // The rows take the theme's colours as they are made.
    clearMacroListRows();
    // The list rows are removed and made again, because they take their colours only when they are
    // created.
    loadMacroList();

    applyFonts();
    QTimer::singleShot(kScrollSheetDelayMs, this, &DMacroPage::onScrollSheetSet);
}

void DMacroPage::styleNotice(const ThemeColors &c)
{
    vuq::themeNotice(*m_notice, c);
    // The toast uses the theme's font at kNoticePixelSize pixels, the same size the constructor
    // set.
    QFont noticeFont(c.TextFont);
    noticeFont.setPixelSize(kNoticePixelSize);
    m_notice->setTextFont(noticeFont);
}

void DMacroPage::applyFonts()
{
    DDataManager *store = DDataManager::getInstance();
    // Panel titles use font 0 at 12 pt.
    QFont titleFont = store->getFont(0);
    titleFont.setPointSize(12);
    for (QWidget *label : { static_cast<QWidget *>(ui->label_MacroGroup), static_cast<QWidget *>(ui->label_10),
             static_cast<QWidget *>(ui->label_12), static_cast<QWidget *>(ui->label_InsertMacro),
             static_cast<QWidget *>(ui->label_Property) })
        label->setFont(titleFont);
    // The Insert and Modify buttons and label use font 0 at 11 pt, kept in m_font.
    m_font = store->getFont(0);
    m_font.setPointSize(11);
    ui->pushButton_InsertMacro->setFont(m_font);
    ui->pushButton_ModifyMacro->setFont(m_font);
    ui->label->setFont(m_font);
    QFont emptyFont = store->getFont(0);
    // label_14 uses font 0 at 18 pt.
    emptyFont.setPointSize(18);
    ui->label_14->setFont(emptyFont);
    // The small field labels use font 1 at 10 pt.
    QFont smallFont = store->getFont(1);
    smallFont.setPointSize(10);
    for (QWidget *label :
        { ui->label_5, ui->label_6, ui->label_7, ui->label_2, ui->label_4, ui->label_3, ui->label_13 })
        label->setFont(smallFont);
}

void DMacroPage::onScrollSheetSet()
{
    // Runs from the timer that changAppTheme starts, once the rows it rebuilt are in place.
    ui->widget_4->setStyleSheet(vuq::withRgbaForAlpha(m_scrollBarStyle));
}
