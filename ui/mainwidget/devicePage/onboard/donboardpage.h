// The onboard editor's clickable keyboard: one key button per key of the model's onboard layout, in the order the
// keyboard's onboard key table takes them.
#pragma once

#include <QFont>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

class ArrowWidget;
class SoftKeyboardButCustom;
class Ui_DOnboardPage;

class DOnboardPage : public QWidget
{
    Q_OBJECT
public:
    explicit DOnboardPage(QWidget *parent = nullptr);
    ~DOnboardPage() override;

    // Sizes the page for the model and builds its keys.
    void initKeyboardLayout(QString model);
    // Reads the model's onboard layout (always the built-in one) and builds the key buttons.
    void loadKeyboardInfo(QString model);
    // 0: every key shows its caption again; 1: every key shows nothing; anything else: nothing.
    void resetKeyText(int mode);
    void clearSelectedKey();
    void changAppTheme();

    QMap<int, SoftKeyboardButCustom *> getKeyButtonMap() const { return m_keyMap; }
    // Every button in file order, placeholders included.
    QList<SoftKeyboardButCustom *> getKeyButtonList() const { return m_keyList; }
    // The bubble shown over the hovered key; null when none.
    ArrowWidget *hoverBubble() const;

signals:
    void sigOnboardLayoutUIAlreadyLoad();
    void sigKeyboardClicked(int keyDec, QString keyCharacter);
    void sigKeyboardMouseRightKeyClicked(int keyDec, QString keyCharacter);

private slots:
    void onKeyButtonClicked();
    void onButtonMouseRightKeyClicked(int keyDec, QString keyCharacter);
    void onCustomButMouseEnter();
    void onCustomButMouseLeave();

private:
    void closeHoverBubble();

    Ui_DOnboardPage *ui;
    QString m_model;
    QFont m_pageFont;
    bool m_specialEnter = false;
    QMap<int, SoftKeyboardButCustom *> m_keyMap;
    QList<SoftKeyboardButCustom *> m_keyList;
    QPointer<SoftKeyboardButCustom> m_selectedKey;
    QPointer<ArrowWidget> m_hoverBubble;
    QString m_highlightColour;
    QString m_keyTextColour;
    QString m_keyBackgroundColour;
    QString m_fontFamily;
};
