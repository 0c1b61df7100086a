// What every key assignment page shares: the key, files and profile it works on, reading and replacing the key's item.
#include "ui/mainwidget/devicePage/keyPages/keyassignmentpage.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "data/recordtext.h"
#include "data/themecolors.h"
#include "data/xmlinterface.h"
#include "hid/keyassignment.h"
#include "hid/windowshookinterface.h"
#include "ui/widgets/stylesheeturl.h"
#include "ui/widgets/themetemplate.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QRadioButton>

namespace {

// Filled by buttonRowStyle in argument order: %1 border, %2 background, %3 the hover colour as an
// rgb triple that the sheet gives an alpha of 130, %4 text, %5 checked text and pressed border, %6
// font family, %7 corner radius in pixels.
const char ButtonRowStyle[] = "QPushButton{border-radius:%7px; border: 1px solid rgb(%1); background-color: rgb(%2);"
                              " color: rgb(%4); font: bold 10pt \"%6\";}"
                              "QPushButton:hover{background-color: rgba(%3, 130); border: 1px solid rgb(%5);}"
                              "QPushButton:pressed{color: rgb(%5); background-color: rgb(%3);"
                              " border: 1px solid rgb(%5);}";

// %5 is the selector of the page's field class, e.g. "QLineEdit", so one sheet styles whichever
// field type a page uses; %1 is the field background, %2 text and border, %3 the hover and pressed
// border, %4 the font.
const char FieldPageStyle[] = "QLabel{color: rgb(%2); font: bold 10pt \"%4\";}"
                              "%5{color: rgb(%2); font: bold 10pt \"%4\"; background-color: rgb(%1);"
                              " border: 1px solid rgb(%2);}"
                              "%5:hover{border: 1px solid rgb(%3);}"
                              "%5:pressed{border: 1px solid rgb(%3);}";
// %1 is the unchecked text and ring colour, %2 the checked text and dot colour, %3 the font
// family.
const char RadioPageStyle[] = "QLabel{color: rgb(%1); font: bold 10pt \"%3\";}"
                              "QRadioButton{color: rgb(%1); font: bold 10pt \"%3\";}"
                              "QRadioButton:checked{color: rgb(%2);}"
                              "QRadioButton::indicator:checked{background-color: rgb(%2); border-radius: 6px;"
                              " border: 2px solid white;}"
                              "QRadioButton::indicator:unchecked{background-color: transparent; border-radius: 6px;"
                              " border: 2px solid rgb(%1);}";

// %1 is the box background, %2 the border, %3 the text, %4 the hover border, %5 the font, %6 and
// %7 the closed and open arrow pictures, and %8 the opaque rgb triple for the open list.
const char ComboBoxStyle[] = "QComboBox{background-color: rgb(%1); padding-left: 5px; border: 1px solid rgb(%2);"
                             " font: bold 10pt \"%5\"; color: rgb(%3);}"
                             "QComboBox:hover{border: 1px solid rgb(%4);}"
                             "QComboBox QAbstractItemView{outline: 0px; background-color: rgb(%8); color: rgb(%3);"
                             " selection-background-color: rgb(255, 35, 76);}"
                             "QComboBox QAbstractItemView::item{height: 40px; padding-left: 10px;}"
                             "QComboBox::item{background-color: rgb(%8); color: rgb(%3);}"
                             "QComboBox::item:selected{background-color: rgb(255, 35, 76); color: white;}"
                             "QComboBox::down-arrow{image: %6; width: 10px; height: 10px;}"
                             "QComboBox::down-arrow:hover{image: %6; width: 10px; height: 10px;}"
                             "QComboBox::down-arrow:on{image: %7;}"
                             "QComboBox::drop-down{width: 20px; padding-right: 3px; background: transparent;"
                             " subcontrol-origin: padding; subcontrol-position: top right;}";

// The first three parts of a theme colour, for the places that add an alpha of their own.
QString rgbPart(const QString &colour)
{
    // Keeps the text before the third comma: "12,34,56,200" gives "12,34,56", and a three-part
    // colour comes back unchanged.
    return colour.section(QLatin1Char(','), 0, 2);
}

} // namespace

