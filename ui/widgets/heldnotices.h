// Notices for a window that may not be on screen yet: each waits until the window is exposed and then has a
// toast's whole run to itself, one after another.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class CbNotice;
class QWindow;
struct ThemeColors;

class HeldNotices : public QObject
{
    Q_OBJECT
public:
    // The toast is a child of `window`, centred two thirds of the way down it.
    explicit HeldNotices(QWidget *window);

    // Shows the text now when the window is on screen and no other notice is running; else it waits its turn.
    void post(const QString &text);
    // The theme's toast: its ground colour half-transparent, its checked text colour (made lighter or darker
    // where it would not read on that ground) and its font.
    void setTheme(const ThemeColors &theme);

    CbNotice *toast() const { return m_toast; }
    // The notices still waiting, the one on screen left out.
    QStringList waiting() const { return m_waiting; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchWindowHandle();
    bool windowExposed() const;
    void showNext();

    QWidget *m_window;
    CbNotice *m_toast;
    QPointer<QWindow> m_watched;
    QStringList m_waiting;
    bool m_running = false;
};
