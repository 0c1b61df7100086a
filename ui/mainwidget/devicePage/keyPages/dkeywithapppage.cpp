// The launch-application page: the selected key starts a program.
#include "ui/mainwidget/devicePage/keyPages/dkeywithapppage.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "data/recordtext.h"
#include "hid/keyassignment.h"
#include "ui/widgets/filechooser.h"
#include "ui_dkeywithapppage.h"


DKeyWithAppPage::DKeyWithAppPage(QWidget *parent)
    : KeyAssignmentPage(parent)
    , ui(new Ui_DKeyWithAppPage)
{
    ui->setupUi(this);
    setButtonRow(ui->frame, ui->pushButton_OK, ui->pushButton_Cancel);
    changAppTheme();
}

DKeyWithAppPage::~DKeyWithAppPage()
{
    delete ui;
}

void DKeyWithAppPage::setProgram(const QString &path)
{
    m_appPath = path;
    // An empty path gets a default QFileInfo, whose empty file path later makes save() refuse to
    // store anything.
    m_appFileInfo = path.isEmpty() ? QFileInfo() : QFileInfo(path);
    // The field is cleared first so that an empty path leaves it blank instead of still showing
    // the previous program.
    ui->textEdit_appPath->clear();
    if (!path.isEmpty())
        ui->textEdit_appPath->setPlainText(path);
}

void DKeyWithAppPage::loadCustomKeyInfo()
{
    CustomKeyInfo info;
    // OK stores what is shown: the key's own program, never one chosen earlier for another key.
    setProgram(readAssignment(vuq::KindLaunchApplication, info) ? vuq::fieldString(info.Value) : QString());
}

void DKeyWithAppPage::on_pushButton_selectAppPath_clicked()
{
    qCDebug(lcUi) << "--------------- selectAppPath -----------------";
    const QString path = vuq::fileChooser().openFileName(this, tr("Select exe"), vuq::desktopOrHomeFolder(), tr("App(*)"));
    const QFileInfo chosen(path);
    // A cancelled dialog returns an empty path. A folder or a non-executable file is refused too,
    // and the program chosen before stays.
    if (path.isEmpty() || !chosen.isFile() || !chosen.isExecutable())
        return;
    setProgram(path);
}

void DKeyWithAppPage::save()
{
    // With no program chosen, OK leaves the key's stored assignment as it was.
    if (m_appPath.isEmpty() || m_appFileInfo.filePath().isEmpty())
        return;
    // The path goes into the Value field as UTF-8; the other two fields are fixed at 1.
    storeAssignment(vuq::KindLaunchApplication, "1", "1", m_appPath.toUtf8());
}

void DKeyWithAppPage::updataAllUI()
{
    ui->retranslateUi(this);
}

void DKeyWithAppPage::applyPageTheme(const ThemeColors &theme)
{
    setStyleSheet(fieldPageStyle(theme, QStringLiteral("QTextEdit")));
    ui->pushButton_selectAppPath->setStyleSheet(buttonRowStyle(theme, 0));
}
