// A toast: a line (or, where its owner allows, a few) in a rounded box, opaque for a while, then fading out by itself.
#pragma once

#include "ui/widgets/cbnoticeinterface.h"

#include <QColor>
#include <QWidget>

// The text size of the pages' toasts.
constexpr int kNoticePixelSize = 14;
// A toast's text up to this length is read within the usual show time; a longer one stays for its reading time.
constexpr int kLongToastCharacters = 40;

class QGraphicsOpacityEffect;
class QTextLayout;
class QPropertyAnimation;

class CbNotice : public QWidget, public CbNoticeInterface
{
    Q_OBJECT
public:
    explicit CbNotice(QWidget *parent = nullptr);
    ~CbNotice() override;

    void showNotice() override;
    void showNotice(QString text) override;
    void showNotice(QString text, QPoint pos) override;

    void setBoxColor(const QColor &color);
    void setTextColor(QColor color);
    void setTextFont(QFont font);
    void setTextPixelSize(int pixelSize);
    // How long the toast stays fully opaque from the next showing on; the fade follows it. A text longer than
    // kLongToastCharacters stays at least its reading time.
    void setShowTime(int ms);
    int showTime() const { return m_showTime; }
    int fadeTime() const { return m_fadeTime; }
    // Lets a text wider than this many pixels take more lines, each at most that wide, in a box that grows to hold
    // them all; 0 (the default) keeps every text on one line.
    void setWrapWidth(int pixels);
    // Shows the text over `owner` (the window or page it speaks for): its lines as wide as the owner leaves room
    // for, centred at `preferred`, or as near to it as keeps the owner's controls clear.
    void showIn(const QWidget &owner, const QString &text, QPoint preferred);
    // Hides the toast and ends its run at once, without sigFinished.
    void withdraw();
    // The text shown last.
    QString text() const { return m_text; }
    // The size of the box that shows this text in the current font.
    QSize sizeFor(const QString &text) const;
    // Where a notice is centred when no place is given: in the parent, as the owner set it.
    QPoint anchorPoint() const;

    // How long a text stays fully opaque to be read: a moment to see it and a reading pace per character.
    static int readingTime(const QString &text);

Q_SIGNALS:
    void sigFinished();
    // A press on the toast hid it; its run goes on unseen.
    void dismissed();

public Q_SLOTS:
    void onHideAnimotionFinish();
    void onActiveHideAnimation();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void fitToText();
    void startRun();
    // The text laid out in lines at most m_wrapWidth wide, in the interface's direction; its height.
    qreal layOut(QTextLayout &layout) const;

    int m_height;
    int m_wrapWidth = 0;
    int m_showTime;
    int m_fadeTime;
    QColor m_textColor;
    QColor m_boxColor;
    QPoint m_anchor;
    QString m_text;
    QPropertyAnimation *m_animation;
    QGraphicsOpacityEffect *m_effect;
};