KeyAssignmentPage::KeyAssignmentPage(QWidget *parent)
    : QWidget(parent)
{
}

void KeyAssignmentPage::setInterface(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    // Without an xml interface readItem always reports no item and storeAssignment always fails.
    m_hidInterface = hidInterface;
    m_xml = xml;
}

void KeyAssignmentPage::setKeyInfo(int keyDec, QString keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void KeyAssignmentPage::setXmlFilePath(const char *macroFilePath, const char *profileFilePath)
{
    // A null path is kept as an empty one, like the performance page does.
    m_macroFilePath = QByteArray(macroFilePath ? macroFilePath : "");
    m_profileFilePath = QByteArray(profileFilePath ? profileFilePath : "");
}

void KeyAssignmentPage::setProfileIndex(int index)
{
    m_profileIndex = index;
}

bool KeyAssignmentPage::readItem(CustomKeyInfo &info) const
{
    // The key code is preset to -1, so an item counts as found only when the lookup writes a key
    // code; with no xml interface the result is always false.
    vuq::setRecordText(info.keyCode, "-1");
    if (m_xml)
        m_xml->getCustomKey(profilePath(), profileText().constData(), keyText().constData(), info);
    return vuq::fieldNumber(info.keyCode, -1) != -1;
}

bool KeyAssignmentPage::readAssignment(int kind, CustomKeyInfo &info) const
{
    // False both when the key has no item and when its item is of another kind.
    return readItem(info) && vuq::assignmentKind(info) == kind;
}

bool KeyAssignmentPage::storeAssignment(
    int kind, const QByteArray &repeatNum, const QByteArray &mode, const QByteArray &value)
{
    bool stored = false;
    if (m_xml) {
        const QByteArray key = keyText();
        const QByteArray profile = profileText();
        // The old item is kept aside: when the new one cannot be appended, the key keeps what it had.
        CustomKeyInfo old;
        const bool hadItem = readItem(old);
        // Removing finds nothing for a key without an item; only the append tells whether the item is stored.
        const bool removed = m_xml->deleteCustomKey(profilePath(), profile.constData(), key.constData());
        stored = m_xml->addCustomKey(profilePath(), profile.constData(), key.constData(),
            m_keyCharacter.toUtf8().constData(), QByteArray::number(kind).constData(), repeatNum.constData(),
            mode.constData(), value.constData());
        // The old item is put back only when the append failed, an old item existed and its
        // removal succeeded; if the removal failed, the old item is still in the profile and must
        // not be added twice.
        if (!stored && hadItem && removed
            && !m_xml->addCustomKey(profilePath(), profile.constData(), old.keyCode, old.keyChar, old.operateType,
                old.repeatNum, old.mode, old.Value))
            qCWarning(lcUi) << "the earlier assignment of key" << m_keyDec << "could not be put back in"
                            << m_profileFilePath;
    }
    // Also reached when there is no xml interface, so that case is logged and reported as a
    // failure too.
    if (!stored)
        qCWarning(lcUi) << "could not store the assignment of key" << m_keyDec << "in profile" << m_profileIndex << "of"
                        << m_profileFilePath;
    // storeAssignment reports the result itself, so its callers must not call reportSaved again.
    reportSaved(stored);
    return stored;
}

void KeyAssignmentPage::reportSaved(bool stored)
{
    // Emitted first and on failure as well, so the keyboard view re-reads the key whether or not
    // the profile changed.
    emit sigShoudUpdateKeyboard(m_keyDec);
    if (stored)
        emit sigCustomKeyInfoSaveSuccessful();
    else
        emit sigCustomKeyInfoSaveFailed();
}

// Returns the number of the first checked button, or -1 when none is checked or the list is empty.
int KeyAssignmentPage::checkedChoice(const QVector<RadioChoice> &choices)
{
    for (const RadioChoice &choice : choices) {
        if (choice.button->isChecked())
            return choice.number;
    }
    return -1;
}

void KeyAssignmentPage::showChoice(const QVector<RadioChoice> &choices, int number)
{
    // Exclusive radio buttons cannot all be unchecked while they exclude each other.
    for (const RadioChoice &choice : choices) {
        choice.button->setAutoExclusive(false);
        // A number that matches no choice, such as -1, leaves every button unchecked.
        choice.button->setChecked(choice.number == number);
        // Exclusivity comes back after each button is set, so user clicks still switch between the
        // choices.
        choice.button->setAutoExclusive(true);
    }
}

void KeyAssignmentPage::setButtonRow(QWidget *row, QAbstractButton *okButton, QAbstractButton *cancelButton)
{
    m_buttonRow = row;
    // The lambdas call the virtual save and cancel, so the subclass's versions run. m_buttonRow
    // must be set before changAppTheme runs, or the row gets no style until the next theme change.
    connect(okButton, &QAbstractButton::clicked, this, [this] { save(); });
    connect(cancelButton, &QAbstractButton::clicked, this, [this] { cancel(); });
}

void KeyAssignmentPage::cancel()
{
    // Cancel only signals; nothing is stored and the page's controls are not reset here.
    emit sigClickedCancel();
}

void KeyAssignmentPage::changAppTheme()
{
    vuq::prepareForNewTheme(this);
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    // The subclass styles its own widgets here. Because a subclass constructor calls changAppTheme
    // from its own body, its override of applyPageTheme is the one that runs.
    applyPageTheme(theme);
    if (m_buttonRow)
        m_buttonRow->setStyleSheet(buttonRowStyle(theme));
}

QString KeyAssignmentPage::buttonRowStyle(const ThemeColors &theme, int cornerRadius)
{
    return vuq::fillThemeTemplate(QString::fromLatin1(ButtonRowStyle),
        { theme.DeviceBorderColor, theme.DeviceControlDefaultColor, rgbPart(theme.DeviceControlHoverColor),
            theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont, QString::number(cornerRadius) });
}

QString KeyAssignmentPage::radioPageStyle(const ThemeColors &theme)
{
    return vuq::fillThemeTemplate(
        QString::fromLatin1(RadioPageStyle), { theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont });
}

QString KeyAssignmentPage::fieldPageStyle(const ThemeColors &theme, const QString &fieldClass)
{
    return vuq::fillThemeTemplate(QString::fromLatin1(FieldPageStyle),
        { theme.DeviceRightBgColor, theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont, fieldClass });
}

QString KeyAssignmentPage::comboBoxStyle(const ThemeColors &theme)
{
    return vuq::fillThemeTemplate(QString::fromLatin1(ComboBoxStyle),
        { theme.DeviceControlDefaultColor, theme.TextDefaultColor, theme.TextDefaultColor, theme.TextCheckedColor,
            theme.TextFont, vuq::styleSheetUrl(QStringLiteral(":/images/publicIco/comboxDef.png")),
            vuq::styleSheetUrl(QStringLiteral(":/images/publicIco/comboxSel.png")),
            // The open list is a window of its own: its entries stand on the control's colour made opaque, where
            // the desktop's light list colour would leave the theme's light text unreadable.
            rgbPart(theme.DeviceControlDefaultColor) });
}

void KeyAssignmentPage::styleComboBox(QComboBox *box, const ThemeColors &theme)
{
    box->setStyleSheet(comboBoxStyle(theme));
    // Applied after the style sheet, with the same control colour the sheet uses for the box
    // background.
    vuq::usePicturesForOwnGround(box, theme.DeviceControlDefaultColor);
}

void KeyAssignmentPage::followCaptureFocus(QObject *watched, QEvent *event, QObject *field, WindowsHookInterface *hook,
    int requester, const char *what, const std::function<void(bool)> &announce)
{
    // Meant to be called from an event filter: events for other objects, or calls without a hook,
    // are ignored, and the caller still decides whether the event is consumed.
    if (watched != field || !hook)
        return;
    if (event->type() == QEvent::FocusIn) {
        qCDebug(lcUi).noquote() << "------------------------------" << what << "[FocusIn] --------------------------";
        // announce(true) runs before the hook starts on FocusIn, and announce(false) before it
        // stops on FocusOut; every other event type does nothing.
        announce(true);
        hook->startHook(requester);
    } else if (event->type() == QEvent::FocusOut) {
        qCDebug(lcUi).noquote() << "------------------------------" << what << "[FocusOut] --------------------------";
        announce(false);
        hook->stopHook();
    }
}
