// The default page: the selected key gets its own function back; the last key bound to a macro takes the
// profile's copy of that macro with it.
#include "ui/mainwidget/devicePage/keyPages/dresetdefaultpage.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "data/xmlinterface.h"
#include "hid/keyassignment.h"
#include "ui/mainwidget/devicePage/keyPages/captionpagestyle.h"
#include "ui_dresetdefaultpage.h"

#include <QCoreApplication>

DResetDefaultPage::DResetDefaultPage(QWidget *parent)
    : KeyAssignmentPage(parent)
    , ui(new Ui_DResetDefaultPage)
{
    ui->setupUi(this);
    setButtonRow(ui->frame, ui->pushButton_OK, ui->pushButton_Cancel);
    changAppTheme();
}

DResetDefaultPage::~DResetDefaultPage()
{
    delete ui;
}

void DResetDefaultPage::setKeyInfo(int keyDec, QString keyCharacter)
{
    KeyAssignmentPage::setKeyInfo(keyDec, keyCharacter);
    ui->label_KeyChar->setText(shownCaption());
}

QString DResetDefaultPage::shownCaption() const
{
    // Without a key the caption is one of the device page's own words, shown in the language in use.
    return m_keyDec == -1 ? QCoreApplication::translate("DDevicePage", m_keyCharacter.toUtf8().constData())
                          : m_keyCharacter;
}

void DResetDefaultPage::setAutoSaveMode(int mode)
{
    m_autoSaveMode = mode;
}

void DResetDefaultPage::updataAllUI()
{
    ui->retranslateUi(this);
    ui->label_KeyChar->setText(shownCaption());
}

void DResetDefaultPage::applyPageTheme(const ThemeColors &theme)
{
    vuq::applyCaptionPageStyle(ui->label_3, ui->label_KeyChar, theme);
}

void DResetDefaultPage::save()
{
    qCDebug(lcUi) << "--------------- keyDefault -----------------";
    if (m_keyDec == -1)
        return;
    CustomKeyInfo info;
    const bool hasItem = readItem(info);
    bool removed = !hasItem; // a key without an item already has its own function
    if (hasItem && m_xml) {
        const QByteArray profile = profileText();
        if (vuq::assignmentKind(info) == vuq::KindMacro) {
            // The copy goes with the last key of the profile that plays the macro.
            const QByteArray macro = QByteArray::number(vuq::fieldNumber(info.Value));
            const QByteArray kind = QByteArray::number(vuq::KindMacro);
            if (m_xml->countCustomKeysByValue(profilePath(), profile.constData(), kind.constData(),
                    QByteArray::fromStdString(vuq::fieldText(info.Value)).constData())
                == 1)
                static_cast<void>(
                    m_xml->deleteBindMacro(profilePath(), profile.constData(), macro.constData())); // may be unbound
        }
        removed = m_xml->deleteCustomKey(profilePath(), profile.constData(), keyText().constData());
        if (!removed)
            qCWarning(lcUi) << "could not remove the assignment of key" << m_keyDec << "from" << m_profileFilePath;
    }
    reportSaved(removed);
}
