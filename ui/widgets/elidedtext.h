// The text of a label or button shown whole when it fits, else shortened with "…" and whole in the tool tip.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Follows the widget's size, font and style; a text that its owner sets later (a translation, for example)
// becomes the new whole text. The widget owns it.
class ElidedText : public QObject
{
    Q_OBJECT
public:
    // Starts following a QLabel or a QAbstractButton (anything else is left alone), with its text as the
    // whole text; a second call for the same widget returns the first one's.
    static ElidedText *attach(QWidget *widget);
    // Follows every radio button and check box below page: the choices of a page of fixed width, whose texts
    // get longer in some languages.
    static void attachToChoices(QWidget *page);
    // The whole text of a followed widget.
    QString wholeText() const { return m_text; }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ElidedText(QWidget *widget);
    // The width the widget leaves its text.
    int room() const;
    QString widgetText() const;
    void setWidgetText(const QString &text);
    void fit();

    QWidget *m_widget;
    QString m_text;
    QString m_shown;
    QString m_toolTip; // the widget's own tool tip, shown while the text is whole
    bool m_fitting = false;
};
