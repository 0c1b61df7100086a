// One line of text that a timer moves across the widget: back and forth or round the edge.
#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class QLabel;
class QTimer;
class QWindow;

namespace vuq {

// Where the moving text stands: its left edge and, when bouncing, its direction.
struct TextMovePos
{
    int x = 0;
    bool movingRight = true;
};

// One tick of the movement for a move style (see TextMoveWidget::MoveStyle).
// An unknown style leaves the position as it is.
TextMovePos nextTextMovePos(int moveStyle, TextMovePos pos, int textWidth, int widgetWidth, int step);

} // namespace vuq

class TextMoveWidget : public QWidget
{
    Q_OBJECT
public:
    // A fixed underlying type: callers may pass any number, which simply stops the text.
    enum MoveStyle : int {
        MoveBounce = 0,
        MoveLeftToRight = 1,
        MoveRightToLeft = 2,
    };
    Q_ENUM(MoveStyle)

    explicit TextMoveWidget(QWidget *parent = nullptr);
    ~TextMoveWidget() override;

public Q_SLOTS:
    void setText(QString text);
    void setTextFont(QString textFont, int textFontSize);
    void setStep(int step);
    void setInterval(int interval);
    void setMouseHoverStop(bool mouseHoverStop);
    void setForeground(QColor foreground);
    void setBackground(QColor background);
    void setMoveStyle(MoveStyle moveStyle);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    // The text moves only while it can be seen: a hidden widget, or one whose window is unmapped, minimised or
    // otherwise not exposed on the screen, costs no timer.
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void updatePos();

private:
    void showHoverLook(bool on);
    void watchWindow();
    void followExposure(bool exposed);

    QString m_text;
    int m_textWidth; // of m_text in the widget's font, measured once per text or font; -1 until then
    int m_step;
    int m_interval;
    bool m_mouseHoverStop;
    QColor m_foreground;
    QColor m_background;
    MoveStyle m_moveStyle;
    bool m_hovering;
    vuq::TextMovePos m_pos;
    int m_y;
    QLabel *m_label;
    QTimer *m_timer;
    QPointer<QWindow> m_window; // the window the widget is shown in, whose exposure it follows
};
