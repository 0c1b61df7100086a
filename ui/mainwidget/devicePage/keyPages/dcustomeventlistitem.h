// One line of the custom-key list: a key's caption and what its assignment does.
#pragma once

#include "data/customkeyinfo.h"

#include <QMap>
#include <QString>
#include <QWidget>

class QFont;
class QLabel;
class QMouseEvent;
class Ui_DCustomEventListItem;

class DCustomEventListItem : public QWidget
{
    Q_OBJECT
public:
    // The widths the caption and the description are cut to; the caption's grows to the keyboard's widest key
    // name (keyTextWidth).
    static constexpr int kKeyTextWidth = 54;
    static constexpr int kDescriptionWidth = 130;

    explicit DCustomEventListItem(QWidget *parent = nullptr);
    ~DCustomEventListItem() override;

    void setProfileName(const QString &name);
    // Keeps a copy of the record and the map and shows them; the line does not follow later changes.
    void setCustomEventInfo(const QMap<int, QString> &keyNames, const CustomKeyInfo &info);

    // The room of the key's caption: kKeyTextWidth, or the width of the widest of the key names in font.
    static int keyTextWidth(const QFont &font, const QMap<int, QString> &keyNames);

    int keyDec() const { return m_keyDec; }
    QString keyCharacter() const { return m_keyCharacter; }

    // What an assignment does, in a few words; profileName is the target of a profile switch.
    static QString describe(const CustomKeyInfo &info, const QMap<int, QString> &keyNames, const QString &profileName);

signals:
    void sigCustomEventItemMouseClicked(int keyDec, QString keyCharacter);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    // Shows text in label cut to width pixels of the label's font; a cut text gets the whole one as tooltip.
    void showElided(QLabel *label, const QString &text, int width);
    void changAppTheme();

    Ui_DCustomEventListItem *ui;
    CustomKeyInfo m_customKeyInfo;
    int m_keyDec = -1;
    QString m_keyCharacter;
    QString m_profileName;
    QMap<int, QString> m_codeNameMap;
    bool m_isElided = false;
};
