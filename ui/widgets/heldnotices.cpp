// Notices for a window that may not be on screen yet, shown one after another once it is.
#include "ui/widgets/heldnotices.h"

#include "base/logging.h"
#include "data/logcollectclass.h"
#include "data/themecolors.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/lefttorightrun.h"
#include "ui/widgets/noticetheme.h"

#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QWidget>
#include <QWindow>

HeldNotices::HeldNotices(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_toast(new CbNotice(window))
{
    m_toast->setObjectName(QStringLiteral("heldNotice"));
    m_toast->setTextPixelSize(kNoticePixelSize);
    // The toast hides itself after it signals: the next notice comes from the event loop, after that. The run is
    // over at once, so that a notice posted meanwhile waits its own turn rather than joining the one gone.
    connect(m_toast, &CbNotice::sigFinished, this, [this] {
        m_running = false;
        QMetaObject::invokeMethod(this, &HeldNotices::showNext, Qt::QueuedConnection);
    });
    connect(m_toast, &CbNotice::dismissed, this, &HeldNotices::onDismissed);
    // The native window may come later (at the first show), and a modal window may open over it at any time: the
    // application's events tell both.
    qApp->installEventFilter(this);
    watchWindowHandle();
}

void HeldNotices::post(const QString &text)
{
    if (m_running && !m_current.countsTheRest && m_current.text == text) {
        // The notice on screen reads again from its start, with its new count.
        ++m_current.count;
        m_toast->withdraw();
        m_running = false;
        m_waiting.prepend(m_current);
        showNext();
        return;
    }
    for (Notice &waiting : m_waiting) {
        if (waiting.text == text) {
            ++waiting.count;
            return;
        }
    }
    if (m_waiting.size() < kMostWaiting && m_notShown == 0) {
        m_waiting.append(Notice { text });
        showNext();
        return;
    }
    // The notice that counts it names the log, which has it whole.
    qCWarning(lcUi).noquote() << "notice not shown on its own:" << text;
    if (m_notShown == 0)
        m_firstNotShown = text;
    else if (text != m_firstNotShown)
        m_notShownOneText = false;
    ++m_notShown;
    if (LogCollectClass::state() != LogCollectClass::State::Writing)
        ++m_notLogged;
}

HeldNotices::Notice HeldNotices::notShownNotice() const
{
    if (m_notShownOneText)
        return Notice { m_firstNotShown, m_notShown };
    return Notice { m_firstNotShown, m_notShown, true, m_notLogged };
}

QStringList HeldNotices::waiting() const
{
    QStringList texts;
    for (const Notice &notice : m_waiting)
        texts << shownText(notice);
    if (m_notShown > 0)
        texts << shownText(notShownNotice());
    return texts;
}

QString HeldNotices::shownText(const Notice &notice) const
{
    // The texts name files and devices: they are filled in at one pass, so that a "%1" of theirs stays as it is.
    if (notice.countsTheRest) {
        // The log the lines go to is named after the day it was opened; a log that is full or was never opened
        // holds nothing that came after.
        const QString count = QLocale().toString(notice.count);
        const QString log = LogCollectClass::openedFilePath();
        if (log.isEmpty())
            return tr("Notices not shown: %1. The daily log could not be opened, so they are not kept").arg(count);
        QString sentence;
        if (notice.notLogged == 0)
            sentence = tr("Notices not shown: %1. They are in the daily log %2");
        else if (LogCollectClass::state() == LogCollectClass::State::Full)
            sentence = tr("Notices not shown: %1. The daily log %2 is full and does not hold them all");
        else
            sentence = tr("Notices not shown: %1. The daily log %2 could not be written and does not hold them all");
        // The path keeps its left-to-right order in a right-to-left sentence, its leading "/" included.
        return sentence.arg(count, vuq::leftToRightRun(log, sentence));
    }
    if (notice.count > 1)
        return tr("%1 (×%2)").arg(notice.text, QLocale().toString(notice.count));
    return notice.text;
}

void HeldNotices::setTheme(const ThemeColors &theme)
{
    vuq::themeNotice(*m_toast, theme);
    QFont font(theme.TextFont);
    font.setPixelSize(kNoticePixelSize);
    m_toast->setTextFont(font);
}

int HeldNotices::readingTime(const QString &text)
{
    return CbNotice::readingTime(text);
}

// The notice was clicked away: the next one takes its place at once, once the click has reached what lies beneath.
void HeldNotices::onDismissed()
{
    if (!m_running)
        return;
    m_toast->withdraw();
    m_running = false;
    QMetaObject::invokeMethod(this, &HeldNotices::showNext, Qt::QueuedConnection);
}

bool HeldNotices::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::WinIdChange && type != QEvent::Expose)
        return false;
    if (watched == m_window && type != QEvent::Expose) {
        watchWindowHandle();
    } else if (watched == m_watched && type == QEvent::Expose) {
        // The window is drawn first; the toast follows from the event loop.
        QMetaObject::invokeMethod(this, &HeldNotices::showNext, Qt::QueuedConnection);
    } else if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType()) {
        // The application's list of modal windows changes around these events: it is read from the event loop.
        const auto *widget = static_cast<QWidget *>(watched);
        if (widget != m_window && widget->isWindow() && widget->isModal())
            QMetaObject::invokeMethod(this, &HeldNotices::onModalChanged, Qt::QueuedConnection);
    }
    return false;
}

void HeldNotices::watchWindowHandle()
{
    QWindow *handle = m_window->windowHandle();
    if (!handle || handle == m_watched)
        return;
    m_watched = handle;
}

bool HeldNotices::windowExposed() const
{
    return m_watched && m_watched->isExposed() && m_window->isVisible();
}

bool HeldNotices::modalWindowCovers() const
{
    const QWidget *modal = QApplication::activeModalWidget();
    return modal && modal != m_window->window();
}

// A notice that a modal window interrupts is taken back and read whole once the window is free again.
void HeldNotices::onModalChanged()
{
    if (!modalWindowCovers()) {
        showNext();
        return;
    }
    if (!m_running)
        return;
    m_toast->withdraw();
    if (m_current.countsTheRest) {
        // Those counted came before any counted since.
        m_firstNotShown = m_current.text;
        m_notShown += m_current.count;
        m_notShownOneText = false;
        m_notLogged += m_current.notLogged;
    } else {
        m_waiting.prepend(m_current);
    }
    m_running = false;
}

void HeldNotices::showNext()
{
    if (m_running || (m_waiting.isEmpty() && m_notShown == 0) || !windowExposed() || modalWindowCovers())
        return;
    m_running = true;
    if (!m_waiting.isEmpty()) {
        m_current = m_waiting.takeFirst();
    } else {
        m_current = notShownNotice();
        m_notShown = 0;
        m_firstNotShown.clear();
        m_notShownOneText = true;
        m_notLogged = 0;
    }
    // A text too long for one line takes more, each as wide as the window leaves room for: every notice is read
    // whole, its count too. It covers none of the window's controls where it can: the user may want to use one
    // while it reads.
    const QString shown = shownText(m_current);
    m_toast->setShowTime(readingTime(shown));
    m_toast->showIn(*m_window, shown, m_toast->anchorPoint());
}
