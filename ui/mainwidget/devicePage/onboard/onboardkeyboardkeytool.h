// The hover tip of an onboard key: the key's assignment in one line.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

class QLabel;

class onboardKeyboardKeyTool : public QWidget
{
    Q_OBJECT
public:
    static constexpr int LabelWidth = 200;
    static constexpr int LabelHeight = 60;
    // Texts this wide or wider are shown elided.
    static constexpr int TextWidth = 140;

    explicit onboardKeyboardKeyTool(QWidget *parent = nullptr);

    void setTextStyle(QString styleSheet);
    // The keys that cannot be remapped (Fn; Esc of the model with fixed keys) say so, whole, on two lines where
    // needed; any other text is shown, elided at the right when it is TextWidth pixels or wider.
    void setKeyText(QString model, int keyDec, QString text);
    QString text() const;

    static QString elideText(const QFont &font, const QString &text, int width);

private:
    QLabel *m_label;
};
