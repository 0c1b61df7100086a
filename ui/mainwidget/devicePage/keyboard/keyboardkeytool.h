// The content of a key's hover bubble: the key's caption, the kind of its assignment and one line of detail
// (the reason why a key cannot be remapped takes as many lines as it needs).
#pragma once

#include "data/customkeyinfo.h"

#include <QByteArray>
#include <QMap>
#include <QWidget>

class QLabel;
class xmlInterface;

class keyboardKeyTool : public QWidget
{
    Q_OBJECT
public:
    explicit keyboardKeyTool(QWidget *parent = nullptr);

    // The store is kept, not owned. The macro library path is kept for callers only.
    void setXmlInfo(const char *profilePath, const char *macroPath, xmlInterface *xml, int profileIndex,
        const QMap<int, QString> &keyNames);
    // Style of the key-name and detail labels; the kind label keeps its own.
    void setLabelStyle(const QString &styleSheet);
    // Reads the key's assignment from the profile and fills the labels.
    void setKeyInfo(const QString &modelName, int keyDec, const QString &keyCharacter);

    // How much taller than one line the detail is (a reason that needs more lines): the bubble grows by it.
    int extraHeight() const;

    QString keyNameText() const;
    QString kindText() const;
    QString detailText() const;
    const CustomKeyInfo &lastAssignment() const { return m_lastAssignment; }

private:
    QLabel *m_keyName = nullptr;
    QLabel *m_kind = nullptr;
    QLabel *m_detail = nullptr;
    QMap<int, QString> m_keyNames;
    QByteArray m_profilePath;
    QByteArray m_macroPath;
    xmlInterface *m_xml = nullptr;
    int m_profileIndex = 1;
    CustomKeyInfo m_lastAssignment;
};
