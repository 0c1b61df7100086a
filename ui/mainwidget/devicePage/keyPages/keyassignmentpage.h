// What every key assignment page shares: the key, files and profile it works on, reading and replacing the key's item.
#pragma once

#include "data/customkeyinfo.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>

class MainHidInterFace;
class QAbstractButton;
class QComboBox;
class QEvent;
class QRadioButton;
class WindowsHookInterface;
class xmlInterface;
struct ThemeColors;

// The device page drives every page the same way: setInterface, setKeyInfo, setXmlFilePath, then the page's
// own load. A save replaces the key's item (remove, then append), so a profile holds at most one item per key.
class KeyAssignmentPage : public QWidget
{
    Q_OBJECT
public:
    explicit KeyAssignmentPage(QWidget *parent = nullptr);

    // The device is kept only; the pages speak to the profile file alone.
    virtual void setInterface(MainHidInterFace *hidInterface, xmlInterface *xml);
    virtual void setKeyInfo(int keyDec, QString keyCharacter);
    // Both paths are 8-bit texts in the local encoding, kept whole (a cut path would name another file).
    void setXmlFilePath(const char *macroFilePath, const char *profileFilePath);
    void setProfileIndex(int index);

    int keyDec() const { return m_keyDec; }
    QString keyCharacter() const { return m_keyCharacter; }
    int profileIndex() const { return m_profileIndex; }

    // The OK and Cancel row's style, the same on every page (and on the game-mode page's buttons).
    static QString buttonRowStyle(const ThemeColors &theme, int cornerRadius = 8);
    // The current theme: the page's own parts (applyPageTheme), then the OK and Cancel row.
    void changAppTheme();
    // Reads the key's stored assignment into the page; the Default page has nothing to read.
    virtual void loadCustomKeyInfo() {}
    // The page's texts in the language in use.
    virtual void updataAllUI() = 0;

signals:
    // After the page changed the key's item, whether or not the file could be written.
    void sigShoudUpdateKeyboard(int keyDec);
    void sigClickedCancel();
    // After sigShoudUpdateKeyboard, only when the profile file now holds what the page stored.
    void sigCustomKeyInfoSaveSuccessful();
    // After sigShoudUpdateKeyboard in place of the success: the file, profile or its key list was missing
    // or could not be written.
    void sigCustomKeyInfoSaveFailed();

protected:
    // The page's OK and Cancel row: OK runs save(), Cancel runs cancel(); the row takes the theme's button style.
    void setButtonRow(QWidget *row, QAbstractButton *okButton, QAbstractButton *cancelButton);
    // OK: stores the page's choice for the key.
    virtual void save() = 0;
    // Cancel: the device page closes the panel (sigClickedCancel).
    virtual void cancel();
    // The page's own parts of the theme; the button row is styled by changAppTheme.
    virtual void applyPageTheme(const ThemeColors &theme) = 0;

    // Runs the global capture for `requester` while `field` has focus: on focus in, `announce(true)` and then the
    // hook starts; on focus out, `announce(false)` and the hook stops. `what` names the field in the log.
    void followCaptureFocus(QObject *watched, QEvent *event, QObject *field, WindowsHookInterface *hook, int requester,
        const char *what, const std::function<void(bool)> &announce);
    // Reads the key's item; true when the key has one of this kind. The record's keyCode reads "-1" when the
    // key has no item at all.
    bool readAssignment(int kind, CustomKeyInfo &info) const;
    // Reads the key's item whatever its kind; true when the key has one.
    bool readItem(CustomKeyInfo &info) const;
    // Replaces the key's item by one of this kind (remove, then append) and reports the outcome (the two
    // signals). True when stored; when the append fails, the key's earlier item is put back.
    bool storeAssignment(int kind, const QByteArray &repeatNum, const QByteArray &mode, const QByteArray &value);
    // Emits sigShoudUpdateKeyboard, then success or failure.
    void reportSaved(bool stored);

    QByteArray keyText() const { return QByteArray::number(m_keyDec); }
    QByteArray profileText() const { return QByteArray::number(m_profileIndex); }
    const char *profilePath() const { return m_profileFilePath.constData(); }
    const char *macroPath() const { return m_macroFilePath.constData(); }

    // A numbered choice of a radio page, listed in the order a save tests them.
    struct RadioChoice
    {
        int number;
        QRadioButton *button;
    };
    // The number of the first checked choice; -1 when none is checked.
    static int checkedChoice(const QVector<RadioChoice> &choices);
    // Unchecks every choice, then checks the one of this number (none for a number without a button).
    static void showChoice(const QVector<RadioChoice> &choices, int number);

    // The radio pages' style: texts, the checked text and the indicators (filled when on, an empty ring when off).
    static QString radioPageStyle(const ThemeColors &theme);
    // Labels and the page's text field (the class named, QLineEdit or QTextEdit) on the right column's colour.
    static QString fieldPageStyle(const ThemeColors &theme, const QString &fieldClass);
    // A drop-down list's style (macro and profile lists).
    static QString comboBoxStyle(const ThemeColors &theme);
    // Gives a drop-down list that style, its arrow drawn in the strokes that read on the list's face.
    static void styleComboBox(QComboBox *box, const ThemeColors &theme);

    MainHidInterFace *m_hidInterface = nullptr;
    xmlInterface *m_xml = nullptr;
    int m_keyDec = -1;
    QString m_keyCharacter;
    int m_profileIndex = 1;
    QByteArray m_macroFilePath;
    QByteArray m_profileFilePath;

private:
    QWidget *m_buttonRow = nullptr;
};
