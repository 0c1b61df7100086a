// Notices for a window that may not be on screen yet: each waits until the window is exposed and no modal window
// covers it, and then has a toast's whole run to itself, one after another, for as long as its text takes to read.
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

    // Shows the text now when the window is on screen, no modal window covers it and no other notice is running;
    // else it waits its turn.
    void post(const QString &text);
    // The theme's toast colours (the same for every toast of the program) and the theme's font.
    void setTheme(const ThemeColors &theme);

    // How long a notice of this text stays fully opaque: a moment to see it and a reading pace per character.
    // Its fade comes after this time.
    static int readingTime(const QString &text);

    CbNotice *toast() const { return m_toast; }
    // The notices still waiting, the one on screen left out.
    QStringList waiting() const { return m_waiting; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchWindowHandle();
    bool windowExposed() const;
    bool modalWindowCovers() const;
    void onModalChanged();
    void showNext();

    QWidget *m_window;
    CbNotice *m_toast;
    QPointer<QWindow> m_watched;
    QStringList m_waiting;
    // The notice on screen, whole, while m_running.
    QString m_current;
    bool m_running = false;
};
