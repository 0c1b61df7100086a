// Notices for a window that may not be on screen yet, shown one after another once it is.
#include "ui/widgets/heldnotices.h"

#include "data/themecolors.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/themetemplate.h"

#include <QEvent>
#include <QFontMetrics>
#include <QWidget>
#include <QWindow>

namespace {
// The toast's box lets a little of the window show through, as the pages' toasts do.
constexpr int kBoxAlpha = 200;
constexpr int kOpaque = 255;
// A text wider than the window is cut at its end: the box (the text and 36 px) keeps this much room on each side.
constexpr int kWindowRoom = 100;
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
            showNext();
        },
        Qt::QueuedConnection);
    // The native window may come later (at the first show); the widget says when it does.
    m_window->installEventFilter(this);
    watchWindowHandle();
}

void HeldNotices::post(const QString &text)
{
    m_waiting.append(text);
    showNext();
}

void HeldNotices::setTheme(const ThemeColors &theme)
{
    const QColor box = vuq::themeColor(theme.AllBgColor, kBoxAlpha);
    m_toast->setBoxColor(box);
    const QString boxEntry
        = QStringLiteral("%1,%2,%3,%4").arg(box.red()).arg(box.green()).arg(box.blue()).arg(box.alpha());
    m_toast->setTextColor(vuq::themeColor(
        vuq::readableTextEntry(boxEntry, theme.MainWidgetBgColor, theme.TextCheckedColor, vuq::kBodyTextContrast),
        kOpaque));
    QFont font(theme.TextFont);
    font.setPixelSize(kNoticePixelSize);
    m_toast->setTextFont(font);
}

bool HeldNotices::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange))
        watchWindowHandle();
    else if (watched == m_watched && event->type() == QEvent::Expose)
        // The window is drawn first; the toast follows from the event loop.
        QMetaObject::invokeMethod(this, &HeldNotices::showNext, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void HeldNotices::watchWindowHandle()
{
    QWindow *handle = m_window->windowHandle();
    if (!handle || handle == m_watched)
        return;
    if (m_watched)
        m_watched->removeEventFilter(this);
    m_watched = handle;
    handle->installEventFilter(this);
}

bool HeldNotices::windowExposed() const
{
    return m_watched && m_watched->isExposed() && m_window->isVisible();
}

void HeldNotices::showNext()
{
    if (m_running || m_waiting.isEmpty() || !windowExposed())
        return;
    m_running = true;
    // One line, as every toast; the end of a text too long for the window gives way, never its sides.
    const QString text = m_waiting.takeFirst();
    m_toast->showNotice(m_toast->fontMetrics().elidedText(text, Qt::ElideRight, m_window->width() - kWindowRoom));
}
