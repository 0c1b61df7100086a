// The on-screen keyboard: a key picker for the remap and combination pages, and the source of the key names.
#pragma once

#include <QFont>
#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class SoftKeyboardButCustom;
class Ui_DSoftKeyboardPage;

// A full-size US keyboard of 103 keys built from the built-in softKeyInfoNormalUS.config. Every click emits
// the key; while the combination page is chosen and its key field has the focus, clicked keys stay lit until
// the combination page asks for a reset, and at most two modifiers are lit.
class DSoftKeyboardPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int PageWidth = 700;
    static constexpr int PageHeight = 150;

    explicit DSoftKeyboardPage(QWidget *parent = nullptr);
    ~DSoftKeyboardPage() override;

    // Builds the keys and the key-name map once, then emits sigSoftKeyboardAlreadyLoad.
    void loadKeyboardInfo();
    QMap<int, QString> getKeyNameMap() const;
    void setHidName(QString hidName);
    // 0 remap chosen, 1 key combination chosen, 2 any other function.
    void setOperateMode(int mode);
    void setKeyFocusStatus(bool focus);
    // Ends the whole selection.
    void resetKeyStatus();
    // Returns a refused key to normal unless it is part of the selection.
    void resetKeyStatusToDefault(int keyDec);
    void changAppTheme();

    // The key button of a usage; null when the keyboard has none.
    SoftKeyboardButCustom *keyButton(int keyDec) const { return m_keyButtons.value(keyDec); }
    int keyButtonCount() const { return m_keyButtons.size(); }

signals:
    void sigSoftKeyboardClicked(int keyDec, QString keyCharacter);
    void sigSoftKeyboardAlreadyLoad();

public slots:
    void onKeyButtonClicked();

private:
    bool selectionActive() const;

    Ui_DSoftKeyboardPage *ui;
    QFont m_iconFont;
    int m_operateMode = -1;
    bool m_keyFocusStatus = false;
    QMap<int, QString> m_keyCodeNameMap;
    QList<SoftKeyboardButCustom *> m_selectedKeys;
    int m_modifierCount = 0;
    QString m_hidName;
    QMap<int, SoftKeyboardButCustom *> m_keyButtons;
    QString m_selectedColour;
    QString m_textColour;
    QString m_buttonColour;
};
