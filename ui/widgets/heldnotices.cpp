// Notices for a window that may not be on screen yet, shown one after another once it is.
#include "ui/widgets/heldnotices.h"

#include "data/themecolors.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/noticetheme.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QWidget>
#include <QWindow>

namespace {
// A text wider than the window is cut at its end: the box (the text and 36 px) keeps this much room on each side.
constexpr int kWindowRoom = 100;
// A notice stays fully opaque for a moment to see it plus the pace of subtitles, about 17 characters a second; its
// fade is not counted in this time.
constexpr int kReadingStartMs = 1000;
constexpr int kReadingMsPerCharacter = 60;
} // namespace

HeldNotices::HeldNotices(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_toast(new CbNotice(window))
{
    m_toast->setObjectName(QStringLiteral("heldNotice"));
    m_toast->setTextPixelSize(kNoticePixelSize);
    // The toast hides itself after it signals: the next notice comes from the event loop, after that.
    connect(
        m_toast, &CbNotice::sigFinished, this,
        [this] {
            m_running = false;
            m_current.clear();
            showNext();
        },
        Qt::QueuedConnection);
    // The native window may come later (at the first show), and a modal window may open over it at any time: the
    // application's events tell both.
    qApp->installEventFilter(this);
    watchWindowHandle();
}

void HeldNotices::post(const QString &text)
{
    m_waiting.append(text);
    showNext();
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
    return kReadingStartMs + kReadingMsPerCharacter * int(text.size());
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
    m_waiting.prepend(m_current);
    m_current.clear();
    m_running = false;
}

void HeldNotices::showNext()
{
    if (m_running || m_waiting.isEmpty() || !windowExposed() || modalWindowCovers())
        return;
    m_running = true;
    m_current = m_waiting.takeFirst();
    // One line, as every toast; the end of a text too long for the window gives way, never its sides.
    const QString shown
        = m_toast->fontMetrics().elidedText(m_current, Qt::ElideRight, m_window->width() - kWindowRoom);
    m_toast->setShowTime(readingTime(shown));
    m_toast->showNotice(shown);
}
