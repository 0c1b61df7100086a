// Notices for a window that may not be on screen yet: each waits until the window is exposed and no modal window
// covers it, and then has a toast's whole run to itself, one after another, for as long as its text takes to read.
// Notices of the same text are one notice with a count; past kMostWaiting waiting, one last notice counts the rest
// and names the daily log that holds them (or says that it does not: it could not be opened, is full or could not be
// written). The rest being one notice, it is shown itself.
// A click on the notice brings the next at once.
#pragma once

#include <QList>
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

    // At most this many different notices wait their turn; the ones after them are counted in one notice.
    static constexpr int kMostWaiting = 3;

    // Shows the text now when the window is on screen, no modal window covers it and no other notice is running;
    // else it waits its turn. A text that is on screen or waiting already adds to that notice's count instead.
    void post(const QString &text);
    // The theme's toast colours (the same for every toast of the program) and the theme's font.
    void setTheme(const ThemeColors &theme);

    // How long a notice of this text stays fully opaque: a moment to see it and a reading pace per character.
    // Its fade comes after this time.
    static int readingTime(const QString &text);

    CbNotice *toast() const { return m_toast; }
    // The notices still waiting as they will read, the one on screen left out.
    QStringList waiting() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A notice and how many times it was posted. The notice that counts the rest shows no text of its own; it keeps
    // the first it counts and how many of those it counts the daily log did not take.
    struct Notice
    {
        QString text;
        int count = 1;
        bool countsTheRest = false;
        int notLogged = 0;
    };

    QString shownText(const Notice &notice) const;
    // The notices past kMostWaiting as one: the notice that counts them, or their own when they are of one text.
    Notice notShownNotice() const;
    void onDismissed();
    void watchWindowHandle();
    bool windowExposed() const;
    bool modalWindowCovers() const;
    void onModalChanged();
    void showNext();

    QWidget *m_window;
    CbNotice *m_toast;
    QPointer<QWindow> m_watched;
    QList<Notice> m_waiting;
    // The notices past kMostWaiting, not yet in the notice that counts them: how many, the first of them, whether
    // they are all of its text, and how many the daily log did not take.
    int m_notShown = 0;
    QString m_firstNotShown;
    bool m_notShownOneText = true;
    int m_notLogged = 0;
    // The notice on screen, whole, while m_running.
    Notice m_current;
    bool m_running = false;
};
