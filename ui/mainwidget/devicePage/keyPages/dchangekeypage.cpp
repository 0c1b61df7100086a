// The remap page: the selected key takes over the function of one other key, chosen on a keyboard or on screen.
#include "ui/mainwidget/devicePage/keyPages/dchangekeypage.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "hid/keyassignment.h"
#include "hid/windowshookinterface.h"
#include "ui_dchangekeypage.h"

#include <QEvent>

// The hook is a child of the page. Filtering the key field's events is how eventFilter sees its
// focus come and go, and that focus switches the capture on and off.
DChangeKeyPage::DChangeKeyPage(QWidget *parent)
    : KeyAssignmentPage(parent)
    , ui(new Ui_DChangeKeyPage)
    , m_hook(new WindowsHookInterface(this))
{
    ui->setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    ui->lineEdit_changForKey->installEventFilter(this);
    setButtonRow(ui->frame, ui->pushButton_OK, ui->pushButton_Cancel);
    changAppTheme();
}

DChangeKeyPage::~DChangeKeyPage()
{
    delete ui;
}

void DChangeKeyPage::setInterface(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    KeyAssignmentPage::setInterface(hidInterface, xml);
    ui->lineEdit_changForKey->setFocus();
}

void DChangeKeyPage::setKeyNameMap(const QMap<int, QString> &keyCodeNameMap)
{
    m_keyCodeNameMap = keyCodeNameMap;
}

void DChangeKeyPage::loadCustomKeyInfo()
{
    // The target is reset before the stored assignment is read, so a page opened on an assigned
    // key does not store it again on OK.
    m_target = -1;
    ui->lineEdit_changForKey->clear();
    CustomKeyInfo info;
    if (!readAssignment(vuq::KindRemap, info))
        return;
    // The stored Value is a HID usage, for example "4", which gives 4; a usage with no caption in
    // the map leaves the field empty.
    const int usage = vuq::fieldNumber(info.Value, -1);
    if (m_keyCodeNameMap.contains(usage))
        ui->lineEdit_changForKey->setText(m_keyCodeNameMap.value(usage));
    ui->lineEdit_changForKey->setFocus();
}

void DChangeKeyPage::setKey(int keyDec)
{
    // A key equal to the pending target is dropped, so pressing it twice before OK changes
    // nothing.
    if (keyDec == m_target || !m_keyCodeNameMap.contains(keyDec))
        return;
    const QString caption = m_keyCodeNameMap.value(keyDec);
    ui->lineEdit_changForKey->clear();
    // The limit follows the caption, so the caption is never cut and nothing longer can be typed
    // after it.
    ui->lineEdit_changForKey->setMaxLength(caption.size());
    ui->lineEdit_changForKey->setText(caption);
    m_target = keyDec;
    if (m_autoSaveMode == 1)
        save();
}

void DChangeKeyPage::armKeyField()
{
    ui->lineEdit_changForKey->setFocus();
}

void DChangeKeyPage::setAutoSaveMode(int mode)
{
    m_autoSaveMode = mode;
    ui->frame->setVisible(mode != 1);
}

void DChangeKeyPage::updataAllUI()
{
    ui->retranslateUi(this);
}

void DChangeKeyPage::applyPageTheme(const ThemeColors &theme)
{
    setStyleSheet(fieldPageStyle(theme, QStringLiteral("QLineEdit")));
}

bool DChangeKeyPage::eventFilter(QObject *watched, QEvent *event)
{
    // Focus in or out of the key field installs or removes the remap capture and reports the focus
    // through the signal; every event still goes on to the base filter.
    followCaptureFocus(watched, event, ui->lineEdit_changForKey, m_hook, WindowsHookInterface::RemapRequester,
        "Chang Key", [this](bool focused) { emit sigChangKeyOrCombinationKeyFocusIn(focused); });
    return KeyAssignmentPage::eventFilter(watched, event);
}

void DChangeKeyPage::save()
{
    if (m_target == -1)
        return;
    storeAssignment(vuq::KindRemap, "1", "1", QByteArray::number(m_target));
    // Cleared after storing, so a second OK, or a repeated key in auto-save mode, starts from no
    // target.
    m_target = -1;
}
