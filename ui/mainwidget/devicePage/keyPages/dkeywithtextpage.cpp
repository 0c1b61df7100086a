// The text page: the selected key types a text of at most 5000 characters.
#include "ui/mainwidget/devicePage/keyPages/dkeywithtextpage.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "data/recordtext.h"
#include "hid/keyassignment.h"
#include "ui_dkeywithtextpage.h"

#include <QEvent>
#include <QScrollBar>
#include <QTextCursor>

namespace {

const char ScrollBarStyle[] = "QScrollBar:vertical{width: 4px; background: transparent; margin: 3px 0px 3px 0px;}"
                              "QScrollBar::handle:vertical{background: rgba(0, 0, 0, 51); min-height: 20px;"
                              " border-radius: 1px;}"
                              "QScrollBar::handle:vertical:hover{background: rgba(0, 0, 0, 77);}"
                              "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"
                              "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{"
                              " background: rgb(35, 35, 35); border-radius: 4px;}";

int utf8Length(const QString &text, int from, int length)
{
    return text.midRef(from, length).toUtf8().size();
}

// Code units of the character that ends just before position (2 for a surrogate pair).
int unitsBefore(const QString &text, int position)
{
    if (position >= 2 && text.at(position - 1).isLowSurrogate() && text.at(position - 2).isHighSurrogate())
        return 2;
    return 1;
}

// The text within both limits: the code units just before the cursor go first (what was typed or pasted
// last), then, when the cursor stands too near the start, the end of the text. Returns the new cursor.
int capText(QString &text, int cursor, int maxUnits, int maxBytes)
{
    int start = cursor;
    int tail = text.size();
    int bytes = text.toUtf8().size();
    auto over = [&] { return start + (tail - cursor) > maxUnits || bytes > maxBytes; };
    while (over() && start > 0) {
        const int units = unitsBefore(text, start);
        bytes -= utf8Length(text, start - units, units);
        start -= units;
    }
    while (over() && tail > cursor) {
        const int units = unitsBefore(text, tail);
        bytes -= utf8Length(text, tail - units, units);
        tail -= units;
    }
    text = text.left(start) + text.mid(cursor, tail - cursor);
    return start;
}

} // namespace

DKeyWithTextPage::DKeyWithTextPage(QWidget *parent)
    : KeyAssignmentPage(parent)
    , ui(new Ui_DKeyWithTextPage)
{
    ui->setupUi(this);
    // Loaded texts are shown as they are, never read as markup.
    ui->textEdit_keyText->setAcceptRichText(false);
    ui->textEdit_keyText->verticalScrollBar()->setStyleSheet(QString::fromLatin1(ScrollBarStyle));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    ui->textEdit_keyText->installEventFilter(this);
    setButtonRow(ui->frame, ui->pushButton_OK, ui->pushButton_Cancel);
    changAppTheme();
}

DKeyWithTextPage::~DKeyWithTextPage()
{
    delete ui;
}

void DKeyWithTextPage::loadCustomKeyInfo()
{
    ui->textEdit_keyText->clear();
    ui->textEdit_keyText->setFocus();
    CustomKeyInfo info;
    if (readAssignment(vuq::KindText, info))
        ui->textEdit_keyText->setPlainText(vuq::fieldString(info.Value));
}

void DKeyWithTextPage::clearText()
{
    m_lastSavedText.clear();
}

void DKeyWithTextPage::on_textEdit_keyText_textChanged()
{
    QString text = ui->textEdit_keyText->toPlainText();
    m_currentText = text;
    if (text.size() <= MaxTextLength && text.toUtf8().size() <= MaxTextBytes)
        return;
    const int cursor = capText(text, ui->textEdit_keyText->textCursor().position(), MaxTextLength, MaxTextBytes);
    // Setting the text runs this handler again, which takes the shortened text.
    ui->textEdit_keyText->setPlainText(text);
    QTextCursor moved = ui->textEdit_keyText->textCursor();
    moved.setPosition(cursor);
    ui->textEdit_keyText->setTextCursor(moved);
}

void DKeyWithTextPage::save()
{
    if (m_currentText.isEmpty())
        return;
    // The same text may be given to several keys; each OK stores it for its own key.
    storeAssignment(vuq::KindText, "1", "1", m_currentText.toUtf8());
    m_lastSavedText = m_currentText;
}

bool DKeyWithTextPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->textEdit_keyText) {
        if (event->type() == QEvent::FocusIn)
            qCDebug(lcUi) << "------------------------------ KeyWithText [FocusIn] --------------------------";
        else if (event->type() == QEvent::FocusOut)
            qCDebug(lcUi) << "------------------------------ KeyWithText [FocusOut] --------------------------";
    }
    return KeyAssignmentPage::eventFilter(watched, event);
}

void DKeyWithTextPage::updataAllUI()
{
    ui->retranslateUi(this);
}

void DKeyWithTextPage::applyPageTheme(const ThemeColors &theme)
{
    setStyleSheet(fieldPageStyle(theme, QStringLiteral("QTextEdit")));
}
