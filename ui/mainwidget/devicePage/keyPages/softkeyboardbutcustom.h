// One key of an on-screen keyboard: the key picker's (type 0) and the onboard editor's (type 1).
#pragma once

#include <QString>
#include <QToolButton>

// A key shows a normal or a selected look, and the selected look while the mouse is over it. A look is a text
// fragment followed by a background fragment of the button's type, set together as its style sheet.
class SoftKeyboardButCustom : public QToolButton
{
    Q_OBJECT
public:
    enum ButtonType { SoftKeyboardButton = 0, OnboardButton = 1 };

    // Windows logo and page-of-text glyphs of the icon font, shown for the left Windows and the menu key.
    static constexpr ushort WindowsGlyph = 0xF17A;
    static constexpr ushort MenuGlyph = 0xF15C;

    explicit SoftKeyboardButCustom(int buttonType, QWidget *parent = nullptr);

    void setButtonSize(int width, int height);
    // Keeps the caption as given and shows the key's own text (glyphs, "Alt", "7&", translated names).
    void setKeyInfo(int keyDec, QString keyCharacter);
    // Shows another text on the key (an assignment written onto an onboard key).
    void setShowText(QString text);
    // 0 normal, 1 selected; other values change nothing.
    void setButtonStatus(int state);
    // Whether the mouse leaving returns the key to its normal look.
    void setLeaveResetStatus(bool reset);
    // Three "r,g,b" texts; keeps the key's current state in the new colours.
    void changAppTheme(QString textColour, QString selectedColour, QString backgroundColour);
    // 1 makes the key an inverted L (an Enter key): full width above the split point's y, only the part right of
    // its x below it; 0 a rectangle.
    void setSplitShape(int shape);
    void setSplitPoint(int x, int y);

    int getKeyDec() const { return m_keyDec; }
    QString getKeyCharacter() const { return m_keyCharacter; }
    QString getShowText() const { return m_showText; }
    bool isSelected() const;
    // Whether the key shows a glyph of the icon font rather than a text (the Windows and the menu key).
    static bool showsGlyph(int keyDec);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void sigButtonMouseRightKeyClicked(int keyDec, QString keyCharacter);
    void sigCustomButMouseEnter();
    void sigCustomButMouseLeave();

protected:
    bool event(QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showLook(bool selected);
    // Shows the caption whole when it fits the key, else shortened with "…" and whole in the tool tip.
    void showCaption(const QString &caption);
    void fitCaption();

    int m_buttonType;
    int m_width = 0;
    int m_height = 0;
    bool m_selected0 = false;
    int m_keyDec = 0;
    QString m_keyCharacter;
    QString m_showText;
    bool m_leaveReset = true;
    bool m_selected1 = false;
    QString m_selectedText0;
    QString m_selectedText1;
    QString m_normalText0;
    QString m_normalText1;
    QString m_background0;
    QString m_background1;
    QPoint m_splitPoint;
    QString m_caption; // as shown when it fits; "&" stands for itself
    bool m_fitting = false;
    int m_splitShape = 0;
    void applySplitMask();
};
